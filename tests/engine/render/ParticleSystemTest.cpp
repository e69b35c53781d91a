/*
 * Drives a particle system through activation, playing, stopping and clearing, and checks its
 * particles both directly and as quads in the draw list. Settings are put in place before an
 * activation, because activation is what emits the first burst. Time then passes in frames of a
 * sixtieth of a second, so the expected counts and distances follow from the number of frames run.
 * The tests also check that the world reports scheduled work while particles are alive and none
 * once they are gone.
 */
#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "engine/scene/Transform.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace test {
namespace {

using engine::Color;
using engine::Vector3;

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() {
        // Inactive until a test activates it, so that the test can still alter these settings
        // before the burst it checks.
        object.SetActive(false);
        burst.burstCount = 12;
        burst.startLifetime = 1;
        burst.startSpeed = 2;
        burst.startSize = 0.5f;
    }
    float Distance(const engine::ParticleSystem::Particle& p) const {
        return Vector3::Distance(p.position, origin);
    }

    TestWorld t;
    const Vector3 origin{1, 1, 0};
    // Members are initialised in the order they are declared: the lambda uses t and origin, and
    // burst uses object, so object must stay between them.
    engine::SceneObject& object = [this]() -> engine::SceneObject& {
        t.LoadScene(SceneJson(""));  // the camera
        auto& o = t.world.CreateObject("Burst");
        o.GetTransform().SetPosition(origin);
        return o;
    }();
    engine::ParticleSystem& burst = object.AddComponent<engine::ParticleSystem>();
};

TEST_F(ParticleSystemTest, ABurstOnActivationLivesItsLifetimeInTheStartColourItWasGiven) {
    const Color green{0, 1, 0, 1};
    burst.SetStartColor(green);  // set while inactive, as a splash is prepared before showing
    EXPECT_EQ(burst.ParticleCount(), 0);
    object.SetActive(true);
    EXPECT_TRUE(burst.IsPlaying());
    EXPECT_TRUE(t.world.HasScheduledWork()) << "moving particles keep the frames coming";
    // Emitted by SetActive itself, with no frame run yet, which is why each particle is still
    // exactly at the origin.
    ASSERT_EQ(burst.ParticleCount(), 12);
    for (const auto& p : burst.Particles()) {
        EXPECT_EQ(p.color, green);
        EXPECT_EQ(p.position, origin);
    }

    t.Advance(0.5);
    ASSERT_EQ(burst.ParticleCount(), 12);
    for (const auto& p : burst.Particles())
        EXPECT_NEAR(Distance(p), 1.0f, 1e-3f);  // 2 u/s
    // Drawn as camera-facing quads of the start size (0.5 units is 54 pixels).
    const auto& items = Draw(t).items;
    ASSERT_EQ(items.size(), 12u);
    for (const auto& item : items) {
        EXPECT_EQ(item.quad.color, green);
        // Corners 0 and 2 are diagonally opposite, so their difference gives the full width here
        // and the full height on the next line.
        EXPECT_NEAR(item.quad.quad.corners[2].x - item.quad.quad.corners[0].x, 54.0f, 1e-2f);
        EXPECT_NEAR(item.quad.quad.corners[2].y - item.quad.quad.corners[0].y, 54.0f, 1e-2f);
    }

    t.Step(29);  // 59 frames: the last frame of a one-second life
    EXPECT_EQ(burst.ParticleCount(), 12);
    t.Step(1);
    EXPECT_EQ(burst.ParticleCount(), 0);
    EXPECT_FALSE(burst.IsPlaying());
    EXPECT_FALSE(t.world.HasScheduledWork()) << "a still screen needs no frames";

    // Shown again, it bursts again.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(burst.ParticleCount(), 12);
}

TEST_F(ParticleSystemTest, StopEndsTheBurstsButLetsParticlesLiveAndClearRemovesThem) {
    burst.burstCount = 5;
    burst.looping = true;
    // Bursts come at 0 s and 0.25 s and live 1 s, so they age out at 1 s and 1.25 s; the counts
    // below are taken at 0.25, 0.75 and 1 s.
    burst.duration = 0.25f;
    object.SetActive(true);
    burst.Play();  // already playing: no second burst
    EXPECT_EQ(burst.ParticleCount(), 5);
    t.Advance(0.25);
    EXPECT_EQ(burst.ParticleCount(), 10) << "a looping system bursts every cycle";

    burst.Stop();
    EXPECT_FALSE(burst.IsPlaying());
    t.Advance(0.5);
    EXPECT_EQ(burst.ParticleCount(), 10) << "no burst after Stop, and none has aged out yet";
    t.Advance(0.25);
    EXPECT_EQ(burst.ParticleCount(), 5) << "the first burst has lived its second";
    // Stopped, yet the second burst's five particles are still moving and need frames.
    EXPECT_TRUE(t.world.HasScheduledWork());

    burst.Clear();
    EXPECT_EQ(burst.ParticleCount(), 0);
    EXPECT_TRUE(Draw(t).items.empty());
    EXPECT_FALSE(t.world.HasScheduledWork());
}

