// The colouring screen played as a child plays it: where each palette colour and each region
// can be touched is read from the real scene (the regions through the same ray the game casts),
// then the real executable runs headless with those taps and is read back through its trace and
// its screenshots.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioService.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/Game.h"
#include "game/minigames/colouring/DrawElement.h"
#include "game/minigames/colouring/DrawGroup.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using engine::Vector2;
using Json = nlohmann::json;
using Tumbalo::NewClass::ColorMiniGame::DrawElement;
using Tumbalo::NewClass::ColorMiniGame::DrawGroup;

// The palette's order (assets/content/colours.json) and its scroll: four colours show at once,
// one arrow press moves the column by one.
const Lines kPalette = {"rojo", "azul", "amarillo", "verde", "naranja", "morado", "rosa", "marrón"};
constexpr Vector2 kUp{332, 328}, kDown{332, 962};  // the arrows' middles, from the top left

struct Region {
    std::string name, colour;
    Vector2 at;  // a point where a tap reaches it, from the top left
};

class ColouringScene : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(t.LoadListedScene("Colouring"), nullptr);
        ASSERT_EQ(t.DiagnosticLines(), Lines{});
        t.Advance(1.2);
    }

    // Every region of a drawing with a point the game's tap ray reaches it at: the middle of the
    // points that reach it, on a grid over the easel.
    std::vector<Region> Regions(const std::string& drawing) {
        engine::SceneObject& root = *t.world.FindActiveObject("Drawings")->FindChild(drawing);
        const bool shown = root.ActiveSelf();
        root.SetActive(true);
        const engine::Camera& camera = *engine::Camera::Main(t.world);
        std::map<const engine::SceneObject*, std::vector<Vector2>> reached;
        for (float y = 200; y < 1000; y += 8)
            for (float x = 720; x < 1620; x += 8)
                if (const auto hit =
                        engine::Physics::Raycast(t.world, camera.ScreenPointToRay({x, 1080 - y})))
                    reached[&hit->collider->GetSceneObject()].push_back({x, y});
        std::vector<Region> regions;
        for (const auto& region : root.GetComponent<DrawGroup>()->drawObjectsList) {
            const auto& points = reached[&region->GetSceneObject()];
            EXPECT_FALSE(points.empty()) << region->GetSceneObject().Path();
            if (points.empty()) continue;
            Vector2 middle;
            for (const Vector2& p : points)
                middle = middle + p * (1.0f / static_cast<float>(points.size()));
            // The inner point (its neighbours 16 px away reach it too) nearest the middle, so
            // neither a tap nor a look at the screenshot lands on an outline.
            auto reaches = [&](Vector2 p) {
                return std::find(points.begin(), points.end(), p) != points.end();
            };
            Vector2 best = points.front();
            float nearest = 1e9f;
            for (const Vector2& p : points) {
                const bool inner = reaches(p + Vector2{16, 0}) && reaches(p - Vector2{16, 0}) &&
                                   reaches(p + Vector2{0, 16}) && reaches(p - Vector2{0, 16});
                if (inner && (p - middle).Magnitude() < nearest)
                    best = p, nearest = (p - middle).Magnitude();
            }
            regions.push_back({region->GetSceneObject().Name(), region->ColorID(), best});
        }
        root.SetActive(shown);
        return regions;
    }
    // A palette button's middle at scroll 0, from the top left.
    Vector2 Button(std::size_t colour) {
        const engine::SceneObject& cell =
            t.world.FindActiveObject("Canvas")->FindChild("Column")->Child(
                static_cast<int>(colour) + 1);
        const Vector2 p = cell.FindChild("Button")->GetTransform().Position().XY();
        return {p.x, 1080 - p.y};
    }

    TestWorld t{{TUMBALO_ASSETS_DIR, TUMBALO_PACK_DIR}};
};

// Taps that paint every region: each colour picked once (scrolling the palette to it), then
// every region of that colour; a tap every 0.4 s. Returns the time after the last tap.
struct Painting {
    Script taps;
    int scroll = 0;

    void Tap(double at, Vector2 p) { taps.Tap(at, {p.x, p.y}); }
    double Paint(double at, const std::vector<Region>& regions,
                 const std::function<Vector2(std::size_t)>& button) {
        Lines done;
        for (const Region& first : regions) {
            if (std::find(done.begin(), done.end(), first.colour) != done.end()) continue;
            done.push_back(first.colour);
            const int colour = static_cast<int>(
                std::find(kPalette.begin(), kPalette.end(), first.colour) - kPalette.begin());
            for (; colour >= scroll + 4; ++scroll, at += 0.3)
                Tap(at, kDown);
            for (; colour < scroll; --scroll, at += 0.3)
                Tap(at, kUp);
            Vector2 b = button(static_cast<std::size_t>(colour));
            b.y -= 196.0f * static_cast<float>(scroll);
            Tap(at, b);
            at += 0.4;
            for (const Region& r : regions)
                if (r.colour == first.colour) Tap(at, r.at), at += 0.4;
        }
        return at;
    }
};

