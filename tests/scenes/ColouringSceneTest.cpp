// The colouring screen played as a child plays it: where each palette colour and each region
// can be touched is read from the real scene (the regions through the same ray the game casts),
// then the real executable runs headless with those taps and is read back through its trace and
// its screenshots.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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
#include "tests/support/TestWorld.h"
#include "tools/baker/Raster.h"

namespace test {
namespace {

using engine::Vector2;
using Json = nlohmann::json;
using Lines = std::vector<std::string>;
using Tumbalo::NewClass::ColorMiniGame::DrawElement;
using Tumbalo::NewClass::ColorMiniGame::DrawGroup;
namespace fs = std::filesystem;

// The palette's order (assets/content/colours.json) and its scroll: four colours show at once,
// one arrow press moves the column by one.
const Lines kPalette = {"rojo", "azul", "amarillo", "verde", "naranja", "morado", "rosa", "marrón"};
constexpr Vector2 kUp{332, 328}, kDown{332, 962};  // the arrows' middles, from the top left

fs::path RunDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
        if (c == '/') c = '_';
    const std::string build = std::to_string(std::hash<std::string>{}(TUMBALO_PACK_DIR));
    return fs::path(::testing::TempDir()) / ("tumbalo-" + build) / name;
}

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
struct Script {
    Json actions = Json::array();
    int scroll = 0;

    void Tap(double at, Vector2 p) { actions.push_back({{"at", at}, {"tap", {p.x, p.y}}}); }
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

struct Played {
    fs::path dir;
    std::vector<Json> trace;

