#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/SceneManager.h"
#include "engine/audio/AudioService.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Game.h"
#include "game/core/SceneEvents.h"
#include "game/localization/LanguageControllerPersistent.h"
#include "game/menus/Ovni.h"
#include "game/parental/SetupParental.h"
#include "tests/support/ShippedAssets.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;
using namespace Tumbalo::NewClass;

// The shipped scenes in process: the long-lived Game of templates/game.json, once from the
// first scene, and each later scene's copy gone before any part of it was created.
class BackboneTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.world.GetService<engine::Device>().SetLanguageOverride(engine::SystemLanguage::Spanish);
    }
    template <class T>
    std::size_t Count() const {
        return t.world.FindObjectsByType<T>(true).size();
    }
    void Load(const std::string& scene) {
        t.world.Scenes().LoadScene(scene);
        t.Step(3);
        ASSERT_EQ(t.world.ActiveScene()->Name(), scene);
    }

    TestWorld t{ShippedAssets()};
};

TEST_F(BackboneTest, TheFirstGameKeepsItsHubsAcrossScenesAndEveryCopyGoesWithEverythingBeneathIt) {
    ASSERT_NE(t.LoadListedScene("Boot"), nullptr);
    t.Step();
    Game* game = Game::instance.Get();
    Ovni* ovni = Ovni::instance.Get();
    SetupParental* gate = SetupParental::instance.Get();
    ASSERT_TRUE(game && ovni && gate);
    EXPECT_TRUE(game->GetSceneObject().GetScene()->IsPersistent());
    EXPECT_FALSE(gate->GetSceneObject().ActiveSelf());  // the gate hid itself when created

    // A toggle in the intro: a copy's registry would set the language from the device again.
    Game::SetLanguageIndex(Language::English);
    for (const char* scene : {"Intro", "MainMenu", "PlayMenu", "MainMenu"}) {
        SCOPED_TRACE(scene);
        Load(scene);
        EXPECT_EQ(Game::instance.Get(), game);
        EXPECT_EQ(Ovni::instance.Get(), ovni);
        EXPECT_EQ(SetupParental::instance.Get(), gate);
        EXPECT_EQ(Count<Game>(), 1u);
        EXPECT_EQ(Count<SceneEvents>(), 1u);
        EXPECT_EQ(Count<LanguageControllerPersistent>(), 1u);
        EXPECT_EQ(Count<SetupParental>(), 1u);
        EXPECT_EQ(Game::LanguageIndex(), Language::English);
    }
    EXPECT_EQ(t.DiagnosticLines(), Lines{});
}

// Any scene starts alone: its own copy is then the long-lived one.
TEST_F(BackboneTest, AMenuStartedAloneBringsTheLongLivedGameWithIt) {
    ASSERT_NE(t.LoadListedScene("PlayMenu"), nullptr);
    t.Step();
    ASSERT_NE(Game::instance.Get(), nullptr);
    EXPECT_TRUE(Game::instance->GetSceneObject().GetScene()->IsPersistent());
    EXPECT_NE(Ovni::instance.Get(), nullptr);
    EXPECT_EQ(t.Find("Title").GetComponent<engine::Text>()->GetText(), "¡Elige un juego!");
    EXPECT_EQ(t.DiagnosticLines(), Lines{});
}

// Every text and voice of the play menu follows the toggle in the frame of the touch.
TEST_F(BackboneTest, ThePlayMenusNamesAndVoicesFollowTheLanguageToggleAtOnce) {
    ASSERT_NE(t.LoadListedScene("PlayMenu"), nullptr);
    t.Step();
    auto shown = [this] {
        std::string s = t.Find("Title").GetComponent<engine::Text>()->GetText();
        for (const char* card : {"BubblesSyllables", "GuessSound", "ClassicQuiz"})
            s += " | " + t.Find(card).FindChild("Label")->GetComponent<engine::Text>()->GetText();
        return s;
    };
    auto& audio = t.world.GetService<engine::AudioService>();
    EXPECT_EQ(shown(), "¡Elige un juego! | Burbujas de sílabas | ¿Qué suena? | El gran concurso");
    audio.ClearRecord();

    t.Find("LanguageToggle").GetComponent<engine::Button>()->Click();
    EXPECT_EQ(shown(), "Choose a game! | Syllable bubbles | What's that sound? | The big quiz");
    Lines started;
    for (const engine::PlaybackEntry& e : audio.Record())
        if (e.change == engine::PlaybackChange::Started) started.push_back(e.clip);
    EXPECT_EQ(started, (Lines{"effects/click.ogg", "voice/en/title/playMenu.ogg"}));

    // A card then says its name in English.
    audio.ClearRecord();
    t.Find("Puzzle").GetComponent<engine::Button>()->Click();
    started.clear();
    for (const engine::PlaybackEntry& e : audio.Record())
        if (e.change == engine::PlaybackChange::Started) started.push_back(e.clip);
    EXPECT_EQ(started, (Lines{"effects/click.ogg", "voice/en/title/gamePuzzle.ogg"}));
    EXPECT_EQ(t.DiagnosticLines(), Lines{});
}

}  // namespace
}  // namespace test
