/*
 * Deals quiz questions and checks the result against hand-written tables of what the tiles and the
 * title may show. The first two suites deal the same kind and language once per seed on one loaded
 * scene, so each deal has to replace what the one before it left. One walks the title side of a
 * table row and the other the tile side, while a further test gathers the pictures that size
 * questions use. The last suite deals once from good data, damages one array of the live game,
 * deals again and expects the screen unchanged and a single problem line.
 */
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AudioClip.h"
#include "engine/base/Random.h"
#include "engine/scene/RectTransform.h"
#include "tests/game/legacy/QuizFixture.h"

namespace test {
namespace {

using Kind = oc::MiniGames;
using Lang = oc::Language;

// What a tile with a given label shows and says.
struct TileData {
    // A set because a label can stand for several pictures: "rojo" is met by either the strawberry
    // or the apple file. The tile must show one of them, whichever was drawn.
    std::set<std::string> pictures;
    // The path of the clip the tile says, not the text it shows; the shown text is the map key
    // that leads to this entry.
    std::string word;
    // Expected on all three axes of the tile's picture pivot. Only the size rows set it, so for
    // the other kinds the default asks for an unscaled picture.
    float scale = 1.0f;
};

// One kind in one language, as the fixture authors it: every label a tile may show, and for
// the labels the right tile may show, the title that asks for it.
struct KindCase {
    // Becomes the last part of the test's name, so it must be unique within the table and hold
    // only letters, digits and underscores, as googletest requires.
    const char* name;
    Kind kind;
    Lang language;
    // Keyed by the label exactly as the tile shows it, accents and capitals included. It may hold
    // more labels than titles does: "mediano" is here, but no title asks for it.
    std::map<std::string, TileData> tiles;
    // Checked in both directions: a right tile whose label is not a key fails, and so does a key
    // that no seed ever asks for. A label listed here therefore has to be reachable by the draw.
    std::map<std::string, std::string> titles;
};

// googletest finds this overload by the argument's type and prints the row's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const KindCase& c, std::ostream* out) {
    *out << c.name;
}

// The pictures a size question may show: the Spanish vowel lists and the colour lists.
const std::set<std::string> kSizePictures = {
    "pictures/abeja.png",    "pictures/arbol.png", "pictures/elefante.png",
    "pictures/erizo.png",    "pictures/iglu.png",  "pictures/isla.png",
    "pictures/oso.png",      "pictures/uvas.png",  "pictures/fresa.png",
    "pictures/manzana.png",  "pictures/pez.png",   "pictures/ballena.png",
    "pictures/sol.png",      "pictures/rana.png",  "pictures/hoja.png",
    "pictures/zanahoria.png"};

// clang-format off
const KindCase kKinds[] = {
    {"VowelsInSpanish", Kind::Vowels, Lang::Spanish,
     {{"abeja", {{"pictures/abeja.png"}, "voice/es/abeja.wav"}},
      {"arbol", {{"pictures/arbol.png"}, "voice/es/arbol.wav"}},
      {"elefante", {{"pictures/elefante.png"}, "voice/es/elefante.wav"}},
      {"erizo", {{"pictures/erizo.png"}, "voice/es/erizo.wav"}},
      {"iglu", {{"pictures/iglu.png"}, "voice/es/iglu.wav"}},
      {"isla", {{"pictures/isla.png"}, "voice/es/isla.wav"}}},
     {{"abeja", "Elige el objeto que empieza \n con la vocal <#c80c5c><size= 90>A</color></size>:"},
      {"arbol", "Elige el objeto que empieza \n con la vocal <#c80c5c><size= 90>A</color></size>:"},
      {"elefante", "Elige el objeto que empieza \n con la vocal <#c80c5c><size= 90>E</color></size>:"},
      {"erizo", "Elige el objeto que empieza \n con la vocal <#c80c5c><size= 90>E</color></size>:"},
      {"iglu", "Elige el objeto que empieza \n con la vocal <#c80c5c><size= 90>I</color></size>:"},
      {"isla", "Elige el objeto que empieza \n con la vocal <#c80c5c><size= 90>I</color></size>:"}}},
    {"VowelsInEnglish", Kind::Vowels, Lang::English,
     {{"ant", {{"pictures/hormiga.png"}, "voice/en/hormiga.wav"}},
      {"apple", {{"pictures/manzana.png"}, "voice/en/manzana.wav"}},
      {"egg", {{"pictures/huevo.png"}, "voice/en/huevo.wav"}},
      {"eagle", {{"pictures/aguila.png"}, "voice/en/aguila.wav"}},
      {"ice cream", {{"pictures/helado.png"}, "voice/en/helado.wav"}},
      {"island", {{"pictures/isla.png"}, "voice/en/isla.wav"}}},
     {{"ant", "Choose the object \n that starts with <#c80c5c><size= 90>A</color></size>:"},
      {"apple", "Choose the object \n that starts with <#c80c5c><size= 90>A</color></size>:"},
      {"egg", "Choose the object \n that starts with <#c80c5c><size= 90>E</color></size>:"},
      {"eagle", "Choose the object \n that starts with <#c80c5c><size= 90>E</color></size>:"},
      {"ice cream", "Choose the object \n that starts with <#c80c5c><size= 90>I</color></size>:"},
      {"island", "Choose the object \n that starts with <#c80c5c><size= 90>I</color></size>:"}}},
    {"NumbersInSpanish", Kind::Numbers, Lang::Spanish,
     {{"uno", {{"pictures/uno.png"}, "voice/es/uno.wav"}},
      {"dos", {{"pictures/dos.png"}, "voice/es/dos.wav"}},
      {"tres", {{"pictures/tres.png"}, "voice/es/tres.wav"}},
      {"cuatro", {{"pictures/cuatro.png"}, "voice/es/cuatro.wav"}}},
     {{"uno", "Elige el número  <#c80c5c><size= 90>1"},
      {"dos", "Elige el número  <#c80c5c><size= 90>2"},
      {"tres", "Elige el número  <#c80c5c><size= 90>3"},
      {"cuatro", "Elige el número  <#c80c5c><size= 90>4"}}},
    {"NumbersInEnglish", Kind::Numbers, Lang::English,
     {{"one", {{"pictures/uno.png"}, "voice/en/uno.wav"}},
      {"two", {{"pictures/dos.png"}, "voice/en/dos.wav"}},
      {"three", {{"pictures/tres.png"}, "voice/en/tres.wav"}},
      {"four", {{"pictures/cuatro.png"}, "voice/en/cuatro.wav"}}},
     {{"one", "Choose the number <#c80c5c><size= 90>1"},
      {"two", "Choose the number <#c80c5c><size= 90>2"},
      {"three", "Choose the number <#c80c5c><size= 90>3"},
      {"four", "Choose the number <#c80c5c><size= 90>4"}}},
    {"ColoursInSpanish", Kind::Colors, Lang::Spanish,
     {{"rojo", {{"pictures/fresa.png", "pictures/manzana.png"}, "voice/es/colour/rojo.wav"}},
      {"azul", {{"pictures/pez.png", "pictures/ballena.png"}, "voice/es/colour/azul.wav"}},
      {"amarillo", {{"pictures/sol.png"}, "voice/es/colour/amarillo.wav"}}},
     {{"rojo", "Elige el objeto de color <#c80c5c><size= 90>rojo</color></size>:"},
      {"azul", "Elige el objeto de color <#c80c5c><size= 90>azul</color></size>:"},
      {"amarillo", "Elige el objeto de color <#c80c5c><size= 90>amarillo</color></size>:"}}},
    {"ColoursInEnglish", Kind::Colors, Lang::English,
     {{"red", {{"pictures/fresa.png", "pictures/manzana.png"}, "voice/en/colour/rojo.wav"}},
      {"blue", {{"pictures/pez.png", "pictures/ballena.png"}, "voice/en/colour/azul.wav"}},
      {"yellow", {{"pictures/sol.png"}, "voice/en/colour/amarillo.wav"}}},
     {{"red", "Choose the <#c80c5c><size= 90>red</color></size> object:"},
      {"blue", "Choose the <#c80c5c><size= 90>blue</color></size> object:"},
      {"yellow", "Choose the <#c80c5c><size= 90>yellow</color></size> object:"}}},
    // The last size word is shown on a tile but never asked.
    {"SizesInSpanish", Kind::Sizes, Lang::Spanish,
     {{"grande", {kSizePictures, "voice/es/size_0.wav", 1.3f}},
      {"pequeño", {kSizePictures, "voice/es/size_1.wav", 0.6f}},
      {"mediano", {kSizePictures, "voice/es/size_2.wav", 1.0f}}},
     {{"grande", "Elige el objeto más <#c80c5c><size= 90>grande"},
      {"pequeño", "Elige el objeto más <#c80c5c><size= 90>pequeño"}}},
    {"SizesInEnglish", Kind::Sizes, Lang::English,
     {{"Big", {kSizePictures, "voice/en/size_0.wav", 1.3f}},
      {"Small", {kSizePictures, "voice/en/size_1.wav", 0.6f}},
      {"Medium", {kSizePictures, "voice/en/size_2.wav", 1.0f}}},
     {{"Big", "Choose the <#c80c5c><size= 90>Biggest</color></size> object:"},
      {"Small", "Choose the <#c80c5c><size= 90>Smallest</color></size> object:"}}},
    // A Spanish tile shows its picture's asset name; the title shows the authored word.
    {"ShapesInSpanish", Kind::Shapes, Lang::Spanish,
     {{"circulo", {{"pictures/circulo.png"}, "voice/es/circulo.wav"}},
      {"cuadrado", {{"pictures/cuadrado.png"}, "voice/es/cuadrado.wav"}},
      {"triangulo", {{"pictures/triangulo.png"}, "voice/es/triangulo.wav"}}},
     {{"circulo", "Elige el objeto que \n tiene forma de <#c80c5c><size= 90>círculo"},
      {"cuadrado", "Elige el objeto que \n tiene forma de <#c80c5c><size= 90>cuadrado"},
      {"triangulo", "Elige el objeto que \n tiene forma de <#c80c5c><size= 90>triángulo"}}},
    {"ShapesInEnglish", Kind::Shapes, Lang::English,
     {{"circle", {{"pictures/circulo.png"}, "voice/en/circulo.wav"}},
      {"square", {{"pictures/cuadrado.png"}, "voice/en/cuadrado.wav"}},
      {"triangle", {{"pictures/triangulo.png"}, "voice/en/triangulo.wav"}}},
     {{"circle", "Choose the <#c80c5c><size= 90>circle</color></size>"},
      {"square", "Choose the <#c80c5c><size= 90>square</color></size>"},
      {"triangle", "Choose the <#c80c5c><size= 90>triangle</color></size>"}}},
};
// clang-format on

constexpr int kSeeds = 200;

class QuizDealing : public QuizFixture, public ::testing::WithParamInterface<KindCase> {
protected:
    // The scene is loaded once per test and not once per seed, so a tile, title or right answer
    // left over from the previous deal would show up as a mismatch.
    void SetUp() override { Load(); }
};

// Goes from the tile marked right to its label, and from the label to the title the table gives
// for it. The labels met on the way are collected to see whether the draw reaches them all.
TEST_P(QuizDealing, TheTitleAsksForTheRightTilesItemAndEveryAskableItemGetsAsked) {
    const KindCase& c = GetParam();
    std::set<std::string> asked;
    // The seeds are fixed, so each run makes the same deals. The count leaves ample room: with six
    // askable items drawn evenly, one given item would be missed 200 times running with a chance
    // of about (5/6)^200, or 1.5e-16.
    for (int seed = 1; seed <= kSeeds; ++seed) {
        // Adds the seed to any failure message inside the loop, so that one deal can be repeated
        // alone.
        SCOPED_TRACE(seed);
        // Must come before the deal, so that the question depends on this seed and not on the
        // draws made for earlier ones.
        engine::Random::SetSeed(static_cast<std::uint64_t>(seed));
        Deal(c.kind, c.language);
        const std::vector<int> right = RightTiles();
        // Stops the test here because right[0] is read next, which is undefined on an empty list.
        // Two tiles marked right would fail as well.
        ASSERT_EQ(right.size(), 1u);
        // The game's own index of the answer and the mark on the tile are separate pieces of state
        // and have to name the same tile.
        EXPECT_EQ(Game().answerItem, right[0]);
        const std::string label = Label(right[0]);
        // Guards the at() below, which throws on an unknown key. It also catches an item that may
        // be shown but not asked: a right tile labelled "Medium" stops the test here.
        ASSERT_TRUE(c.titles.count(label)) << "asked: " << label;
        EXPECT_EQ(Title(), c.titles.at(label));
        asked.insert(label);
    }
    std::set<std::string> askable;
    for (const auto& [label, title] : c.titles)
        askable.insert(label);
    // The check inside the loop already keeps unknown labels out of asked, so what this adds is
    // that none is missing. For sizes in English both sets must be "Big" and "Small".
    EXPECT_EQ(asked, askable);
    // Read once after the whole run: good data must not produce a single problem line in any of
    // the deals.
    EXPECT_EQ(Problems(), Lines{});
}

// Looks up each tile by its label and compares everything else on that tile with the entry, so a
// picture or word taken from a neighbouring item fails even when the three tiles differ from one
// another.
TEST_P(QuizDealing, TheThreeTilesShowThreeDifferentItemsEachWithItsOwnPictureAndWord) {
    const KindCase& c = GetParam();
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::SetSeed(static_cast<std::uint64_t>(seed));
        Deal(c.kind, c.language);
        // Sets drop duplicates, so their sizes after the three tiles give the number of different
        // labels and pictures.
        std::set<std::string> labels, pictures;
        for (int i = 0; i < 3; ++i) {
            const std::string label = Label(i);
            labels.insert(label);
            pictures.insert(Picture(i));
            // Guards the at() on the next line, and names the tile whose label the table does not
            // know.
            ASSERT_TRUE(c.tiles.count(label)) << "tile " << i << ": " << label;
            const TileData& expected = c.tiles.at(label);
            EXPECT_TRUE(expected.pictures.count(Picture(i))) << label << ": " << Picture(i);
            EXPECT_EQ(Word(i), expected.word) << label;
            // The scale is read from the picture's pivot. "grande" expects 1.3 on each axis and
            // "pequeño" 0.6, so a scale paired with the wrong size word fails here.
            const engine::Vector3 scale =
                Game().pivotsImages[static_cast<std::size_t>(i)]->LocalScale();
            EXPECT_EQ(scale, (engine::Vector3{expected.scale, expected.scale, expected.scale}));
        }
        // Labels must differ for every kind, sizes included, since there the size words are the
        // items.
        EXPECT_EQ(labels.size(), 3u);
        // A size question shows one picture at three sizes.
        EXPECT_EQ(pictures.size(), c.kind == Kind::Sizes ? 1u : 3u);
    }
}

