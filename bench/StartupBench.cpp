// Start-up work inside the process: each shipped scene from a fresh world to its first frame
// drawn (the scene read, its screens made from templates, every picture it shows decoded and
// uploaded), and the font at the sizes the screens use: one face set to each size, against a face
// opened per size.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include "bench/BenchTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneManager.h"
#include "engine/platform/sdl/SdlTextMetrics.h"
#include "engine/platform/sdl/SdlTextures.h"
#include "engine/platform/sdl/SdlVideo.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/UiService.h"

namespace bench {
namespace {

// Wall time per iteration, since pictures decode on worker threads: the scene read, its screens
// made, its first frame's pictures decoded and uploaded and the frame drawn. The world and the
// offscreen renderer are made and dropped outside the timing.
void SceneToFirstFrame(benchmark::State& state, const std::string& scene) {
    RegisterBenchTypes();
    const std::int64_t decodedBefore = engine::SdlTextures::DecodedPixels();
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<engine::World>();
        world->Assets().SetSearchPaths({TUMBALO_ASSETS_DIR, TUMBALO_PACK});
        engine::VideoOptions options;
        options.headless = true;
        options.windowWidth = 1920;
        options.windowHeight = 1080;
        auto video = engine::SdlVideo::Create(options, world->Assets());
        if (!video) return state.SkipWithError("no offscreen renderer");
        world->GetService<engine::UiService>().SetTextMetrics(
            std::make_unique<engine::SdlTextMetrics>(world->Assets()));
        if (!world->Scenes().LoadSceneList()) return state.SkipWithError("no scene list");
        state.ResumeTiming();
        if (!world->Scenes().LoadSceneImmediately(scene))
            return state.SkipWithError("the scene does not load");
        // Screens made from templates are created on the next frames.
        for (int frame = 0; frame < 3; ++frame)
            world->Step(1.0f / 60.0f);
        video->Present(world->GetService<engine::Renderer>().Current());
        benchmark::DoNotOptimize(world->GetService<engine::Renderer>().Current().items.size());
        state.PauseTiming();
        video.reset();
        world.reset();
        state.ResumeTiming();
    }
    // The pictures' pixels decoded for one first frame.
    state.counters["decoded_px"] = benchmark::Counter(
        static_cast<double>(engine::SdlTextures::DecodedPixels() - decodedBefore),
        benchmark::Counter::kAvgIterations);
}

// Every shipped scene, by the name the scene list gives it.
const bool kScenes = [] {
    RegisterBenchTypes();
    engine::World world;
    world.Assets().SetSearchPaths({TUMBALO_ASSETS_DIR, TUMBALO_PACK});
    if (!world.Scenes().LoadSceneList()) return false;
    for (const auto& entry : world.Scenes().SceneList())
        benchmark::RegisterBenchmark(
            ("BM_SceneToFirstFrame/" + entry.name).c_str(),
            [name = entry.name](benchmark::State& state) { SceneToFirstFrame(state, name); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(0.3);
    return true;
}();

// The sizes the shipped screens set text in.
constexpr int kSizes[] = {36, 40, 48, 56, 60, 64, 72, 80, 90, 100, 120, 170};

// Arg 0: one face set to every size in turn (the game); 1: a face opened for each size from the
// bytes read once; 2: each size opening the file again. Each size measures a word, as layout does.
void BM_FontAtEverySize(benchmark::State& state) {
    TTF_Init();
    RegisterBenchTypes();
    engine::World world;
    world.Assets().SetSearchPaths({TUMBALO_ASSETS_DIR, TUMBALO_PACK});
    const auto bytes = world.Assets().Read(engine::SdlTextMetrics::kDefaultFont);
    if (!bytes) return state.SkipWithError("no font in the pack");
    const std::string file = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";
    auto fromBytes = [&](int size) {
        return TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data, static_cast<int>(bytes->size)), 1,
                              size);
    };
    int width = 0;
    for (auto _ : state) {
        TTF_Font* shared = state.range(0) == 0 ? fromBytes(kSizes[0]) : nullptr;
        for (int size : kSizes) {
            TTF_Font* font = shared;
            if (shared)
                TTF_SetFontSize(shared, size);
            else
                font = state.range(0) == 1 ? fromBytes(size) : TTF_OpenFont(file.c_str(), size);
            if (!font) return state.SkipWithError("the font does not open");
            TTF_SizeUTF8(font, "pentágono", &width, nullptr);
            if (!shared) TTF_CloseFont(font);
        }
        if (shared) TTF_CloseFont(shared);
        benchmark::DoNotOptimize(width);
    }
    state.counters["sizes"] = static_cast<double>(std::size(kSizes));
    TTF_Quit();
}
BENCHMARK(BM_FontAtEverySize)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
