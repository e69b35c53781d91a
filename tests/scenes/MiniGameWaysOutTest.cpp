#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "tests/support/ShippedAssets.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

struct WayOut {
    const char* scene;
    float x, y;  // the button, in reference-screen pixels from the top left
    const char* reached;
};

void PrintTo(const WayOut& c, std::ostream* out) {
    *out << c.scene << " to " << c.reached;
}

class MiniGameWaysOut : public ::testing::TestWithParam<WayOut> {};

// The play menu's cards lead into the games; in a game the home button leads to the main menu
// and the arrow beside it back to the play menu.
TEST_P(MiniGameWaysOut, EachButtonInTheTopLeftCornerLeadsWhereItShows) {
    const WayOut& c = GetParam();
    TestWorld t{ShippedAssets()};
    ASSERT_NE(t.LoadListedScene(c.scene), nullptr);
    ASSERT_EQ(t.DiagnosticLines(), std::vector<std::string>{});
    t.Advance(0.5);
    t.world.GetService<engine::Input>().Tap({c.x, 1080 - c.y});
    t.Advance(1.5);
    std::vector<std::string> loaded;
    for (const engine::Scene* scene : t.world.LoadedScenes())
        if (scene->Name() != "DontDestroyOnLoad") loaded.push_back(scene->Name());
    EXPECT_EQ(loaded, std::vector<std::string>{c.reached});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(MiniGames, MiniGameWaysOut, ::testing::Values(
    WayOut{"PlayMenu", 348, 410, "BubblesSyllables"}, WayOut{"PlayMenu", 756, 410, "BubblesPictures"},
    WayOut{"PlayMenu", 1164, 410, "GuessSound"},
    WayOut{"BubblesSyllables", 133, 133, "MainMenu"}, WayOut{"BubblesSyllables", 327, 133, "PlayMenu"},
    WayOut{"BubblesPictures", 133, 133, "MainMenu"}, WayOut{"BubblesPictures", 327, 133, "PlayMenu"},
    WayOut{"GuessSound", 133, 133, "MainMenu"}, WayOut{"GuessSound", 327, 133, "PlayMenu"}),
    [](const auto& info) {
        return std::string(info.param.scene) + "To" + info.param.reached;
    });
// clang-format on

}  // namespace
}  // namespace test
