#pragma once

// The functions of WebBridge.js, the page's half of the web backend.
extern "C" {
double tumbalo_text_width(const char* file, int pixels, const char* text);
void tumbalo_font_extent(const char* file, int pixels, int* ascent, int* descent);
void tumbalo_text_begin(int width, int height);
void tumbalo_text_draw(const char* file, int pixels, int r, int g, int b, int a, int x,
                       int baseline, const char* text);
void tumbalo_text_upload(unsigned texture);

void tumbalo_audio_start(int channel, const char* file, float volume, int mute, int loop);
void tumbalo_audio_stop(int channel);
void tumbalo_audio_gain(int channel, float gain);
void tumbalo_audio_release(int channel);

int tumbalo_open_url(const char* url);
// The game time of the frame last shown, and the seconds the program spent on the one before.
void tumbalo_page_frame(double time, double cost);
// The run asked to end (its --seconds are over): no frame follows.
void tumbalo_page_ended();
void tumbalo_canvas_css_size(double* width, double* height);
double tumbalo_device_pixel_ratio();
}
