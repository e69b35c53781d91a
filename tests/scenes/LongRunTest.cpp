#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/HeadlessRun.h"

namespace test {
namespace {

using Json = nlohmann::json;

// Reference-screen pixels from the top left, as in --input scripts.
constexpr Point kEntries[3] = {{420, 570}, {960, 570}, {1500, 570}};  // learn, practice, play
constexpr Point kToggle{1787, 133};
constexpr Point kHome{133, 133};

// A long session as a child plays it: from the main menu into each menu and home again, sixty
// scene changes, with the language toggled every other visit. The long-lived Game keeps its
// GameData throughout (its loss is a warning, which fails the strict run), and every voice
// started after a toggle speaks the language chosen.
TEST(LongRunTest, SixtyScreenChangesAndLanguageTogglesKeepEveryVoiceInTheChosenLanguage) {
    constexpr int kVisits = 30;
    Script taps;
    std::vector<std::pair<double, std::string>> language = {{0.0, "es"}};
    double at = 8.0;  // the main menu is reached through the boot and intro scenes by then
    for (int k = 0; k < kVisits; ++k) {
        if (k % 2 == 1) {
            taps.Tap(at, kToggle);
            // The toggle acts on the tap's release, a tenth of a second later.
            language.push_back({at + 0.1, language.back().second == "es" ? "en" : "es"});
        }
        taps.Tap(at + 1, kEntries[k % 3]);
        taps.Tap(at + 4, kHome);
        at += 7;
    }
    const HeadlessRun run =
        RunHeadless("--lang es --seed 5 --every 100000 --seconds " + std::to_string(at), taps);
    ASSERT_EQ(run.status, 0) << run.folder;

    const auto loaded = run.Events("scene_loaded");
    ASSERT_EQ(loaded.size(), 3u + 2 * kVisits);
    for (int k = 0; k < kVisits; ++k) {
        static const char* kMenus[] = {"LearnMenu", "PracticeMenu", "PlayMenu"};
        EXPECT_EQ(loaded[3 + 2 * k]["scene"], kMenus[k % 3]) << "visit " << k;
        EXPECT_EQ(loaded[4 + 2 * k]["scene"], "MainMenu") << "visit " << k;
    }

    const auto voices = run.Started("voice/");
    EXPECT_GE(voices.size(), 3u * kVisits);
    for (const Json& voice : voices) {
        const double time = voice["time"].get<double>();
        std::string expected;
        for (const auto& [from, lang] : language)
            if (from <= time) expected = lang;
        EXPECT_EQ(voice["clip"].get<std::string>().substr(0, 9), "voice/" + expected + "/")
            << voice.dump();
    }
    EXPECT_EQ(run.Problems(), Lines{});
}

}  // namespace
}  // namespace test
