// The learn screens' texts and pictures follow the language toggle in the frame of the touch:
// the shipped scenes from the assets folder and the baked pack, stepped in process.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Sprite.h"
#include "engine/platform/Device.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/practice/SceneObject.h"
#include "tests/support/ShippedAssets.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;
using Json = nlohmann::json;

// The last two arguments make bad JSON throw, which fails the test, and let the record contain
// comments.
Json Record(const std::string& path) {
    return Json::parse(ReadShipped(path), nullptr, true, true);
}

// One learn screen and where to find what it should show. The order of the titles matters, because
// Expected indexes them with the same number that picks the language folder.
struct LanguageCase {
    const char* scene;
    const char* tile;  // the object of the first display tile
    const char* list;  // its content, "<lang>" for the language
    Lines titles;      // Spanish, English
};

// Compares what the scene shows with text built from the pack's own records, so a changed word or
// picture in the content needs no change here; only the titles are written out in the cases.
class LearnLanguage : public ::testing::TestWithParam<LanguageCase> {
protected:
    void SetUp() override {
        // Set before the scene loads, so that it comes up in Spanish whatever the machine's
        // language is. A failed ASSERT in SetUp keeps the test body from running.
        t.world.GetService<engine::Device>().SetLanguageOverride(engine::SystemLanguage::Spanish);
        ASSERT_NE(t.LoadListedScene(GetParam().scene), nullptr);
        ASSERT_EQ(t.DiagnosticLines(), Lines{});
    }
    // Title | first tile's word | first tile's picture, and what the pack says they should be.
    std::string Shown() {
        const auto& tile = *t.Find(GetParam().tile).GetComponent<Tumbalo::NewClass::SceneObject>();
        // A tile without a picture reads as "-", so the comparison fails with a readable text
        // instead of a null dereference.
        const engine::Sprite* picture = tile.Image()->Sprite();
        return t.Find("Title").GetComponent<engine::Text>()->GetText() + " | " +
               tile.TextMesh()->GetText() + " | " + (picture ? picture->Path() : "-");
    }
    std::string Expected(int language) {
        std::string list = GetParam().list;
        // The mark is six characters long: for language 1, "content/letters/<lang>/a.json" becomes
        // "content/letters/en/a.json". A list without the mark would make replace throw, as find
        // returns npos.
        list.replace(list.find("<lang>"), 6, language == 0 ? "es" : "en");
        // The list holds paths, not words: its first entry names another record, and that one has
        // the text and the image.
        const Json first = Record(Record(list)["sceneObjectsData"][0]);
        return GetParam().titles[static_cast<std::size_t>(language)] + " | " +
               first["text"].get<std::string>() + " | " + first["image"].get<std::string>();
    }
    // Clicks the button directly, without pointer input, so these tests do not depend on where the
    // toggle sits on the screen.
    void Toggle() { t.Find("LanguageToggle").GetComponent<engine::Button>()->Click(); }

    TestWorld t{ShippedAssets()};
};

TEST_P(LearnLanguage, TitleAndTilesFollowTheToggleAtOnceAndBack) {
    t.Advance(0.2);
    EXPECT_EQ(Shown(), Expected(0));
    Toggle();
    t.Step();  // the one-per-frame fillers need a frame for the later tiles, the first is at once
    EXPECT_EQ(Shown(), Expected(1));
    // Lets the screen run on in English for a while, so the way back starts from a settled screen
    // and not from the frame of the first switch.
    t.Advance(0.5);
    Toggle();
    t.Step();
    EXPECT_EQ(Shown(), Expected(0));
    EXPECT_EQ(t.DiagnosticLines(), Lines{});
}

// The scene name becomes the test's name, so each scene can appear only once and must be made of
// characters gtest accepts. Vowels and alphabet share the list of the letter A and differ in their
// titles.
INSTANTIATE_TEST_SUITE_P(
    Learn, LearnLanguage,
    ::testing::Values(LanguageCase{"LearnVowels",
                                   "Word0",
                                   "content/letters/<lang>/a.json",
                                   {"¡Toca una vocal!", "Touch a vowel!"}},
                      LanguageCase{"LearnAlphabet",
                                   "Word0",
                                   "content/letters/<lang>/a.json",
                                   {"¡Toca una letra!", "Touch a letter!"}},
                      LanguageCase{"LearnColors",
                                   "Tile0",
                                   "content/colours/<lang>/rojo_things.json",
                                   {"¡Toca un color!", "Touch a colour!"}},
                      LanguageCase{"LearnAnimals",
                                   "Tile0",
                                   "content/animals/<lang>/farm.json",
                                   {"¡Toca un animal!", "Touch an animal!"}},
                      LanguageCase{"LearnSizes",
                                   "Tile0",
                                   "content/sizes/<lang>/balon.json",
                                   {"¡Pequeño, mediano y grande!", "Small, medium and big!"}},
                      LanguageCase{"LearnShapes",
                                   "Tile0",
                                   "content/shapes/<lang>/all.json",
                                   {"¡Toca una forma!", "Touch a shape!"}},
                      LanguageCase{"LearnMusic",
                                   "Tile0",
                                   "content/instruments/<lang>/all.json",
                                   {"¡Toca un instrumento!", "Touch an instrument!"}}),
    [](const auto& info) { return std::string(info.param.scene); });