    Lines Clips(const std::string& prefix) const {
        Lines clips;
        for (const Json& line : trace)
            if (line["event"] == "clip_started" &&
                line["clip"].get<std::string>().rfind(prefix, 0) == 0)
                clips.push_back(line["clip"].get<std::string>());
        return clips;
    }
    // When each clip starting with `prefix` started.
    std::vector<double> Starts(const std::string& prefix) const {
        std::vector<double> times;
        for (const Json& line : trace)
            if (line["event"] == "clip_started" &&
                line["clip"].get<std::string>().rfind(prefix, 0) == 0)
                times.push_back(line["time"].get<double>());
        return times;
    }
    double FirstStart(const std::string& clip) const {
        for (const Json& line : trace)
            if (line["event"] == "clip_started" && line["clip"] == clip)
                return line["time"].get<double>();
        return -1;
    }
    Lines Loaded() const {
        Lines scenes;
        for (const Json& line : trace)
            if (line["event"] == "scene_loaded") scenes.push_back(line["scene"].get<std::string>());
        return scenes;
    }
    Lines Warnings() const {
        Lines warnings;
        for (const Json& line : trace)
            if ((line["event"] == "log" && line["level"] != "debug") ||
                line["event"] == "diagnostic")
                warnings.push_back(line["text"].get<std::string>());
        return warnings;
    }
    // The pixel at a point of the screenshot taken at `second`.
    std::array<int, 3> Pixel(int second, Vector2 at) const {
        char name[64];
        std::snprintf(name, sizeof name, "shot-%04d-t%04d.00.png", second, second);
        std::ifstream in(dir / name, std::ios::binary);
        const auto shot = tumbalo::baker::DecodePng({std::istreambuf_iterator<char>(in), {}});
        const uint8_t* p = &shot.rgba[(static_cast<std::size_t>(at.y) * shot.width +
                                       static_cast<std::size_t>(at.x)) *
                                      4];
        return {p[0], p[1], p[2]};
    }
};

Played Play(const char* lang, double seconds, const Json& actions,
            const char* scene = "Colouring") {
    Played run{RunDir(), {}};
    fs::remove_all(run.dir);
    fs::create_directories(run.dir);
    std::ofstream(run.dir / "input.json") << Json{{"actions", actions}}.dump();
    const std::string command = std::string(TUMBALO_EXECUTABLE) + " --headless --scene " + scene +
                                " --lang " + lang + " --seconds " + std::to_string(seconds) +
                                " --every 1 --screenshots " + run.dir.string() + " --input " +
                                (run.dir / "input.json").string() + " --trace " +
                                (run.dir / "trace.jsonl").string() + " 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(run.dir / "trace.jsonl");
    for (std::string line; std::getline(in, line);)
        run.trace.push_back(Json::parse(line));
    return run;
}

// The house, then the flower once it has come by itself; each region says its colour's name as
// it takes it, each finished drawing is cheered and named.
TEST_F(ColouringScene, ChildrenPaintOneDrawingAfterAnotherInSpanish) {
    const auto house = Regions("Casa"), flower = Regions("Flor");
    ASSERT_EQ(house.size(), 7u);
    Script script;
    const double houseDone = script.Paint(1.5, house, [&](std::size_t c) { return Button(c); });
    const double flowerDone =
        script.Paint(houseDone + 8.5, flower, [&](std::size_t c) { return Button(c); });

    const Played run = Play("es", flowerDone + 4.0, script.actions);
    EXPECT_EQ(run.Warnings(), Lines{});
    // Linked regions take their colour with the one tapped and are not said again.
    const Lines said = run.Clips("voice/es/colour/");
    EXPECT_EQ(said.front(), "voice/es/colour/verde.ogg");  // the grass, picked, then tapped
    EXPECT_EQ(run.Clips("effects/win.ogg").size(), 2u);
    EXPECT_EQ(run.Clips("voice/es/title/drawing_"),
              (Lines{"voice/es/title/drawing_casa.ogg", "voice/es/title/drawing_flor.ogg"}));
    // Each name 3 s after its cheer.
    const std::vector<double> cheers = run.Starts("effects/win.ogg");
    const std::vector<double> names = run.Starts("voice/es/title/drawing_");
    ASSERT_EQ(names.size(), 2u);
    EXPECT_NEAR(names[0] - cheers[0], 3.0, 0.05);
    EXPECT_NEAR(names[1] - cheers[1], 3.0, 0.05);

    // On the screen: the house's regions in their colours once painted.
    const int shot = static_cast<int>(run.FirstStart("effects/win.ogg")) + 1;
    for (const Region& r : house) {
        const auto p = run.Pixel(shot, r.at);
        EXPECT_FALSE(p[0] > 240 && p[1] > 240 && p[2] > 240) << r.name << " is still blank";
    }
    const auto wall = run.Pixel(shot, house[1].at);  // pared, red
    EXPECT_GT(wall[0], 180);
    EXPECT_LT(wall[1], 100);
}

TEST_F(ColouringScene, ADrawingIsPaintedInEnglishAndTheColourNamesAreEnglish) {
    const auto house = Regions("Casa");
    Script script;
    const double done = script.Paint(1.5, house, [&](std::size_t c) { return Button(c); });
    const Played run = Play("en", done + 4.0, script.actions);
    EXPECT_EQ(run.Warnings(), Lines{});
    EXPECT_EQ(run.Clips("voice/es/"), Lines{});
    EXPECT_EQ(run.Clips("voice/en/colour/").front(), "voice/en/colour/verde.ogg");
    EXPECT_EQ(run.Clips("voice/en/title/"),
              (Lines{"voice/en/title/colouring.ogg", "voice/en/title/wellDone.ogg",
                     "voice/en/title/drawing_casa.ogg"}));
}

// From the play menu into the puzzle and back, into the colouring game and home.
TEST_F(ColouringScene, TheMiniGamesAreReachedFromThePlayMenuAndLeadBackAndHome) {
    Script script;
    script.Tap(1.0, {1572, 410});  // the puzzle's card
    script.Tap(4.0, {133, 133});   // back
    script.Tap(7.0, {960, 830});   // the colouring game's card
    script.Tap(10.0, {327, 133});  // home
    const Played run = Play("es", 12.0, script.actions, "PlayMenu");
    EXPECT_EQ(run.Loaded(), (Lines{"PlayMenu", "Puzzle", "PlayMenu", "Colouring", "MainMenu"}));
    EXPECT_EQ(run.Warnings(), Lines{});
}

// In the scene itself: a wrong colour paints nothing, and the palette's names, the title and the
// voices follow the toggle at once.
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
    tap(wall.at);
    auto* pared =
        t.world.FindActiveObject("Drawings")->FindChild("Casa/Pared")->GetComponent<DrawElement>();
    EXPECT_TRUE(pared->CanCallEvent());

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