TEST_F(ParticleSystemTest, ParticlesLiveInWorldSpaceFallWithGravityAndRepeatWithTheSeed) {
    const auto positionsAfterHalfASecond = [&](std::uint64_t seed) {
        // Seeded before the activation below, since the burst draws its random numbers as it is
        // emitted; a later seed would not repeat it.
        engine::Random::SetSeed(seed);
        // On the first call the object is inactive already; on later calls this ends the previous
        // run, so that the activation starts a new burst.
        object.SetActive(false);
        object.GetTransform().SetPosition(origin);
        object.SetActive(true);
        t.Step();
        object.GetTransform().SetPosition({-3, -3, 0});  // does not drag the particles along
        t.Advance(0.5);
        std::vector<Vector3> positions;
        for (const auto& p : burst.Particles())
            positions.push_back(p.position);
        return positions;
    };
    const auto first = positionsAfterHalfASecond(7);
    ASSERT_EQ(first.size(), 12u);
    // One Step and half a second make 31 frames; at 2 units a second that is 62/60, or 1 + 1/30
    // units.
    for (const Vector3& p : first)
        EXPECT_NEAR(Vector3::Distance(p, origin), 1.0f + 1 / 30.0f, 1e-3f);
    EXPECT_EQ(positionsAfterHalfASecond(7), first);
    EXPECT_NE(positionsAfterHalfASecond(8), first);

    burst.burstCount = 1;
    // With no start speed the fall is the only motion, so x can be compared exactly at the end.
    burst.startSpeed = 0;
    burst.gravityModifier = 1;
    const auto fallen = positionsAfterHalfASecond(7);
    ASSERT_EQ(fallen.size(), 1u);
    const float seconds = 31 / 60.0f;  // the frame it was emitted in, and half a second
    // The formula gives a fall of about 1.31 units. Adding up speed and position once a frame can
    // differ from it by about 9.81 * (1/60) * (31/60) / 2 = 0.042, which the tolerance has to
    // cover.
    EXPECT_NEAR(fallen[0].y, origin.y - 9.81f * seconds * seconds / 2, 0.06f);
    EXPECT_EQ(fallen[0].x, origin.x);
}

TEST_F(ParticleSystemTest, ParticlesSortWithSpritesAndCanFadeOut) {
    // A world of its own, since this scene needs the picture fixtures and t is made without a
    // folder; object and burst are not used here.
    TestWorld w{{FixturesDir() / "engine/render/fixtures"}};
    // Listed front to back: the orders alone put them back to front.
    w.LoadScene(SceneJson(R"(
        { "name": "Above", "components": [ { "type": "engine::SpriteRenderer", "color": "#200000",
            "sprite": "pictures/square.png", "sortingOrder": 2 } ] },
        { "name": "Splash", "components": [ { "type": "engine::ParticleSystem", "burstCount": 2,
            "startLifetime": 1, "startSpeed": 0, "startColor": "#00ff00", "fadeOut": true,
            "sortingOrder": 1 } ] },
        { "name": "Below", "components": [ { "type": "engine::SpriteRenderer", "color": "#100000",
            "sprite": "pictures/square.png" } ] })"));
    ASSERT_EQ(w.DiagnosticLines(), std::vector<std::string>{});
    // Read before any time passes, while the particles still have the start colour that NamesIn
    // matches on. After the fade the test picks the particle by its place in the list instead:
    // index 1, just after Below.
    EXPECT_EQ(DrawnNames(w), (std::vector<std::string>{"Below", "Splash*", "Splash*", "Above"}));
    w.Advance(0.5);
    const auto& items = Draw(w).items;
    ASSERT_EQ(items.size(), 4u);
    EXPECT_NEAR(items[1].quad.color.a, 0.5f, 1e-3f) << "half its life, half its alpha";
    w.Find("Splash").SetActive(false);
    EXPECT_EQ(DrawnNames(w), (std::vector<std::string>{"Below", "Above"}));
}

TEST_F(ParticleSystemTest, OutlandishCountsAreBoundedAndReported) {
    burst.burstCount = 2000000;
    // Raised above burstCount, so that this setting is not what holds the count at 100000.
    burst.maxParticles = 5000000;
    object.SetActive(true);
    EXPECT_EQ(burst.ParticleCount(), 100000);
    const auto lines = t.LogLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("ParticleSystem on '/Burst'"), std::string::npos) << lines.back();

    object.SetActive(false);
    burst.burstCount = -4;
    object.SetActive(true);
    EXPECT_EQ(burst.ParticleCount(), 0);

    object.SetActive(false);
    burst.burstCount = 3;
    burst.startLifetime = 0;  // nothing that lives no time is ever shown
    object.SetActive(true);
    EXPECT_EQ(burst.ParticleCount(), 0);
    // No particle is left to wait for, so one duration is enough.
    t.Advance(burst.duration);
    EXPECT_FALSE(burst.IsPlaying()) << "the cycle still ends";
}

}  // namespace
}  // namespace test
