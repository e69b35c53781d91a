#pragma once

// The functions of WebBridge.js, the page's half of the web backend.
extern "C" {
double tumbalo_text_width(const char* file, int pixels, const char* text);
void tumbalo_font_extent(const char* file, int pixels, int* ascent, int* descent);
void tumbalo_text_begin(int width, int height);
void tumbalo_text_draw(const char* file, int pixels, int r, int g, int b, int a, int x,
                       int baseline, const char* text);
void tumbalo_text_upload(unsigned texture);

// The pack the page downloaded, moved into memory from malloc (`*data`, freed by the caller):
// its size, or -1 with the reason in `why`.
int tumbalo_pack_take(void** data, char* why, int whySize);
// A font asset's bytes as a face of the page, named by the asset path (once per path); and
// `ready` called once every face handed over so far has loaded.
void tumbalo_font_add(const char* assetPath, const void* data, unsigned long size);
void tumbalo_fonts_ready(void (*ready)());

// Opens the page's sound output; its rate in frames a second, or 0 without one.
int tumbalo_audio_open();

int tumbalo_open_url(const char* url);
// The game time of the frame last shown, and the seconds the program spent on the one before.
void tumbalo_page_frame(double time, double cost);
// The run asked to end (its --seconds are over): no frame follows.
void tumbalo_page_ended();
void tumbalo_canvas_css_size(double* width, double* height);
double tumbalo_device_pixel_ratio();
}