// The clips started whose names start with `prefix`, and when each started.
Lines Clips(const HeadlessRun& run, const std::string& prefix) {
    Lines clips;
    for (const Json& line : run.Started(prefix))
        clips.push_back(line["clip"].get<std::string>());
    return clips;
}
std::vector<double> Starts(const HeadlessRun& run, const std::string& prefix) {
    std::vector<double> times;
    for (const Json& line : run.Started(prefix))
        times.push_back(line["time"].get<double>());
    return times;
}
// The pixel at a point of the screenshot taken at `second`.
Rgb Pixel(const HeadlessRun& run, int second, Vector2 at) {
    return run.ScreenshotAt(second).At(static_cast<int>(at.x), static_cast<int>(at.y));
}

HeadlessRun Play(const char* lang, double seconds, const Script& taps,
                 const char* scene = "Colouring") {
    HeadlessRun run = RunHeadless(std::string("--scene ") + scene + " --lang " + lang +
                                      " --seconds " + std::to_string(seconds) + " --every 1",
                                  taps);
    EXPECT_EQ(run.status, 0) << run.folder;
    return run;
}

// The house, then the flower once it has come by itself; each region says its colour's name as
// it takes it, each finished drawing is cheered and named, and the next comes within three seconds.
TEST_F(ColouringScene, ChildrenPaintOneDrawingAfterAnotherInSpanish) {
    const auto house = Regions("Casa"), flower = Regions("Flor");
    ASSERT_EQ(house.size(), 7u);
    Painting script;
    const double houseDone = script.Paint(1.5, house, [&](std::size_t c) { return Button(c); });
    const double flowerDone =
        script.Paint(houseDone + 4.0, flower, [&](std::size_t c) { return Button(c); });

    const HeadlessRun run = Play("es", flowerDone + 4.0, script.taps);
    EXPECT_EQ(run.Problems(), Lines{});
    // Linked regions take their colour with the one tapped and are not said again.
    const Lines said = Clips(run, "voice/es/colour/");
    EXPECT_EQ(said.front(), "voice/es/colour/verde.ogg");  // the grass, picked, then tapped
    EXPECT_EQ(Clips(run, "effects/win.ogg").size(), 2u);
    EXPECT_EQ(Clips(run, "voice/es/title/drawing_"),
              (Lines{"voice/es/title/drawing_casa.ogg", "voice/es/title/drawing_flor.ogg"}));
    // Each name once the praise is said, each win a game event of its own.
    const std::vector<double> cheers = Starts(run, "effects/win.ogg");
    const std::vector<double> names = Starts(run, "voice/es/title/drawing_");
    const std::vector<double> praise = Starts(run, "voice/es/title/wellDone.ogg");
    ASSERT_EQ(names.size(), 2u);
    ASSERT_EQ(praise.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_NEAR(praise[k], cheers[k], 0.02);
        EXPECT_NEAR(names[k] - cheers[k], 1.25, 0.05);
    }
    EXPECT_EQ(run.GameEvents("activity_won").size(), 2u);

    // On the screen: the house's regions in their colours once painted.
    const int shot = static_cast<int>(run.TimeOf("clip_started", "clip", "effects/win.ogg")) + 1;
    for (const Region& r : house) {
        const Rgb p = Pixel(run, shot, r.at);
        EXPECT_FALSE(p.r > 240 && p.g > 240 && p.b > 240) << r.name << " is still blank";
    }
    const Rgb wall = Pixel(run, shot, house[1].at);  // pared, red
    EXPECT_GT(wall.r, 180);
    EXPECT_LT(wall.g, 100);
    // The flower stands on the easel by the third second after the cheer.
    const Rgb later = run.ScreenshotAt(cheers[0] + 2.8).At(house[1].at.x, house[1].at.y);
    EXPECT_FALSE(later.r > 180 && later.g < 100) << "the house is still shown";
}

