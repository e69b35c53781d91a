// The language toggle on every screen of the map, pressed in the middle of what the screen is
// doing: within a few frames nothing of the language left is shown or heard, and the screen
// says what to do in the new one. The shipped scenes in process, compared with the same screen
// started in the other language.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Sprite.h"
#include "engine/audio/AudioService.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/core/Game.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Set = std::set<std::string>;

// When the toggle is pressed: the screen has come in and is saying or doing what it does (the
// older quiz says hello before its menu and its toggle come).
double MidActivity(const std::string& screen) {
    return screen == "ClassicQuiz" ? 5.0 : 2.5;
}
// How soon everything has followed: a tile filler writes one tile a frame, so the fourteen
// tiles of the longest list have their words within a quarter of a second.
constexpr int kFrames = 15;
// The toggle's middle, from the bottom left of the reference screen.
constexpr engine::Vector2 kToggle{1787, 1080 - 133};

// What a screen shows: the texts of its labels and the pictures of its images and sprites, of
// every object in the hierarchy (a hidden banner included: it shows later).
struct Shown {
    Set texts, pictures;
};

Shown Look(TestWorld& t) {
    Shown shown;
    for (const engine::Text* text : t.world.FindObjectsByType<engine::Text>()) {
        const std::string s = engine::StripRichText(text->GetText());
        if (text->Enabled() && s.find_first_not_of(" \n") != std::string::npos)
            shown.texts.insert(s);
    }
    for (const engine::Image* image : t.world.FindObjectsByType<engine::Image>())
        if (image->Enabled() && image->Sprite()) shown.pictures.insert(image->Sprite()->Path());
    for (const engine::SpriteRenderer* r : t.world.FindObjectsByType<engine::SpriteRenderer>())
        if (r->Enabled() && r->GetSprite()) shown.pictures.insert(r->GetSprite()->Path());
    return shown;
}

// What is in `a` and not in `b`.
Set Without(const Set& a, const Set& b) {
    Set out;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(out, out.end()));
    return out;
}
Set Both(const Set& a, const Set& b) {
    Set out;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::inserter(out, out.end()));
    return out;
}

struct Start {
    engine::SystemLanguage device;
    const char* voice;  // the voice folder of the language toggled to
};

class LanguageToggle : public ::testing::TestWithParam<std::tuple<std::string, Start>> {
protected:
    static Shown Started(const std::string& screen, engine::SystemLanguage language) {
        TestWorld t{{TUMBALO_ASSETS_DIR, TUMBALO_PACK_DIR}};
        t.world.GetService<engine::Device>().SetLanguageOverride(language);
        EXPECT_NE(t.LoadListedScene(screen), nullptr);
        t.Advance(MidActivity(screen));
        return Look(t);
    }
};

TEST_P(LanguageToggle, SwitchesEveryTextPictureAndVoiceAtOnceMidActivity) {
    const auto& [screen, start] = GetParam();
    const auto other = start.device == engine::SystemLanguage::Spanish
                           ? engine::SystemLanguage::English
                           : engine::SystemLanguage::Spanish;
    // The screen started in the other language, at the same moment: what belongs to that one.
    const Shown there = Started(screen, other);

    TestWorld t{{TUMBALO_ASSETS_DIR, TUMBALO_PACK_DIR}};
    t.world.GetService<engine::Device>().SetLanguageOverride(start.device);
    ASSERT_NE(t.LoadListedScene(screen), nullptr);
    t.Advance(MidActivity(screen));
    const Shown before = Look(t);
    auto& audio = t.world.GetService<engine::AudioService>();
    audio.ClearRecord();
    t.world.GetService<engine::Input>().Tap(kToggle);
    t.Step(kFrames);
    const Shown after = Look(t);

    // What only the first language showed is gone: its words and its pictures.
    const Set left = Without(before.texts, there.texts);
    EXPECT_EQ(Both(after.texts, left), Set{}) << screen << ": texts still in the first language";
    const Set leftPictures = Without(before.pictures, there.pictures);
    EXPECT_EQ(Both(after.pictures, leftPictures), Set{}) << screen << ": pictures still shown";
    // The screen says what to do again, in the new language, and nothing in the old one.
    bool told = false;
    for (const engine::PlaybackEntry& e : audio.Record()) {
        if (e.change != engine::PlaybackChange::Started || !e.clip.starts_with("voice/")) continue;
        EXPECT_TRUE(e.clip.starts_with(start.voice)) << screen << ": " << e.clip;
        told = true;
    }
    EXPECT_TRUE(told) << screen << ": nothing said in the new language";
    EXPECT_EQ(t.DiagnosticLines(), Lines{});
}

// Every screen with the toggle: all but the boot screen, which hands over by itself.
std::vector<std::string> ToggledScreens() {
    std::vector<std::string> screens;
    for (const std::string& s : ListedScenes())
        if (s != "Boot") screens.push_back(s);
    return screens;
}

INSTANTIATE_TEST_SUITE_P(
    Map, LanguageToggle,
    ::testing::Combine(::testing::ValuesIn(ToggledScreens()),
                       ::testing::Values(Start{engine::SystemLanguage::Spanish, "voice/en/"},
                                         Start{engine::SystemLanguage::English, "voice/es/"})),
    [](const auto& info) {
        return std::get<0>(info.param) +
               (std::get<1>(info.param).device == engine::SystemLanguage::Spanish ? "_FromSpanish"
                                                                                  : "_FromEnglish");
    });

}  // namespace
}  // namespace test