// Runs both tests above once for each row of the table, so a new row needs no further code.
INSTANTIATE_TEST_SUITE_P(Kinds, QuizDealing, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// A fixture without a parameter, for the test that covers two languages in one run and so fits no
// single table row. It has no SetUp of its own, and the test loads the scene itself.
class QuizDealingTest : public QuizFixture {};

// The picture of a size question comes from the Spanish vowel lists or the colour lists, in
// either language, and both kinds of list give it.
TEST_F(QuizDealingTest, ASizeQuestionDrawsItsPictureFromTheSpanishVowelAndTheColourLists) {
    Load();
    std::set<std::string> seen;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        engine::Random::SetSeed(static_cast<std::uint64_t>(seed));
        // Odd seeds deal in English and even ones in Spanish, 100 of each. The pictures go into
        // one set, so the test shows that the two languages together reach the whole list, not
        // that each does alone.
        Deal(Kind::Sizes, seed % 2 ? Lang::English : Lang::Spanish);
        // One tile is enough, because the three tiles of a size question share their picture.
        seen.insert(Picture(0));
    }
    // Equality works both ways: no picture from outside the list may appear, and each of the 16
    // must be seen at least once.
    EXPECT_EQ(seen, kSizePictures);
}

// Data that cannot give each tile an item of its own, or arrays of a kind that do not line up:
// the deal does nothing and one line names the quiz, the array and the numbers.
struct BrokenCase {
    const char* name;
    Kind kind;
    Lang language;
    // Changes the live game after its scene has loaded and a good question has been dealt, so the
    // damage is met by the next deal and not by loading.
    std::function<void(oc::Game&)> breakIt;
    // Only the part after the scene file, object path and component type, which the test puts in
    // front. The whole line is compared, so wording and numbers must match exactly.
    const char* problem;
};