// The numbers screen draws its picture from a pool: the words follow the toggle, the picture stays.
TEST(LearnNumbersLanguage, TheCountingWordsFollowTheToggleAndThePictureStays) {
    TestWorld t{ShippedAssets()};
    // Starts in English, unlike the fixture above, so here the toggle leads to Spanish.
    t.world.GetService<engine::Device>().SetLanguageOverride(engine::SystemLanguage::English);
    ASSERT_NE(t.LoadListedScene("LearnNumbers"), nullptr);
    t.Advance(0.2);
    t.Find("Number3").GetComponent<engine::Button>()->Click();
    t.Advance(0.5);
    auto words = [&] {
        Lines shown;
        for (const char* tile : {"Tile0", "Tile1", "Tile2", "Tile3"}) {
            engine::SceneObject& o = t.Find(tile);
            // An inactive tile is reported as hidden whatever text it still holds. After touching
            // three, the fourth tile must read "(hidden)".
            shown.push_back(
                o.ActiveSelf()
                    ? o.GetComponent<Tumbalo::NewClass::SceneObject>()->TextMesh()->GetText()
                    : "(hidden)");
        }
        return shown;
    };
    auto picture = [&] {
        return t.Find("Tile2").GetComponent<Tumbalo::NewClass::SceneObject>()->Image()->Sprite();
    };
    EXPECT_EQ(words(), (Lines{"one", "two", "three", "(hidden)"}));
    const engine::Sprite* drawn = picture();
    // Without this check, a screen with no pictures at all would pass the pointer comparisons
    // below, since null equals null.
    ASSERT_NE(drawn, nullptr);
    // All pictures are compared by pointer: the first and third tile must share the very same
    // sprite, one draw for the whole count.
    EXPECT_EQ(t.Find("Tile0").GetComponent<Tumbalo::NewClass::SceneObject>()->Image()->Sprite(),
              drawn);
    t.Find("LanguageToggle").GetComponent<engine::Button>()->Click();
    // No frame is stepped after the click, so the words must have changed within the click itself.
    EXPECT_EQ(words(), (Lines{"uno", "dos", "tres", "(hidden)"}));
    // A new draw from the pool could bring another sprite, so an equal pointer shows that the
    // toggle kept the picture.
    EXPECT_EQ(picture(), drawn);
    EXPECT_EQ(t.Find("Title").GetComponent<engine::Text>()->GetText(), "¡Toca un número y cuenta!");
}

// CH, LL and Ñ are Spanish letters: the toggle hides them in English and shows them again.
TEST(LearnAlphabetLanguage, TheSpanishLettersComeAndGoWithTheToggle) {
    TestWorld t{ShippedAssets()};
    t.world.GetService<engine::Device>().SetLanguageOverride(engine::SystemLanguage::Spanish);
    ASSERT_NE(t.LoadListedScene("LearnAlphabet"), nullptr);
    t.Advance(0.2);
    // Looks the letters up by name even while they are hidden, so it relies on Find returning
    // inactive objects too.
    auto spanishLetters = [&] {
        Lines shown;
        for (const char* letter : {"LetterCH", "LetterLL", "LetterÑ"})
            shown.push_back(t.Find(letter).ActiveSelf() ? "shown" : "hidden");
        return shown;
    };
    EXPECT_EQ(spanishLetters(), (Lines{"shown", "shown", "shown"}));
    t.Find("LanguageToggle").GetComponent<engine::Button>()->Click();
    // Read straight after the click with no step between, so hiding the letters cannot wait for a
    // later frame.
    EXPECT_EQ(spanishLetters(), (Lines{"hidden", "hidden", "hidden"}));
    EXPECT_EQ(t.Find("ModeSyllablesLabel").GetComponent<engine::Text>()->GetText(), "Syllables");
    t.Advance(0.5);
    t.Find("LanguageToggle").GetComponent<engine::Button>()->Click();
    // The letters must come back as well as go: a toggle that only hid them would pass the checks
    // above and fail here.
    EXPECT_EQ(spanishLetters(), (Lines{"shown", "shown", "shown"}));
    EXPECT_EQ(t.Find("ModeSyllablesLabel").GetComponent<engine::Text>()->GetText(), "Sílabas");
}

}  // namespace
}  // namespace test
