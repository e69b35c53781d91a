#include <chrono>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/AudioClip.h"
#include "engine/platform/sdl/SdlMixer.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

// SDL's dummy device pulls the stream on its own thread as a sound card would, so clips start,
// stop and are released while the device opens and while it mixes them.
TEST(SdlMixerTest, MixesOnTheDevicesThreadWhileChannelsComeAndGo) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TestWorld t{{FixturesDir() / "engine/assets/fixtures"}};
    auto mixer = engine::SdlMixer::Create(t.world.Assets());
    ASSERT_TRUE(mixer);
    engine::AudioClip* clip = t.world.Assets().LoadClip("sounds/tone_stereo.ogg");
    ASSERT_TRUE(clip);
    for (int round = 0; round < 20; ++round) {
        engine::MixerStart start;
        start.clip = clip;
        start.loop = round % 2 == 0;
        mixer->Start(round % 4 + 1, start);
        mixer->SetVolume(round % 4 + 1, 0.5f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (round % 3 == 0) mixer->Stop(round % 4 + 1);
        if (round % 5 == 0) mixer->Release(round % 4 + 1);
    }
    mixer.reset();  // closes the device while a loop may still sound
    EXPECT_TRUE(t.LogLines().empty()) << "the dummy device did not open";
}

}  // namespace
}  // namespace test