// Keeps the printed parameter readable, as the struct holds a std::function and pointers.
void PrintTo(const BrokenCase& c, std::ostream* out) {
    *out << c.name;
}

// clang-format off
const BrokenCase kBroken[] = {
    {"FewerNumbersThanTiles", Kind::Numbers, Lang::Spanish,
     [](oc::Game& g) { g.numberArray = {"1", "2"}; },
     "no Numbers question dealt: 2 items for 3 tiles (itemListCount), and each tile needs an item of its own"},
    {"EnglishNumberWordsShort", Kind::Numbers, Lang::English,
     [](oc::Game& g) { g.objectsNumberArray_English.pop_back(); },
     "no Numbers question dealt: objectsNumberArray_English has 3 entries, needs at least 4"},
    {"NumberVoicesShort", Kind::Numbers, Lang::Spanish,
     [](oc::Game& g) { g.numberArray_AudioEsp.pop_back(); },
     "no Numbers question dealt: numberArray_AudioEsp has 3 entries, needs at least 4"},
    {"AVowelWithoutPictures", Kind::Vowels, Lang::Spanish,
     [](oc::Game& g) { g.objectLetterArrayE_Spanish.clear(); },
     "no Vowels question dealt: objectLetterArrayE_Spanish has 0 entries, needs at least 1"},
    {"VowelWordsShorterThanItsPictures", Kind::Vowels, Lang::English,
     [](oc::Game& g) { g.objectNameLetterArrayI_English.pop_back(); },
     "no Vowels question dealt: objectNameLetterArrayI_English has 1 entries, needs at least 2"},
    {"MoreVowelsThanVowelLists", Kind::Vowels, Lang::Spanish,
     [](oc::Game& g) { g.vowelArray = {"A", "E", "I", "O", "U", "Y"}; },
     "no Vowels question dealt: 6 items, at most 5 can be asked"},
    {"AColourWithoutPictures", Kind::Colors, Lang::English,
     [](oc::Game& g) { g.objectsColorYellowArray.clear(); },
     "no Colors question dealt: objectsColorYellowArray has 0 entries, needs at least 1"},
    {"OneSizeWord", Kind::Sizes, Lang::Spanish,
     [](oc::Game& g) { g.sizeArray = {"grande"}; },
     "no Sizes question dealt: sizeArray has 1 entries, needs at least 2 (the last is never asked)"},
    {"SizeScalesShort", Kind::Sizes, Lang::English,
     [](oc::Game& g) { g.sizeValueArray = {1.3f, 0.6f}; },
     "no Sizes question dealt: sizeValueArray has 2 entries, needs at least 3"},
    {"ASizePictureListEmpty", Kind::Sizes, Lang::English,
     [](oc::Game& g) { g.objectsColorOrangeArray.clear(); },
     "no Sizes question dealt: objectsColorOrangeArray has 0 entries, needs at least 1"},
    {"ShapePicturesShort", Kind::Shapes, Lang::English,
     [](oc::Game& g) { g.objectsShapesArray.pop_back(); },
     "no Shapes question dealt: objectsShapesArray has 2 entries, needs at least 3"},
    {"NoItemList", Kind::Shapes, Lang::Spanish,
     [](oc::Game& g) { g.itemList.clear(); },
     "no Shapes question dealt: the right tile is drawn among the 0 entries of itemList, which needs 1 to itemListCount (3)"},
    {"ItemListLongerThanTheTiles", Kind::Colors, Lang::Spanish,
     [](oc::Game& g) { g.itemList = {0, 1, 2, 3}; },
     "no Colors question dealt: the right tile is drawn among the 4 entries of itemList, which needs 1 to itemListCount (3)"},
    {"FewerTilesThanItemListCount", Kind::Numbers, Lang::Spanish,
     [](oc::Game& g) { g.pivotsImages.pop_back(); },
     "no Numbers question dealt: pivotsImages has 2 entries, needs at least 3"},
    {"ATileMissing", Kind::Vowels, Lang::English,
     [](oc::Game& g) { g.sceneObjects[1] = nullptr; },
     "no Vowels question dealt: sceneObjects[1] is not assigned, and all 3 tiles are needed"},
};
// clang-format on

