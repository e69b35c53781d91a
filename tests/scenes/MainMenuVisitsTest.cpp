// The main menu is a screen template shown again at every visit: however often a child comes
// back to it, its reference holds one load and one instance lives, each visit's instance released
// through the hub when an entry leads away.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/input/Input.h"
#include "engine/scene/AssetReference.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/ShippedAssets.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;

class MainMenuVisits : public ::testing::Test {
protected:
    // Taps a point of the reference screen given from its top left, as on a screenshot.
    void Tap(float x, float y) {
        t.world.GetService<engine::Input>().Tap({x, 1080 - y});
        t.Step();
    }
    std::string Shown() const {
        for (const engine::Scene* scene : t.world.LoadedScenes())
            if (scene->Name() != "DontDestroyOnLoad") return scene->Name();
        return {};
    }
    int Menus() const {
        int count = 0;
        for (const engine::Scene* scene : t.world.LoadedScenes())
            for (int i = 0; i < scene->RootCount(); ++i)
                if (scene->Root(i).Name() == "MainMenu") ++count;
        return count;
    }

    TestWorld t{ShippedAssets()};
    const engine::AssetReference menu{"templates/main_menu.json"};
};

TEST_F(MainMenuVisits, ComingBackManyTimesKeepsOneLoadAndOneInstance) {
    ASSERT_NE(t.LoadListedScene("MainMenu"), nullptr);
    const std::pair<float, float> entries[] = {{420, 570}, {960, 570}, {1500, 570}};
    for (int visit = 0; visit < 6; ++visit) {
        SCOPED_TRACE(visit);
        t.Advance(1.5);
        ASSERT_EQ(Shown(), "MainMenu");
        EXPECT_EQ(Menus(), 1);
        EXPECT_EQ(t.world.Assets().InstanceCount(menu), 1);
        EXPECT_TRUE(t.world.Assets().HasLoad(menu));
        const auto [x, y] = entries[visit % 3];
        Tap(x, y);  // learn, practice or play
        t.Advance(2.0);
        ASSERT_NE(Shown(), "MainMenu");
        EXPECT_EQ(t.world.Assets().InstanceCount(menu), 0);
        Tap(133, 133);  // home
        t.Advance(1.0);
    }
    EXPECT_EQ(t.DiagnosticLines(), Lines{});
}

}  // namespace
}  // namespace test
