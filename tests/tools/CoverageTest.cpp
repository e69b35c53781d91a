/*
 * Breaks a small, complete catalog in one way at a time and checks that the problem is reported
 * with its file and field. Most cases edit the in-memory catalog through Check, which writes it
 * out, loads it and runs the coverage check. The raw cases instead overwrite one written file with
 * text and stop after loading, since they are about what the reader makes of bad numbers and
 * bytes. Expected messages contain positions such as things[3], so they depend on the order of
 * entries in SmallCatalog.
 */
#include <functional>

#include <gtest/gtest.h>

#include "Catalog.h"
#include "Coverage.h"
#include "SmallCatalog.h"

namespace tumbalo::baker {
namespace {

using testing::json;
using testing::SmallCatalog;

// Loads and checks a catalog after `breakIt` changed it; returns every problem found.
Diagnostics Check(const std::function<void(SmallCatalog&, const std::filesystem::path&)>& breakIt) {
    SmallCatalog small;
    const auto root = testing::NewTempDir("coverage");
    // Runs before the catalog is written, so it can edit the entries and also place files under
    // the root, such as replacements in assets/.
    breakIt(small, root);
    const Sources src = small.Write(root);
    Diagnostics diag;
    const Catalog cat = LoadCatalog(src.catalogDir, diag);
    // Coverage is checked only on a catalog that loaded without problems. A case with a loading
    // error therefore never shows coverage messages as well.
    if (diag.Empty()) CheckCoverage(cat, src, diag);
    std::filesystem::remove_all(root);
    return diag;
}

// Returns a reference into the catalog, so assigning through it changes what gets written. The
// reference must not be kept past a change to the list.
json& ThingById(SmallCatalog& c, const std::string& id) {
    for (json& t : c.things)
        if (t["id"] == id) return t;
    // A mistyped id in a test stops it here instead of leaving the catalog unbroken.
    throw std::logic_error("no thing " + id);
}

// Removes the first match and returns at once, because erasing invalidates the iterator. Unlike
// ThingById, an unknown id is passed over silently.
void RemoveThing(SmallCatalog& c, const std::string& id) {
    for (auto it = c.things.begin(); it != c.things.end(); ++it)
        if ((*it)["id"] == id) {
            c.things.erase(it);
            return;
        }
}

// The baseline for the rest: the unchanged catalog must give no problems, or a message in a broken
// case could not be put down to its change.
TEST(Coverage, TheSmallCatalogIsComplete) {
    const Diagnostics diag = Check([](SmallCatalog&, const std::filesystem::path&) {});
    EXPECT_TRUE(diag.Empty()) << ::testing::PrintToString(diag.Errors());
}

struct BrokenCase {
    const char* name;
    std::function<void(SmallCatalog&, const std::filesystem::path&)> breakIt;
    const char* expected;  // part of the message the check must give
};

// GoogleTest finds this by argument lookup and prints the case name; without it a failure would
// show the struct's raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

class CoverageBroken : public ::testing::TestWithParam<BrokenCase> {};

// Looks for a part of a message, so further problems caused by the same change do not fail the
// case.
TEST_P(CoverageBroken, NamesWhatIsWrong) {
    const Diagnostics diag = Check(GetParam().breakIt);
    EXPECT_TRUE(diag.Contains(GetParam().expected))
        << "expected: " << GetParam().expected
        << "\ngot: " << ::testing::PrintToString(diag.Errors());
}

// Each row makes one change and names the message it must cause. The small catalog sits close to
// its minimums, so one edit is enough: turning the English of "ancla" into "hook" takes a word
// from group 'A', leaving 1 where 2 are needed. Likewise the Spanish count words go from 2 to 3
// while the English stay at 2. Adding an entry to SmallCatalog can lift a group above its limit
// and make a row fail.
const BrokenCase kBroken[] = {
    // Too few things.
    {"VowelGroupTooSmall", [](SmallCatalog& c, auto&) { ThingById(c, "ancla")["en"] = "hook"; },
     "vowels: English group 'A' has 1 thing, needs 2"},
    {"LetterGroupTooSmall", [](SmallCatalog& c, auto&) { RemoveThing(c, "choclo"); },
     "alphabet: Spanish group 'CH' has 1 thing, needs 2"},
    {"TooFewAnimalsOfAHabitat",
     [](SmallCatalog& c, auto&) { ThingById(c, "perro")["habitat"] = "farm"; },
     "animals: domestic: has 0 animals, needs at least 1"},
    {"ColourWithTooFewThings",
     [](SmallCatalog& c, auto&) { ThingById(c, "ancla").erase("colour"); },
     "colours: 'rojo': has 1 thing, needs at least 2"},
    {"WrongNumberOfNumbers", [](SmallCatalog& c, auto&) { c.requirements["numbers"] = 9; },
     "numbers: has 1 number, needs 9"},
    {"PuzzleGroupTooSmall",
     [](SmallCatalog& c, auto&) {
         // Lowers the words asked for per letter to 1 while the puzzle still needs 2, so the
         // shortage looked for is the puzzle's own.
         c.requirements["wordsPerLetter"] = 1;
         RemoveThing(c, "ancla");
     },
     "puzzle: group 'A' has 1 picture in both languages, needs 2"},

    // A missing picture or clip.
    {"WordWithoutEnglish", [](SmallCatalog& c, auto&) { ThingById(c, "bici")["en"] = ""; },
     "things[3] 'bici'.en: no English word, so no English voice clip"},
    {"PictureNotInTheEmojiSet",
     [](SmallCatalog& c, auto&) { ThingById(c, "barco")["picture"] = "1f6a2"; },
     "things[2] 'barco'.picture: no picture: emoji '1f6a2'"},
    {"DrawingFileMissing",
     [](SmallCatalog& c, auto&) { ThingById(c, "barco")["picture"] = "draw:barco"; },
     "no drawing drawings/barco.svg"},
    {"NumeralBeyondAnInt",
     [](SmallCatalog& c, auto&) { ThingById(c, "uno")["picture"] = "numeral:99999999999"; },
     "things[10] 'uno'.picture: needs a number from 0 to 9999 after ':'"},
    {"SceneryLayerFileMissing",
     [](SmallCatalog& c, auto&) {
         // Appended after the catalog's single ui entry, which is why the message says ui[1]. The
         // file is looked up below scenery/, so "hills/far.svg" is reported as
         // scenery/hills/far.svg.
         c.ui["ui"].push_back({{"name", "hills"},
                               {"kind", "scenery"},
                               {"file", "hills/far.svg"},
                               {"size", {64, 32}}});
     },
     "ui.json: ui[1] 'hills'.file: no drawing scenery/hills/far.svg"},
    {"InstrumentWithoutSound", [](SmallCatalog& c, auto&) { ThingById(c, "piano").erase("sound"); },
     "things[9] 'piano'.sound: an instrument needs its sound"},
    {"EmptySyllable", [](SmallCatalog& c, auto&) { c.syllables["es"]["B"][1] = ""; },
     "syllables.json: es.B[1]: empty, so it has no text or no voice clip"},
    {"TitleWithoutEnglish",
     [](SmallCatalog& c, auto&) { c.texts["titles"]["guessSound"].erase("en"); },
     "texts.json: titles.guessSound.en: missing"},
    {"QuestionWithoutPlaceholder",
     [](SmallCatalog& c, auto&) { c.texts["practice"]["music"]["es"]["text"] = "Elige"; },
     "practice.music.es.text: has no {} where the answer goes"},
    {"EmptyCountWord", [](SmallCatalog& c, auto&) { c.texts["countWords"]["en"][1] = ""; },
     "countWords.en[1]: empty, so it has no voice clip"},

    // Parallel orders.
    {"CountWordsOutOfStep",
     [](SmallCatalog& c, auto&) { c.texts["countWords"]["es"].push_back("tres"); },
     "count words: Spanish has 3, English has 2; the two lists must match entry for entry"},
    {"ClassicSizesOutOfStep",
     [](SmallCatalog& c, auto&) { c.texts["classic"]["sizes"]["en"].erase(1); },
     "classic sizes: Spanish has 2, English 1"},
    {"GateInstructionsMissingInOneLanguage",
     [](SmallCatalog& c, auto&) { c.texts["parental"]["instructions"]["en"] = json::array(); },
     "parental gate: English instructions: has 0 instructions, needs 1"},

    // Ids that do not exist.
    {"UnknownColour", [](SmallCatalog& c, auto&) { ThingById(c, "chile")["colour"] = "azul"; },
     "things[4] 'chile'.colour: no colour 'azul' in colours.json"},
    {"UnknownCall", [](SmallCatalog& c, auto&) { ThingById(c, "vaca")["call"] = "roar"; },
     "things[6] 'vaca'.call: no call 'roar' in calls.json"},
    {"UnknownShapeInTheOlderQuiz",
     [](SmallCatalog& c, auto&) { c.texts["classic"]["shapes"].push_back("estrella"); },
     "classic.shapes: no shape 'estrella'"},
    {"RegionOfUnknownColour",
     [](SmallCatalog& c, auto&) { c.colouring["drawings"][0]["regions"][0]["colour"] = "oro"; },
     "no colour 'oro' in colours.json"},
    {"ExtraLetterNotInTheAlphabet",
     [](SmallCatalog& c, auto&) {
         // The nested braces build the object {"en": ["X"]}: a pair led by a string becomes a key
         // and its value, and the inner braces a list.
         ThingById(c, "bici")["letters"] = json{{"en", {"X"}}};
     },
     "no letter 'X' in the English alphabet"},
    {"DuplicateId", [](SmallCatalog& c, auto&) { ThingById(c, "bici")["id"] = "barco"; },
     "'barco'.id: used twice"},

    {"EffectWithNothingToPlay", [](SmallCatalog& c, auto&) { c.effects["beep"] = json::object(); },
     "effects.json: beep: needs a \"phrase\" or a \"synth\""},
    {"EffectNameNotAFileName",
     [](SmallCatalog& c, auto&) { c.effects["Big Bang"] = c.effects["click"]; },
     "effects.json: Big Bang: must be lower-case ASCII"},

    // Files that cannot be read.
    {"FileShapedWrong",
     [](SmallCatalog& c, auto&) {
         // A list of numbers where the file should hold an object, so the complaint is about the
         // file as a whole and not one field.
         c.colours = json::array({1, 2});
     },
     "colours.json: not shaped as expected"},
    {"FieldOfTheWrongType", [](SmallCatalog& c, auto&) { c.things[1]["es"] = 7; },
     "things[1] 'ancla'.es: must be a string"},
    {"ThingsNotAList", [](SmallCatalog& c, auto&) { c.things = json::object(); },
     "catalog.json: things: missing, or not a list"},
};

// The case name becomes the last part of the test name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Catalog, CoverageBroken, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

// Three unrelated mistakes in one catalog. Check skips coverage once loading has found something,
// so all three have to come out of the same stage to be seen together here.
TEST(Coverage, ReportsEveryProblemOfARunWithItsFileAndField) {
    const Diagnostics diag = Check([](SmallCatalog& c, auto&) {
        ThingById(c, "chile")["colour"] = "azul";
        ThingById(c, "piano").erase("sound");
        ThingById(c, "leon")["habitat"] = "jungle";
    });
    EXPECT_TRUE(diag.Contains("'chile'.colour"));
    EXPECT_TRUE(diag.Contains("'piano'.sound"));
    EXPECT_TRUE(diag.Contains("things[8] 'leon'.habitat: must be farm, domestic or wild"));
}

TEST(Coverage, AFileInAssetsStandsInForWhatCannotBeBaked) {
    // A recording or a drawn picture under the baked path fills the gap.
    const Diagnostics diag = Check([](SmallCatalog& c, const std::filesystem::path& root) {
        // The same missing emoji as in PictureNotInTheEmojiSet, which is a problem there because
        // no file stands in for it.
        ThingById(c, "barco")["picture"] = "1f6a2";
        ThingById(c, "piano").erase("sound");
        // The path below assets/ mirrors the one in the pack. The text is no real picture, and the
        // check still has to accept it, so it goes by the file being there.
        testing::WriteText(root / "assets" / "pictures" / "barco.png", "drawn by hand");
        testing::WriteText(root / "assets" / "sounds" / "piano.ogg", "recorded");
    });
    EXPECT_TRUE(diag.Empty()) << ::testing::PrintToString(diag.Errors());
}

// One file of the catalog as raw text: numbers no double holds, whole numbers beyond their range
// and bytes beyond ASCII where a colour goes are each one line naming the file and field.
struct RawCase {
    const char* name;
    const char* file;
    // Replaces the whole file, not just one field of it.
    const char* text;
    const char* expected;
};

void PrintTo(const RawCase& c, std::ostream* os) {
    *os << c.name;
}

class CoverageRaw : public ::testing::TestWithParam<RawCase> {};

TEST_P(CoverageRaw, NamesTheFileAndGoesOn) {
    SmallCatalog small;
    const auto root = testing::NewTempDir("coverage-raw");
    const Sources src = small.Write(root);
    // Has to follow Write, which puts the catalog files in place; in the other order the good file
    // would replace this one.
    testing::WriteText(src.catalogDir / GetParam().file, GetParam().text);
    Diagnostics diag;
    const Catalog cat = LoadCatalog(src.catalogDir, diag);
    // Compares the complete list, so a second message about the same fault, or one from another
    // file, fails the case too.
    EXPECT_EQ(diag.Errors(), std::vector<std::string>{GetParam().expected});
    EXPECT_FALSE(cat.things.empty());  // the other files were read
    std::filesystem::remove_all(root);
}

const RawCase kRaw[] = {
    {"NumberBeyondADouble", "colours.json",
     R"({ "colours": [ { "id": "rojo", "es": "rojo", "en": "red", "rgb": "#E53935", "w": 1e400 } ] })",
     "colours.json: a number out of range at line 1, column 82: 1e400 does not fit in a double"},
    {"FourHundredDigits", "requirements.json",
     "{ \"numbers\":\n 1"
     "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "0000000000000000000000000000 }",
     "requirements.json: a number out of range at line 2, column 2: 100000000000000000000000... "
     "(401 characters) does not fit in a double"},
    {"CountBeyondAnInt", "requirements.json", R"({ "numbers": 1e23 })",
     "requirements.json: numbers: must be a whole number from 0 to 2147483647"},
    {"NegativeCount", "requirements.json", R"({ "animals": -3 })",
     "requirements.json: animals: must be a whole number from 0 to 2147483647"},
    {"PictureSizeBeyondAnInt", "ui.json",
     R"({ "ui": [ { "name": "button_red", "kind": "button", "size": [1e87, 60] } ] })",
     "ui.json: ui[0].size: must be a whole number from 0 to 2147483647"},
    {"NoteBeyondMidi", "effects.json", R"({ "click": { "phrase": { "drums": [76, 1e30] } } })",
     "effects.json: click.phrase.drums: must be a whole number from 0 to 127"},
    {"ColourBytesBeyondAscii", "colours.json",
     "{ \"colours\": [ { \"id\": \"rojo\", \"es\": \"rojo\", \"en\": \"red\", \"rgb\": "
     "\"#E53\xC3\xA9\x39\" } ] }",
     "colours.json: colours[0].rgb: must be #RRGGBB, not '#E53\xC3\xA9\x39'"},
};

INSTANTIATE_TEST_SUITE_P(Catalog, CoverageRaw, ::testing::ValuesIn(kRaw),
                         [](const auto& info) { return std::string(info.param.name); });

// Kept apart from the table because it checks for part of the message and leaves the rest of the
// parser's wording open.
TEST(Coverage, UnreadableJsonNamesTheFile) {
    SmallCatalog small;
    const auto root = testing::NewTempDir("coverage");
    const Sources src = small.Write(root);
    // Cut off after 15 characters with the list still open, so the error falls at column 16, just
    // past the end.
    testing::WriteText(src.catalogDir / "colours.json", "{ \"colours\": [ ");
    Diagnostics diag;
    // The returned catalog is dropped, since only the diagnostics matter here.
    LoadCatalog(src.catalogDir, diag);
    EXPECT_TRUE(diag.Contains("colours.json: malformed JSON at line 1, column 16"))
        << ::testing::PrintToString(diag.Errors());
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace tumbalo::baker