class QuizBrokenData : public QuizFixture, public ::testing::WithParamInterface<BrokenCase> {};

// Takes a snapshot between a good deal and the damage, then compares with it after two refused
// deals.
TEST_P(QuizBrokenData, TheDealDoesNothingAndOneLineSaysWhy) {
    const BrokenCase& c = GetParam();
    Load();
    // Gives the refused deals something to leave alone. No seed is set, because the comparison is
    // with the snapshot taken below and any question will do.
    Deal(c.kind, c.language);
    // Shows that the authored data deals without complaint, so the line expected at the end comes
    // from the damage. If this fails, the rest would prove nothing.
    ASSERT_EQ(Problems(), Lines{});
    const std::string title = Title();
    // What the tiles show and say, read through the tiles as they were before the damage.
    std::vector<oc::SceneObjects*> tiles = {&Tile(0), &Tile(1), &Tile(2)};
    // The clip is read through the saved pointers because one case sets sceneObjects[1] to null.
    // It is dereferenced unchecked, so each tile must still hold its clip after the refused deals.
    auto shown = [&] {
        Lines out;
        for (int i = 0; i < 3; ++i)
            out.push_back(Label(i) + " " + Picture(i) + " " +
                          tiles[static_cast<std::size_t>(i)]->answer_Sound->Path());
        return out;
    };
    // Has to be taken before breakIt runs, or it would record the damaged state as the expected
    // one.
    const Lines before = shown();
    c.breakIt(Game());
    // The second round checks that the same fault is not reported again: two refused deals must
    // still leave one line.
    for (int again = 0; again < 2; ++again) {
        // The resets go through the saved pointers too, so the tile removed from sceneObjects is
        // reset like the others and its label, picture and clip have to outlast that.
        for (oc::SceneObjects* tile : tiles)
            tile->ResetSceneObject();
        Game().SetupMiniGameScene();
        // Runs the setup that belongs to the row's kind, in the language left by the first deal.
        // There is no default, so a kind added to the enum needs a case here or none of these
        // setups runs for it.
        switch (c.kind) {
            case Kind::Vowels:
                Game().SetupVowels();
                break;
            case Kind::Numbers:
                Game().SetupNumbers();
                break;
            case Kind::Colors:
                Game().SetupColors();
                break;
            case Kind::Sizes:
                Game().SetupSizes();
                break;
            case Kind::Shapes:
                Game().SetupShapes();
                break;
        }
    }
    EXPECT_EQ(Title(), title);
    // Compares label, picture and clip of all three tiles, so a deal that gave up halfway, with
    // only the first tile changed, would fail.
    EXPECT_EQ(shown(), before);
    // Comparing the whole list demands exactly one line. For the row OneSizeWord it starts
    // "scenes/quiz.json: /Quiz: Tumbalo::OldClass::Game: no Sizes question dealt: sizeArray has 1
    // entries".
    EXPECT_EQ(Problems(),
              Lines{std::string("scenes/quiz.json: /Quiz: Tumbalo::OldClass::Game: ") + c.problem});
}

// Each row becomes a test with a scene loaded by its own body, so one row's damage does not reach
// the next.
INSTANTIATE_TEST_SUITE_P(Cases, QuizBrokenData, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
