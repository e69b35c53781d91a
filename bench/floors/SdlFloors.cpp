// Bare SDL2 programs, the floors bench/app.sh measures the game's window against: they do what
// any program must to show a window and move a sprite in it, and nothing else. The window is
// the game's (1280x720, resizable, a renderer with vsync, 60 frames a second).
//
//   tumbalo_floors window SECONDS          shows a window; prints the seconds from start to
//                                          its first frame shown, then idles
//   tumbalo_floors sprite SECONDS SIZE     moves a picture of SIZE pixels (a disc on a
//                                          transparent square) up and down as a floating
//                                          character does, every frame

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <SDL.h>

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point kStart = Clock::now();

double Since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;

    bool Open() {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
        window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280,
                                  720, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) return false;
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        return renderer != nullptr;
    }
    ~Window() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
    bool Pump() {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) return false;
        return true;
    }
};

int ShowWindow(double seconds) {
    Window w;
    if (!w.Open()) return std::fprintf(stderr, "no window: %s\n", SDL_GetError()), 1;
    SDL_SetRenderDrawColor(w.renderer, 80, 160, 255, 255);
    SDL_RenderClear(w.renderer);
    SDL_RenderPresent(w.renderer);
    std::printf("first_frame %.6f\n", Since(kStart));
    std::fflush(stdout);
    while (Since(kStart) < seconds && w.Pump())
        SDL_WaitEventTimeout(nullptr, 100);
    return 0;
}

// A picture of `size` pixels with a transparent surround, as a character's is: a disc.
SDL_Texture* Disc(SDL_Renderer* renderer, int size) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    const float r = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - r,
                        dy = static_cast<float>(y) + 0.5f - r;
            const bool in = dx * dx + dy * dy <= r * r;
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = in ? 0xfff0b030u : 0u;
        }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

int MoveSprite(double seconds, int size) {
    Window w;
    if (!w.Open()) return std::fprintf(stderr, "no window: %s\n", SDL_GetError()), 1;
    SDL_Texture* sprite = Disc(w.renderer, size);
    if (!sprite) return std::fprintf(stderr, "no picture: %s\n", SDL_GetError()), 1;
    const double period = 1.0 / 60.0;
    const Clock::time_point begin = Clock::now();
    while (Since(kStart) < seconds && w.Pump()) {
        const Clock::time_point frame = Clock::now();
        const double t = Since(begin);
        const SDL_FRect at{300.0f, 300.0f + 20.0f * static_cast<float>(std::sin(t * 2.0)),
                           static_cast<float>(size), static_cast<float>(size)};
        SDL_SetRenderDrawColor(w.renderer, 80, 160, 255, 255);
        SDL_RenderClear(w.renderer);
        SDL_RenderCopyF(w.renderer, sprite, nullptr, &at);
        SDL_RenderPresent(w.renderer);
        const double spent = Since(frame);
        if (spent < period) SDL_Delay(static_cast<Uint32>((period - spent) * 1000.0));
    }
    SDL_DestroyTexture(sprite);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const double seconds = argc > 2 ? std::atof(argv[2]) : 10.0;
    if (mode == "window") return ShowWindow(seconds);
    if (mode == "sprite" && argc > 3) return MoveSprite(seconds, std::atoi(argv[3]));
    std::fprintf(stderr, "usage: tumbalo_floors window SECONDS | sprite SECONDS SIZE\n");
    return 2;
}
