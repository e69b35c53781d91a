#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/InputScript.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioService.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/ShippedAssets.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;

// The shipped LanguageTile scene from the assets folder and the baked pack, played with the
// taps of a script, frame by frame as a headless run plays it.
class LanguageTileTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.world.GetService<engine::Device>().SetLanguageOverride(engine::SystemLanguage::Spanish);
        ASSERT_NE(t.LoadListedScene("LanguageTile", "scenes/demo/index.json"), nullptr);
        ASSERT_EQ(t.DiagnosticLines(), Lines{});
        std::string error;
        auto actions =
            app::ReadInputScript(FixturesDir() / "scenes/fixtures/language_tile_taps.json",
                                 t.world.GetScreen().height, error);
        ASSERT_TRUE(actions) << error;
        replay.emplace(std::move(*actions));
    }

    // Plays on until `seconds` of game time.
    void PlayUntil(double seconds) {
        while (t.Now() + 1e-6 < seconds) {
            replay->Feed(t.world.GetService<engine::Input>(), t.Now());
            t.Step();
        }
    }
    // The clips started since the last call, as "source clip".
    Lines Started() {
        auto& audio = t.world.GetService<engine::AudioService>();
        Lines started;
        for (const engine::PlaybackEntry& e : audio.Record())
            if (e.change == engine::PlaybackChange::Started)
                started.push_back(e.source + " " + e.clip);
        audio.ClearRecord();
        return started;
    }
    // What the tile and the screen show: title, word, picture, and the flag of the toggle.
    std::string Shown() {
        auto sprite = [this](const char* name) {
            const engine::Sprite* s = t.Find(name).GetComponent<engine::Image>()->Sprite();
            return s ? s->Path() : std::string("-");
        };
        auto text = [this](const char* name) {
            return t.Find(name).GetComponent<engine::Text>()->GetText();
        };
        return text("Title") + " | " + text("Word") + " | " + sprite("Picture") + " | " +
               sprite("Flag");
    }

    TestWorld t{ShippedAssets()};
    std::optional<app::InputReplay> replay;
};

TEST_F(LanguageTileTest, TheTileSaysItsSpanishWordTheFlagSwitchesToEnglishAndTheTileFollows) {
    const std::string spanish =
        "¡Toca la imagen! | <#FFEF00><size=90>a</color></size>rdilla | pictures/ardilla.png | "
        "ui/flag_en.png";
    const std::string english =
        "Tap the picture! | <#FFEF00><size=90>a</color></size>nt | pictures/hormiga.png | "
        "ui/flag_es.png";
    PlayUntil(0.1);
    EXPECT_EQ(Shown(), spanish);
    EXPECT_EQ(Started(), Lines{});

    // The effect and the word start together, and the tick shows.
    PlayUntil(1.0);
    EXPECT_EQ(Started(),
              (Lines{"/Canvas/Tile/Fx effects/correct.ogg", "/Canvas/Tile voice/es/ardilla.ogg"}));
    EXPECT_TRUE(t.Find("Green").ActiveSelf());

    // The flag: everything switches in the frame of the touch.
    PlayUntil(1.7);
    EXPECT_EQ(Started(), Lines{"/Canvas/Toggle effects/click.ogg"});
    EXPECT_EQ(Shown(), english);

    PlayUntil(2.5);
    EXPECT_EQ(Started(),
              (Lines{"/Canvas/Tile/Fx effects/correct.ogg", "/Canvas/Tile voice/en/hormiga.ogg"}));
    EXPECT_EQ(Shown(), english);
    EXPECT_EQ(t.DiagnosticLines(), Lines{});
}

}  // namespace
}  // namespace test