TEST_F(ColouringScene, ADrawingIsPaintedInEnglishAndTheColourNamesAreEnglish) {
    const auto house = Regions("Casa");
    Painting script;
    const double done = script.Paint(1.5, house, [&](std::size_t c) { return Button(c); });
    const HeadlessRun run = Play("en", done + 4.0, script.taps);
    EXPECT_EQ(run.Problems(), Lines{});
    EXPECT_EQ(Clips(run, "voice/es/"), Lines{});
    EXPECT_EQ(Clips(run, "voice/en/colour/").front(), "voice/en/colour/verde.ogg");
    // The instruction at arrival (and again after a tap on a region already painted through its
    // link, which paints nothing), the praise, the drawing's name.
    Lines titles = Clips(run, "voice/en/title/");
    ASSERT_FALSE(titles.empty());
    EXPECT_EQ(titles.front(), "voice/en/title/colouring.ogg");
    std::erase(titles, "voice/en/title/colouring.ogg");
    EXPECT_EQ(titles, (Lines{"voice/en/title/wellDone.ogg", "voice/en/title/drawing_casa.ogg"}));
}

// From the play menu into the puzzle and back, into the colouring game and home.
TEST_F(ColouringScene, TheMiniGamesAreReachedFromThePlayMenuAndLeadBackAndHome) {
    Painting script;
    script.Tap(1.0, {1572, 410});  // the puzzle's card
    script.Tap(4.0, {133, 133});   // back
    script.Tap(7.0, {960, 830});   // the colouring game's card
    script.Tap(10.0, {327, 133});  // home
    const HeadlessRun run = Play("es", 12.0, script.taps, "PlayMenu");
    EXPECT_EQ(run.Loaded(), (Lines{"PlayMenu", "Puzzle", "PlayMenu", "Colouring", "MainMenu"}));
    EXPECT_EQ(run.Problems(), Lines{});
}

// In the scene itself: a wrong colour paints nothing but is told, gently, and the palette's names,
// the title and the voices follow the toggle at once.
TEST_F(ColouringScene, TheWrongColourPaintsNothingAndTheToggleChangesNamesAndVoicesAtOnce) {
    const auto house = Regions("Casa");
    engine::Input& input = t.world.GetService<engine::Input>();
    auto tap = [&](Vector2 fromTop) {
        input.Tap({fromTop.x, 1080 - fromTop.y});
        t.Step(2);
    };
    const Region& wall = house[1];
    ASSERT_EQ(wall.name, "Pared");
    tap(Button(1));  // azul
    engine::AudioService& audio = t.world.GetService<engine::AudioService>();
    audio.ClearRecord();
    tap(wall.at);
    auto* pared =
        t.world.FindActiveObject("Drawings")->FindChild("Casa/Pared")->GetComponent<DrawElement>();
    EXPECT_TRUE(pared->CanCallEvent());
    // A colour the region does not take paints nothing: the red tick on the colour in hand, the
    // "no" and the colour's name, in the tap's frame; the instruction is not said over them.
    Lines heard;
    for (const engine::PlaybackEntry& e : audio.Record())
        if (e.change == engine::PlaybackChange::Started) heard.push_back(e.clip);
    EXPECT_EQ(heard, (Lines{"effects/wrong.ogg", "voice/es/colour/azul.ogg"}));
    const engine::SceneObject& tick = t.Find("Wrong");
    EXPECT_TRUE(tick.ActiveInHierarchy());
    EXPECT_EQ(tick.Parent()->Name(), "Ring");
    t.Step(4);
    EXPECT_EQ(t.LogLines(), (Lines{"colouring"}));
    t.Advance(1.3);
    EXPECT_FALSE(tick.ActiveSelf());

    auto label = [&](int colour) {
        return t.world.FindActiveObject("Canvas")
            ->FindChild("Column")
            ->Child(colour + 1)
            .FindChild("Label")
            ->GetComponent<engine::Text>()
            ->GetText();
    };
    EXPECT_EQ(label(0), "rojo");
    tap({1787, 133});  // the language toggle
    EXPECT_EQ(label(0), "red");
    EXPECT_EQ(label(7), "brown");
    EXPECT_EQ(t.Find("Title").GetComponent<engine::Text>()->GetText(), "Pick a colour and paint!");
    tap(Button(0));  // rojo, said in English
    tap(wall.at);
    EXPECT_FALSE(pared->CanCallEvent());
    EXPECT_EQ(t.LogLines(), (Lines{"colouring", "game event language_changed: en", "colouring"}));

    // Once the voices and the splash are over, the screen asks for no frames at all.
    EXPECT_TRUE(t.world.HasScheduledWork());
    t.Advance(3.0);
    EXPECT_FALSE(t.world.HasScheduledWork());
}

}  // namespace
}  // namespace test
