/*
 * Checks the alphabet screen: choosing a letter, switching between words and syllables, following
 * the language, and showing word tiles frame by frame. AlphabetScene writes the whole screen as
 * JSON from a few settings, with ids that tie letters, tiles and syllable buttons to the manager.
 * The fixture loads it, calls operations by name, mostly on the listener, which passes them to the
 * manager, and reads the outcome back from buttons, texts and tiles. Load comes first in each
 * test, and frames must be stepped after a choice before the words can be read.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Game.h"
#include "game/learn/AlphabetManager.h"
#include "game/learn/AlphabetManagerListener.h"
#include "game/learn/ButtonOption.h"
#include "game/learn/SyllablesButton.h"
#include "game/localization/LanguageController.h"
#include "game/localization/TranslateMeSceneObjectDataArray.h"
#include "game/practice/SceneObject.h"
#include "tests/game/learn/LearnFixture.h"
#include "tests/game/localization/LocalizationFixture.h"
#include "tests/support/TestTypes.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;
using engine::Color;
using engine::Vector2;
namespace nc = Tumbalo::NewClass;
using nc::Learn::ButtonOption;
using nc::Learn::Alphabet::AlphabetManager;
using nc::Learn::Alphabet::SyllablesButton;

// Has to agree with colorSelected "#FF0000" in the scene text, as kUnselected does with "#0000FF".
// White is what a letter button shows while the manager has not coloured it.
const Color kSelected{1, 0, 0, 1};
const Color kUnselected{0, 0, 1, 1};
const Color kWhite{1, 1, 1, 1};

// The Spanish alphabet in button order: CH, LL and Ñ are letters of their own.
const Lines kSpanishAlphabet = {"A", "B", "C", "CH", "D", "E", "F", "G", "H", "I",
                                "J", "K", "L", "LL", "M", "N", "Ñ", "O", "P", "Q",
                                "R", "S", "T", "U",  "V", "W", "X", "Y", "Z"};

// Matches whole upper-case names only, so CH or LL counts as a consonant.
bool IsVowel(const std::string& letter) {
    return letter == "A" || letter == "E" || letter == "I" || letter == "O" || letter == "U";
}

std::string Lower(std::string letter) {
    // Ñ takes two bytes in UTF-8 and tolower works on single bytes, so it needs its own case.
    if (letter == "Ñ") return "ñ";
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char may hold.
    std::transform(letter.begin(), letter.end(), letter.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return letter;
}

// A letter's syllables in one language: "ba-es", "be-es", ...; Q has "que" and "qui"; X none.
std::string Syllables(const std::string& letter, const char* language) {
    // For "B" and "es" the texts become "ba-es" to "bu-es". The language suffix lets a test see
    // which language's group was used.
    std::vector<std::string> syllables;
    if (letter == "Q")
        syllables = {"que", "qui"};
    else
        for (const char* vowel : {"a", "e", "i", "o", "u"})
            syllables.push_back(Lower(letter) + vowel);
    // Each title names the same sound file, so tests tell syllables apart by their text and not by
    // their clip.
    std::string titles;
    for (const std::string& s : syllables)
        titles += std::string(titles.empty() ? "" : ", ") +
                  R"({ "type": "Tumbalo::NewClass::TitleData", "text": ")" + s + "-" + language +
                  R"(", "audio": "voice/es/sol.wav" })";
    return R"({ "type": "Tumbalo::NewClass::TitleDataArray", "titles": [ )" + titles + " ] }";
}

// Settings for one generated screen. Counts and ids are derived from the same fields, so changing
// a field keeps the references in step; tests alter a copy before Load.
struct AlphabetScene {
    // A letter's place here is its id number and also its index in the manager's
    // unselectedButtons, so the order matters to tests that move a selection.
    Lines letters = kSpanishAlphabet;
    // One more than the words by default, so that one tile has no word and keeps its "old" text.
    int tiles = 4;
    int syllableButtons = 5;
    int words = 3;  // words per letter and language: "<letter>-<lang>-<k>"
    bool vowelMenu = false;
    bool isSyllables = false;
    std::string withoutFiller;  // a letter whose button has no translateMe

    // Gives letters.size() for a letter that is not in the list, which RefTo turns into null. In
    // the full alphabet CH is at index 3 and becomes "#letter3"; among five letters without CH the
    // result is 5, so the reference is null.
    int IndexOf(const std::string& letter) const {
        return static_cast<int>(std::find(letters.begin(), letters.end(), letter) -
                                letters.begin());
    }
    std::string RefTo(const std::string& letter) const {
        const int k = IndexOf(letter);
        return k < static_cast<int>(letters.size()) ? "\"#letter" + std::to_string(k) + "\""
                                                    : "null";
    }

    std::string Json() const {
        // Starting with one object lets every later piece begin with a comma.
        std::string objects = GameObject("Spanish");
        for (int i = 0; i < tiles; ++i)
            objects += ", " + TileJson(i);
        for (int i = 0; i < syllableButtons; ++i) {
            const std::string n = std::to_string(i);
            // The size of 100 by 100 matches none of the widths the manager sets, so an untouched
            // button can be recognised. The button's audioVoice points at its own object, which
            // also carries the audio source.
            objects += R"(, { "name": "Syllable)" + n + R"(", "id": "syllable)" + n +
                       R"(", "rect": { "size": [100, 100] }, "components": [
                { "type": "engine::AudioSource" },
                { "type": "Tumbalo::NewClass::Learn::Alphabet::SyllablesButton",
                  "syllableText": "#syllableText)" +
                       n + R"(", "audioVoice": "#syllable)" + n + R"(" } ],
              "children": [ { "name": "SyllableText)" +
                       n + R"(", "id": "syllableText)" + n + R"(", "rect": {},
                "components": [ { "type": "engine::Text" } ] } ] })";
        }
        // The fitter and the layout start disabled, so a test can see DisplayObjects turn them on.
        // The two mode buttons start without a picture, which Look reports as "none".
        objects += R"(,
          { "name": "Row", "id": "row", "rect": {}, "components": [
              { "type": "engine::ContentSizeFitter", "enabled": false },
              { "type": "engine::HorizontalLayoutGroup", "enabled": false } ] },
          { "name": "SyllableRow", "id": "syllableRow", "active": false, "rect": {} },
          { "name": "ButtonWords", "id": "buttonWords", "rect": {}, "components": [
              { "type": "engine::Image" }, { "type": "engine::Button" } ] },
          { "name": "ButtonSyllables", "id": "buttonSyllables", "rect": {}, "components": [
              { "type": "engine::Image" }, { "type": "engine::Button" } ] })";

        std::string fillers, vowels;
        for (std::size_t k = 0; k < letters.size(); ++k) {
            const std::string& letter = letters[k];
            const std::string n = std::to_string(k);
            // The one letter named in withoutFiller gets neither the child object nor the
            // translateMe reference, so choosing it finds no words to load.
            const bool filler = letter != withoutFiller;
            // Spanish comes first and English second. Vowels and X get an empty group list, which
            // makes them the letters without syllables.
            const std::string groups =
                IsVowel(letter) || letter == "X"
                    ? ""
                    : Syllables(letter, "es") + ", " + Syllables(letter, "en");
            objects += R"(, { "name": "Letter_)" + letter + R"(", "id": "letter)" + n +
                       R"(", "rect": {}, "components": [
                { "type": "engine::Image" }, { "type": "engine::Button" },
                { "type": "Tumbalo::NewClass::Learn::ButtonOption", "word": ")" +
                       letter + R"(", "button": "#letter)" + n + R"(", "syllableGroup": [ )" +
                       groups + " ]" + (filler ? R"(, "translateMe": "#filler)" + n + "\"" : "") +
                       " } ]";
            if (filler) {
                // The fillers share one set of tiles, so the tiles show the words of whichever
                // letter was loaded last.
                objects += R"(, "children": [ { "name": "Filler_)" + letter +
                           R"(", "id": "filler)" + n + R"(", "components": [
                    { "type": "Tumbalo::NewClass::TranslateMeSceneObjectDataArray",
                      "sceneObjects": [)" +
                           Refs("tile", tiles) + R"(], "sceneObjectDataArrays": )" +
                           InlineContent(letter, words, words) + " } ] } ]";
                fillers += (fillers.empty() ? "\"#filler" : ", \"#filler") + n + "\"";
            }
            // Closes the letter object with or without a filler; the filler branch has already
            // closed its own child list.
            objects += " }";
            // Collected in alphabet order for the manager's buttonsVowels list.
            if (IsVowel(letter)) vowels += (vowels.empty() ? "" : ", ") + RefTo(letter);
        }
        // The manager's object also carries a probe, so the layout event can be observed as a
        // journal line. References to letters outside the list come out as null, as CH and Ñ do on
        // the vowels screen.
        objects += R"(,
          { "name": "Listener", "components": [
              { "type": "Tumbalo::NewClass::Learn::Alphabet::AlphabetManagerListener" } ] },
          { "name": "Manager", "id": "manager", "components": [
              { "type": "Test::Probe", "tag": "manager" },
              { "type": "Tumbalo::NewClass::Learn::Alphabet::AlphabetManager",
                "unselectedButtons": [)" +
                   Refs("letter", static_cast<int>(letters.size())) + R"(],
                "sceneObjects": [)" +
                   Refs("tile", tiles) + R"(], "syllablesButtons": [)" +
                   Refs("syllable", syllableButtons) + R"(],
                "colorSelected": "#FF0000", "colorUnSelected": "#0000FF",
                "buttonC": )" +
                   RefTo("C") + R"(, "buttonCH": )" + RefTo("CH") + R"(, "buttonL": )" +
                   RefTo("L") + R"(, "buttonLL": )" + RefTo("LL") + R"(, "buttonN": )" +
                   RefTo("N") + R"(, "buttonÑ": )" + RefTo("Ñ") + R"(,
                "buttonsVowels": [)" +
                   vowels +
                   R"(], "menuScrollObjects": "#row", "menuScrollSyllables": "#syllableRow",
                "buttonPressed": "pictures/sol.png", "buttonUnPressed": "pictures/luna.png",
                "buttonWords": "#buttonWords", "buttonSyllables": "#buttonSyllables",
                "contentSizeFitterObjects": "#row", "horizontalLayoutObjects": "#row",
                "isVowelMenu": )" +
                   (vowelMenu ? "true" : "false") + R"(, "isSyllables": )" +
                   (isSyllables ? "true" : "false") + R"(,
                "horizontalLayoutToOriginEvent": [ { "target": "#manager",
                    "component": "Test::Probe", "call": "Say", "args": ["origin"] } ] } ] },
          { "name": "Language", "components": [
              { "type": "Tumbalo::NewClass::LanguageController", "nonPersistentElements": [)" +
                   fillers + "] } ] }";
        return R"({ "objects": [ )" + objects + " ] }";
    }
};

// Holds the loaded world together with the settings it was built from, because the readers below
// need the numbers of tiles and syllable buttons.
class AlphabetManagerTest : public ::testing::Test {
protected:
    void Load(const AlphabetScene& scene) {
        // Kept first, so that the later steps and readers use the counts of this scene and not the
        // defaults.
        this->scene = scene;
        t.LoadScene(scene.Json());
        ASSERT_EQ(t.DiagnosticLines(), Lines{});
        // Lets one frame pass after loading, then empties the journal, so that a test sees only
        // the calls it caused itself.
        t.Step();
        Journal().clear();
    }
    AlphabetManager& Manager() { return *t.Find("Manager").GetComponent<AlphabetManager>(); }
    nc::Learn::Alphabet::AlphabetManagerListener& Listener() {
        return *t.Find("Listener").GetComponent<nc::Learn::Alphabet::AlphabetManagerListener>();
    }
    engine::SceneObject& Letter(const std::string& letter) { return t.Find("Letter_" + letter); }
    // Selects through the listener, as a letter button's binding does, and lets the words in.
    void Choose(const std::string& letter) {
        // Words are not complete at once, so one frame per tile follows the call. A test that
        // calls an operation through Do has to step those frames itself before it reads words.
        ASSERT_TRUE(Call(Listener(), "SelectedOption", {engine::ObjectValue(&Letter(letter))}));
        t.Step(scene.tiles);
    }
    void Do(const char* operation) { ASSERT_TRUE(Call(Listener(), operation)); }
    // Reads the manager's own reference, so a hidden button can still be reported as the selected
    // one.
    std::string Selected() {
        const ButtonOption* b = Manager().selectedButton.Get();
        return b ? b->word : "(none)";
    }
    Color Normal(const std::string& letter) {
        return Letter(letter).GetComponent<engine::Button>()->Colors().normalColor;
    }
    // One entry per tile, whether shown or not: a hidden tile reads "(hidden)" and a tile without
    // a word keeps "old".
    Lines Words() { return TileWords(t, scene.tiles); }
    // The syllable buttons on show: "text widthxheight".
    Lines ShownSyllables() {
        Lines shown;
        for (int i = 0; i < scene.syllableButtons; ++i) {
            engine::SceneObject& b = t.Find("Syllable" + std::to_string(i));
            if (!b.ActiveSelf()) continue;
            const Vector2 size = b.GetRectTransform()->SizeDelta();
            // The width is rounded in tenths of a unit so that float noise cannot change the text:
            // 451.0 by 221 reads "4510x221".
            shown.push_back(
                t.Find("SyllableText" + std::to_string(i)).GetComponent<engine::Text>()->GetText() +
                " " + std::to_string(std::lround(size.x * 10)) + "x" +
                std::to_string(std::lround(size.y)));
        }
        return shown;
    }
    std::string Look(const char* toggle) {
        const engine::Sprite* sprite = t.Find(toggle).GetComponent<engine::Image>()->Sprite();
        return sprite ? sprite->Path() : "none";
    }
    bool SpanishLettersShown() {
        return Letter("CH").ActiveSelf() && Letter("LL").ActiveSelf() && Letter("Ñ").ActiveSelf();
    }
    // Not the opposite of SpanishLettersShown: with only some of the three hidden, both give
    // false, so a partial change fails either check.
    bool SpanishLettersHidden() {
        return !Letter("CH").ActiveSelf() && !Letter("LL").ActiveSelf() &&
               !Letter("Ñ").ActiveSelf();
    }
    void SwitchLanguage(nc::Language language) {
        // The index is set before the change is announced, so that listeners already read the new
        // language. The letter buttons and syllables still wait for RefreshButtons or for the
        // manager to be activated again.
        nc::Game::SetLanguageIndex(language);
        nc::LanguageController::instance->ChangeLanguage();
    }
    int ShownTiles() {
        const Lines words = Words();
        // A tile that still says "old" counts as shown; only "(hidden)" is left out.
        return static_cast<int>(std::count_if(words.begin(), words.end(),
                                              [](const auto& w) { return w != "(hidden)"; }));
    }

    TestWorld t{{FixturesDir() / "game/localization/fixtures"}};
    AlphabetScene scene;
};

// ---- Choosing a letter --------------------------------------------------------------------

TEST_F(AlphabetManagerTest, ALetterLoadsItsWordsAndOnlyItAndThePreviousOneAreRecoloured) {
    Load({});
    Choose("B");
    // Three words for four tiles: the last tile is left as it was authored, neither emptied nor
    // hidden.
    EXPECT_EQ(Words(), (Lines{"B-es-0", "B-es-1", "B-es-2", "old"}));
    Choose("D");
    EXPECT_EQ(Words(), (Lines{"D-es-0", "D-es-1", "D-es-2", "old"}));
    EXPECT_EQ(Normal("D"), kSelected);
    EXPECT_EQ(Normal("B"), kUnselected);
    EXPECT_EQ(Normal("C"), kWhite);  // never chosen, never touched
    // A language change reaches the words through the selected filler, so the previous letter's
    // filler has to be deselected; the two write to the same tiles.
    EXPECT_FALSE(
        t.Find("Filler_B").GetComponent<nc::TranslateMeSceneObjectDataArray>()->Selected());
    EXPECT_TRUE(t.Find("Filler_D").GetComponent<nc::TranslateMeSceneObjectDataArray>()->Selected());
    EXPECT_EQ(WarningsOf(t, "AlphabetManager"), Lines{});
}

TEST_F(AlphabetManagerTest, ALetterWithoutWordsIsStillSelectedAndTheGapIsReported) {
    AlphabetScene s;
    s.withoutFiller = "K";
    Load(s);
    Choose("B");
    Choose("K");
    EXPECT_EQ(Selected(), "K");
    // With nothing to load for K, the tiles keep the words of B while the selection moves on.
    EXPECT_EQ(Words()[0], "B-es-0");
    const Lines warnings = WarningsOf(t, "AlphabetManager");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("'K' has none"), std::string::npos);
}

// ---- The language refresh: CH, LL and Ñ ---------------------------------------------------

struct SpanishOnlyCase {
    const char* letter;
    // The plain letter that takes over the selection when the Spanish one is hidden.
    const char* english;
};

class EnglishRefresh : public AlphabetManagerTest,
                       public ::testing::WithParamInterface<SpanishOnlyCase> {};

// For CH the selection goes to C and the words to "C-en-0". Back in Spanish, CH is shown again but
// C stays selected, now with "C-es-0": the move is not undone.
TEST_P(EnglishRefresh, MovesTheSpanishOnlyLetterAndASpanishRefreshKeepsTheMove) {
    Load({});
    const std::string letter = GetParam().letter, english = GetParam().english;
    Choose(letter);
    SwitchLanguage(nc::Language::English);
    Do("RefreshButtons");
    t.Step(scene.tiles);
    EXPECT_EQ(Selected(), english);
    EXPECT_TRUE(SpanishLettersHidden());
    EXPECT_EQ(Normal(english), kSelected);
    // The letter left behind is recoloured although it is hidden, so it does not come back in the
    // selected colour.
    EXPECT_EQ(Normal(letter), kUnselected);
    EXPECT_EQ(Words()[0], english + "-en-0");

    SwitchLanguage(nc::Language::Spanish);
    Do("RefreshButtons");
    t.Step(scene.tiles);
    EXPECT_TRUE(SpanishLettersShown());
    EXPECT_EQ(Selected(), english);
    EXPECT_EQ(Words()[0], english + "-es-0");
}

INSTANTIATE_TEST_SUITE_P(AlphabetManager, EnglishRefresh,
                         ::testing::Values(SpanishOnlyCase{"CH", "C"}, SpanishOnlyCase{"LL", "L"},
                                           SpanishOnlyCase{"Ñ", "N"}),
                         [](const auto& info) {
                             const std::string l = info.param.letter;
                             // GoogleTest accepts only ASCII letters, digits and underscores in
                             // parameter names, so Ñ needs a spelled name.
                             return l == "Ñ" ? std::string("Enye") : l;
                         });

TEST_F(AlphabetManagerTest, SyllablesFollowTheLanguageOnlyAtTheNextRefresh) {
    Load({});
    // Syllables mode goes on before the choice, so that choosing B fills the syllable buttons
    // straight away.
    Do("SyllablesOption");
    Choose("B");
    EXPECT_EQ(ShownSyllables()[0], "ba-es 4510x221");
    SwitchLanguage(nc::Language::English);
    t.Step(scene.tiles);
    EXPECT_EQ(Words()[0], "B-en-0");  // the words follow at once, through the filler
    // Stepping frames is not enough: the syllable texts stay Spanish until RefreshButtons runs,
    // while the word tiles have already changed.
    EXPECT_EQ(ShownSyllables()[0], "ba-es 4510x221");
    Do("RefreshButtons");
    EXPECT_EQ(ShownSyllables()[0], "ba-en 4510x221");
    EXPECT_EQ(Manager().languageIndex, nc::Language::English);
}

TEST_F(AlphabetManagerTest, AWordsRefreshWritesTheLetterToTheDebugLog) {
    Load({});
    Choose("G");
    Do("RefreshButtons");
    const Lines lines = t.LogLines();
    // Exactly one line, so the refresh writes it and the earlier Choose does not.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Boton presionado G"), 1);
}

// ---- Syllables mode -----------------------------------------------------------------------

struct VowelCase {
    const char* vowel;
    // The letter selected after the switch; for U it is U itself, which stays selected although
    // its button is hidden.
    const char* moved;
};

class SyllablesMode : public AlphabetManagerTest,
                      public ::testing::WithParamInterface<VowelCase> {};

TEST_P(SyllablesMode, MovesASelectedVowelToTheConsonantAfterItAndHidesTheVowels) {
    Load({});
    Choose(GetParam().vowel);
    Do("SyllablesOption");
    t.Step(scene.tiles);
    const std::string moved = GetParam().moved;
    EXPECT_EQ(Selected(), moved);
    for (const char* vowel : {"A", "E", "I", "O", "U"})
        EXPECT_FALSE(Letter(vowel).ActiveSelf()) << vowel;
    EXPECT_FALSE(t.Find("Row").ActiveSelf());
    EXPECT_TRUE(t.Find("SyllableRow").ActiveSelf());
    EXPECT_EQ(Look("ButtonSyllables"), "pictures/sol.png");
    EXPECT_EQ(Look("ButtonWords"), "pictures/luna.png");
    if (moved == "U") {
        EXPECT_EQ(ShownSyllables(), Lines{});
    } else {
        // Guards the index on the next line, which needs at least one shown button.
        ASSERT_EQ(ShownSyllables().size(), 5u);
        EXPECT_EQ(ShownSyllables()[0], Lower(moved) + "a-es 4510x221");
    }
    // The tiles must follow the moved selection, not the vowel that was first chosen.
    EXPECT_EQ(Words()[0], moved + "-es-0");

    // Back to words: the vowels come back, the selection stays.
    Do("WordsOption");
    EXPECT_TRUE(Letter("A").ActiveSelf());
    EXPECT_TRUE(t.Find("Row").ActiveSelf());
    EXPECT_FALSE(t.Find("SyllableRow").ActiveSelf());
    EXPECT_EQ(Look("ButtonWords"), "pictures/sol.png");
    // The vowel is not restored: after A became B, going back to words keeps B.
    EXPECT_EQ(Selected(), moved);
}

INSTANTIATE_TEST_SUITE_P(AlphabetManager, SyllablesMode,
                         ::testing::Values(VowelCase{"A", "B"}, VowelCase{"E", "F"},
                                           VowelCase{"I", "J"}, VowelCase{"O", "P"},
                                           VowelCase{"U", "U"}),
                         [](const auto& info) { return std::string(info.param.vowel); });

struct WidthCase {
    const char* letter;
    int tenths;  // width in tenths of a layout unit
    // How many syllable buttons stay active; the rest are hidden but still take the letter's
    // width.
    std::size_t shown;
};

class SyllableWidths : public AlphabetManagerTest,
                       public ::testing::WithParamInterface<WidthCase> {};

// Widths depend on the letter: 451.0 for B, 504.0 for M and 572.8 for Q and CH. Q has two
// syllables, so only two of the five buttons are on show.
TEST_P(SyllableWidths, EverySyllableButtonTakesTheLettersWidth) {
    Load({});
    Do("SyllablesOption");
    Choose(GetParam().letter);
    const Lines shown = ShownSyllables();
    ASSERT_EQ(shown.size(), GetParam().shown);
    // The leading blank and the "x221" pin the whole number, so a longer width that merely
    // contains these digits cannot match.
    for (const std::string& s : shown)
        EXPECT_NE(s.find(" " + std::to_string(GetParam().tenths) + "x221"), std::string::npos) << s;
    // The hidden ones are sized too.
    for (int i = 0; i < scene.syllableButtons; ++i) {
        const Vector2 size = t.Find("Syllable" + std::to_string(i)).GetRectTransform()->SizeDelta();
        // Compared with a tolerance because 572.8 has no exact float value.
        EXPECT_NEAR(size.x * 10, GetParam().tenths, 0.01) << i;
        EXPECT_EQ(size.y, 221);
    }
}

INSTANTIATE_TEST_SUITE_P(AlphabetManager, SyllableWidths,
                         ::testing::Values(WidthCase{"M", 5040, 5}, WidthCase{"Q", 5728, 2},
                                           WidthCase{"CH", 5728, 5}, WidthCase{"B", 4510, 5},
                                           // A letter without syllables shows none.
                                           WidthCase{"X", 4510, 0}),
                         [](const auto& info) { return std::string(info.param.letter); });

TEST_F(AlphabetManagerTest, MoreSyllablesThanButtonsShowsTheFirstOnesAndSaysSo) {
    AlphabetScene s;
    // B has five syllables, so "bo" and "bu" find no button; the first three keep their order and
    // one warning names both counts.
    s.syllableButtons = 3;
    Load(s);
    Do("SyllablesOption");
    Choose("B");
    EXPECT_EQ(ShownSyllables(), (Lines{"ba-es 4510x221", "be-es 4510x221", "bi-es 4510x221"}));
    const Lines warnings = WarningsOf(t, "AlphabetManager");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("'B' has 5 syllables but there are only 3 syllable buttons"),
              std::string::npos);
}

TEST_F(AlphabetManagerTest, AVowelWithoutItsConsonantPositionStaysAndIsReported) {
    AlphabetScene s;
    // E moves to index 6, F's place in the full alphabet, but this list ends at index 4. The
    // selection must stay on E and the warning give the wanted index and the list's length.
    s.letters = {"A", "B", "C", "D", "E"};  // position 6 is missing
    Load(s);
    Choose("E");
    Do("SyllablesOption");
    EXPECT_EQ(Selected(), "E");
    const Lines warnings = WarningsOf(t, "AlphabetManager");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("moves 'E' to unselectedButtons[6], but the list holds 5"),
              std::string::npos);
}

TEST_F(AlphabetManagerTest, ASyllablePressSaysItsSyllable) {
    Load({});
    Do("SyllablesOption");
    Choose("B");
    // Index 1 is the second syllable, "be-es". The press goes to the button component itself, not
    // through the listener.
    auto& button = *t.Find("Syllable1").GetComponent<SyllablesButton>();
    ASSERT_TRUE(Call(button, "PlaySound"));
    const engine::AudioSource& voice = *t.Find("Syllable1").GetComponent<engine::AudioSource>();
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_EQ(voice.Clip()->Path(), "voice/es/sol.wav");
}

// ---- Showing the word tiles ---------------------------------------------------------------

TEST_F(AlphabetManagerTest, WordTilesAppearOnePerFrameAfterATenthOfASecond) {
    Load({});
    Choose("B");
    Do("DisplayObjects");
    auto& fitter = *t.Find("Row").GetComponent<engine::ContentSizeFitter>();
    auto& layout = *t.Find("Row").GetComponent<engine::HorizontalLayoutGroup>();
    // DisplayObjects hides the tiles in the call itself; showing them again takes later frames.
    EXPECT_EQ(ShownTiles(), 0);
    EXPECT_TRUE(fitter.Enabled());
    EXPECT_TRUE(layout.Enabled());
    // The size is the number of words, not of tiles, so the fourth tile stays hidden and the count
    // below ends at 3.
    EXPECT_EQ(Manager().size, 3);
    std::vector<int> shown;
    for (int frame = 0; frame < 9; ++frame) {
        t.Step();
        shown.push_back(ShownTiles());
    }
    // Resumed after 0.1 s (six frames): tile 0, and tile 1 at the end of that frame; then one
    // tile per frame, and the layout is switched off at the end of the next.
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 0, 0, 0, 2, 3, 3, 3}));
    EXPECT_FALSE(fitter.Enabled());
    EXPECT_FALSE(layout.Enabled());
}

TEST_F(AlphabetManagerTest, DisplayingAgainRestartsFromTheFirstTile) {
    Load({});
    Choose("B");
    Do("DisplayObjects");
    // 0.12 s is about seven frames, just past the six-frame wait, so tiles are on show when the
    // second call comes.
    t.Advance(0.12);
    ASSERT_GT(ShownTiles(), 0);
    Do("DisplayObjects");
    EXPECT_EQ(ShownTiles(), 0);
    // Three frames into the new wait nothing may appear. The next 0.1 s adds six more, past the
    // seventh frame, in which the third tile is shown.
    t.Advance(0.05);
    EXPECT_EQ(ShownTiles(), 0);
    t.Advance(0.1);
    EXPECT_EQ(ShownTiles(), 3);
}

TEST_F(AlphabetManagerTest, DisplayOnAnInactiveManagerDoesNothing) {
    Load({});
    Choose("B");
    t.Find("Manager").SetActive(false);
    Do("DisplayObjects");
    // Twelve frames, twice the wait, so a display that had started would have changed the count by
    // now.
    t.Advance(0.2);
    EXPECT_EQ(ShownTiles(), scene.tiles);  // as authored: nothing hidden, nothing shown
}

// ---- Leaving and coming back; the vowels screen -------------------------------------------

TEST_F(AlphabetManagerTest, ComingBackSelectsTheLetterAgainInTheModeItWasIn) {
    Load({});
    Do("SyllablesOption");
    Choose("B");
    // Deactivating the manager deselects the filler but keeps the selected button, which is what
    // lets the next activation choose B again.
    t.Find("Manager").SetActive(false);
    EXPECT_FALSE(
        t.Find("Filler_B").GetComponent<nc::TranslateMeSceneObjectDataArray>()->Selected());
    EXPECT_EQ(Selected(), "B");
    // Shown again by hand while away: the next visit hides them once more.
    Letter("A").SetActive(true);
    // The language changes while the manager is inactive; activating it must bring letters, words
    // and syllables up to date without a RefreshButtons call.
    SwitchLanguage(nc::Language::English);
    t.Find("Manager").SetActive(true);
    t.Step(scene.tiles);
    EXPECT_TRUE(t.Find("Filler_B").GetComponent<nc::TranslateMeSceneObjectDataArray>()->Selected());
    EXPECT_FALSE(Letter("A").ActiveSelf());
    EXPECT_TRUE(SpanishLettersHidden());
    EXPECT_EQ(Words()[0], "B-en-0");
    EXPECT_EQ(ShownSyllables()[0], "ba-en 4510x221");
}

TEST_F(AlphabetManagerTest, TheVowelsScreenHasNoSyllablesAndNoModes) {
    AlphabetScene s;
    // With vowels alone, the references to C, CH, L, LL, N and Ñ are null, and this must not cause
    // a warning.
    s.letters = {"A", "E", "I", "O", "U"};
    s.vowelMenu = true;
    s.isSyllables = true;  // ignored on the vowels screen
    Load(s);
    EXPECT_EQ(Look("ButtonWords"), "none");
    EXPECT_FALSE(t.Find("SyllableRow").ActiveSelf());
    Choose("E");
    EXPECT_EQ(Words()[0], "E-es-0");
    // The syllable buttons are neither sized nor hidden.
    EXPECT_TRUE(t.Find("Syllable0").ActiveSelf());
    // Still the authored 100 by 100, so no letter width was applied.
    EXPECT_EQ(t.Find("Syllable0").GetRectTransform()->SizeDelta(), Vector2(100, 100));
    EXPECT_EQ(WarningsOf(t, "AlphabetManager"), Lines{});
}

TEST_F(AlphabetManagerTest, TheListenerReachesTheManagerThatHandedItselfIn) {
    Load({});
    auto& listener = Listener();
    // The scene text gives the listener no manager reference, so this one was set at run time.
    EXPECT_EQ(listener.alphabetManager.Get(), &Manager());
    Do("CallHorizontalLayoutToOrigin");
    // The journal was emptied by Load, so the single line proves that the call went from the
    // listener through the manager's event to the probe.
    EXPECT_EQ(Said(), Lines{"manager.Say(origin)"});
    // Clears the link by hand. Calls on the listener must still succeed but have no effect, until
    // SearchContext finds the manager again.
    listener.alphabetManager = nullptr;
    Choose("B");  // no manager: nothing
    EXPECT_EQ(Selected(), "(none)");
    ASSERT_TRUE(Call(listener, "SearchContext"));
    EXPECT_EQ(listener.alphabetManager.Get(), &Manager());
}

}  // namespace
}  // namespace test
