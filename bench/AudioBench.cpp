// Audio: reading a clip's exact length, the per-frame playback clock, starting a clip.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/MediaInfo.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"

namespace bench {
namespace {

std::filesystem::path Fixtures() {
    return std::filesystem::path(__FILE__).parent_path().parent_path() /
           "tests/engine/assets/fixtures";
}

// What loading one clip costs beyond reading the file: arg 0 an Ogg Vorbis file, 1 a WAV file.
void BM_ReadClipLength(benchmark::State& state) {
    const auto file =
        Fixtures() / (state.range(0) == 0 ? "sounds/tone_stereo.ogg" : "sounds/stereo_list.wav");
    engine::BasicMediaInfoReader reader;
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    for (auto _ : state) {
        engine::AudioClip clip;
        benchmark::DoNotOptimize(reader.ReadClip(bytes, clip));
        benchmark::DoNotOptimize(clip.frames);
    }
}
BENCHMARK(BM_ReadClipLength)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A frame with this many looping sources playing (the clock check and the world's step).
void BM_FrameWithPlayingSources(benchmark::State& state) {
    RegisterBenchTypes();
    engine::World world;
    world.Assets().SetSearchPaths({Fixtures()});
    engine::AudioClip* clip = world.Assets().LoadClip("sounds/odd.ogg");
    for (int i = 0; i < state.range(0); ++i) {
        auto& source =
            world.CreateObject("Source" + std::to_string(i)).AddComponent<engine::AudioSource>();
        source.SetClip(clip);
        source.loop = true;
        source.Play();
    }
    for (auto _ : state)
        world.Step(1.0f / 60.0f);
    benchmark::DoNotOptimize(world.GetService<engine::AudioService>().PlayingCount());
}
BENCHMARK(BM_FrameWithPlayingSources)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Play on a source that is already playing: a replace, two record entries, a mixer start.
void BM_PlayReplacing(benchmark::State& state) {
    RegisterBenchTypes();
    engine::World world;
    world.Assets().SetSearchPaths({Fixtures()});
    auto& canvas = world.CreateObject("Canvas");
    auto& source = world.CreateObject("Tile", &canvas).AddComponent<engine::AudioSource>();
    source.SetClip(world.Assets().LoadClip("sounds/beep.wav"));
    for (auto _ : state)
        source.Play();
    benchmark::DoNotOptimize(source.IsPlaying());
}
BENCHMARK(BM_PlayReplacing);

}  // namespace
}  // namespace bench
