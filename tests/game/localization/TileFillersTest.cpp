/*
 * Checks two components that fill tiles with words, pictures and sounds, one spreading the work
 * over frames and the other doing it in a single pass. Each test describes a Scene, whose Json()
 * becomes the loaded world, then acts on the filler and compares the text lines that Tiles() makes
 * of the tiles. Load must come before Filler() or Tiles(). The drawn picture lives in the static
 * index and index2, which outlast a test's world, so a test that wants its own draw sets them
 * after Load, which resets them for the all-at-once kind.
 */
#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localization/TranslateMeSceneObjectDataArray.h"
#include "game/localization/TranslateMeSceneObjectDataArrayofArray.h"
#include "game/practice/SceneObject.h"
#include "tests/game/localization/LocalizationFixture.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;
namespace nc = Tumbalo::NewClass;
using ByFrame = nc::TranslateMeSceneObjectDataArray;
using AllAtOnce = nc::TranslateMeSceneObjectDataArrayofArray;

// Raises `call` before its first frame: scene data acting inside a frame.
class OnStart : public engine::SceneComponent {
public:
    engine::ConfigurableEvent<> call;
    static void Describe(engine::TypeBuilder<OnStart>& t) { t.Field("call", &OnStart::call); }

protected:
    void Start() override { call.Invoke(); }
};

enum class Kind { ByFrame, AllAtOnce };

// Json() uses this name both as the filler's type and as the component in the Cue's binding, so
// the two agree for either kind.
const char* TypeOf(Kind kind) {
    return kind == Kind::ByFrame ? "Tumbalo::NewClass::TranslateMeSceneObjectDataArray"
                                 : "Tumbalo::NewClass::TranslateMeSceneObjectDataArrayofArray";
}

std::string Stem(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}
// Keeps the parent folder, because voice clips of both languages share their stems: a path ending
// in "es/1" plus an extension gives "es/1", where Stem would give just "1".
std::string LanguageAndStem(const std::string& path) {
    const std::filesystem::path p(path);
    return p.parent_path().filename().string() + "/" + p.stem().string();
}

struct Scene {
    Kind kind = Kind::ByFrame;
    int tiles = 3;
    std::string set = "three";  // the content sets: content/es/<set>.json, content/en/<set>.json
    bool active = true;
    bool selected = true;
    bool loadOnStart = false;
    std::string extra;  // more fields of the filler, each preceded by a comma

    // Builds the scene text in order: the Game object, the tiles, the filler and, with
    // loadOnStart, a Cue that calls LoadObject. An inactive filler is still authored in full, so a
    // test can activate it later.
    std::string Json() const {
        std::string objects = GameObject("Spanish");
        std::string tiles_;
        for (int i = 0; i < tiles; ++i) {
            const std::string n = std::to_string(i);
            // Each tile refers to its own image and to the text of its child by id. The text
            // begins as "old", so an untouched tile can be told from one whose word was emptied.
            objects += R"(, { "name": "Tile)" + n + R"(", "id": "tile)" + n + R"(", "components": [
                { "type": "engine::Image" },
                { "type": "Tumbalo::NewClass::SceneObject", "image": "#tile)" +
                       n + R"(", "textMesh": "#word)" + n + R"(" } ],
              "children": [ { "name": "Word)" +
                       n + R"(", "id": "word)" + n + R"(",
                "components": [ { "type": "engine::Text", "text": "old" } ] } ] })";
            // The separator goes before each reference but the first; three tiles give "#tile0",
            // "#tile1", "#tile2", each in quotes. The order here is the order in which records are
            // matched to tiles.
            tiles_ += (i ? ", \"#tile" : "\"#tile") + n + "\"";
        }
        // The Spanish set is listed first and the English one second, matching the language
        // numbers 0 and 1 that ChangeLanguage takes. Only the all-at-once kind is given a pool;
        // extra comes last so a case can name a field again with another value.
        objects +=
            R"(, { "name": "Filler", "id": "filler", "active": )" +
            std::string(active ? "true" : "false") + R"(, "components": [ { "type": ")" +
            TypeOf(kind) + R"(", "selected": )" + (selected ? "true" : "false") +
            R"(, "sceneObjects": [)" + tiles_ + R"(], "sceneObjectDataArrays": [
                     "content/es/)" +
            set + R"(.json", "content/en/)" + set + R"(.json"])" +
            (kind == Kind::AllAtOnce ? R"(, "sceneObjectDataArrayofArray": "content/pool.json")"
                                     : "") +
            extra + " } ] }";
        if (loadOnStart)
            objects += R"(, { "name": "Cue", "components": [ { "type": "Test::OnStart", "call": [
                { "target": "#filler", "component": ")" +
                       std::string(TypeOf(kind)) + R"(", "call": "LoadObject" } ] } ] })";
        return R"({ "objects": [ )" + objects + " ] }";
    }
};

class TileFillersTest : public ::testing::Test {
protected:
    TileFillersTest() {
        RegisterLocalizationTestTypes();
        // Must precede any load with loadOnStart, since the Cue object names this type in its
        // JSON.
        engine::TypeRegistry::Component<OnStart>("Test::OnStart");
        // The shared draw is process-wide; each test starts from a known one.
        AllAtOnce::index = 1;
        AllAtOnce::index2 = 2;
    }

    // A failed assertion here returns from Load alone and leaves the calling test running, with
    // the draw not yet put back.
    void Load(const Scene& scene) {
        t.LoadScene(scene.Json());
        ASSERT_EQ(t.DiagnosticLines(), Lines{});
        if (scene.kind == Kind::AllAtOnce) {  // undo the draw of the filler's activation
            AllAtOnce::index = 1;
            AllAtOnce::index2 = 2;
        }
    }
    // Looked up by the common base, so the same test body can drive either kind of filler.
    nc::TranslateMe& Filler() { return *t.Find("Filler").GetComponent<nc::TranslateMe>(); }
    // Each tile as "word picture voice object", "-" for nothing.
    Lines Tiles() {
        Lines states;
        // The number of tiles isn't passed in: the loop counts up until Find throws for a missing
        // name, and that exception is the normal way out.
        for (int i = 0;; ++i) {
            engine::SceneObject* object = nullptr;
            try {
                object = &t.Find("Tile" + std::to_string(i));
            } catch (...) {
                return states;
            }
            const auto& tile = *object->GetComponent<nc::SceneObject>();
            const engine::Sprite* sprite = tile.image->Sprite();
            states.push_back(
                tile.textMesh->GetText() + " " + (sprite ? Stem(sprite->Path()) : "-") + " " +
                (tile.audioVoiceClip ? LanguageAndStem(tile.audioVoiceClip->Path()) : "-") + " " +
                (tile.audioObjectClip ? Stem(tile.audioObjectClip->Path()) : "-"));
        }
    }
    // Bad data is reported as the world's diagnostics, once per problem.
    Lines Warnings() const { return t.DiagnosticLines(); }

    TestWorld t{{FixturesDir() / "game/localization/fixtures"}};
};

// ---- Filling ---------------------------------------------------------------------------------

struct FillCase {
    const char* name;
    Kind kind;
    int tiles;
    const char* set;
    // One entry per Step, each listing every tile, so a case also fixes which tiles must still be
    // untouched at that moment.
    std::vector<Lines> byFrame;  // the tiles after each frame from the one LoadObject ran in
};

// GoogleTest finds this overload through the parameter's namespace and prints the case name in
// failure messages instead of the raw bytes of the struct.
void PrintTo(const FillCase& c, std::ostream* out) {
    *out << c.name;
}

class Filling : public TileFillersTest, public ::testing::WithParamInterface<FillCase> {};

// The final state of five tiles given three records: the last two keep their authored text and get
// no picture or sound.
const Lines kThreeOfFive = {"uno 1 es/1 1", "dos 2 es/2 2", "tres 3 es/3 3", "old - - -",
                            "old - - -"};

// clang-format off
const FillCase kFills[] = {
    {"ByFrameFillsTwoTilesInTheFirstFrameThenOneAFrameAndLeavesExtraTilesAlone",
     Kind::ByFrame, 5, "three", {
        {"uno 1 es/1 1", "dos 2 es/2 2", "old - - -", "old - - -", "old - - -"},
        kThreeOfFive, kThreeOfFive}},
    {"ByFrameShowsNoMoreRecordsThanTiles", Kind::ByFrame, 3, "five", {
        {"uno 1 es/1 1", "dos 2 es/2 2", "old - - -"},
        {"uno 1 es/1 1", "dos 2 es/2 2", "tres 3 es/3 3"},
        {"uno 1 es/1 1", "dos 2 es/2 2", "tres 3 es/3 3"}}},
    // One picture for all (set 1, record 2 of the pool); extra tiles repeat the last word; the
    // object sounds are not touched.
    {"AllAtOnceRepeatsTheLastRecordAndShowsTheDrawnPictureOnEveryTile", Kind::AllAtOnce, 5,
     "three", std::vector<Lines>(3, {"uno 3 es/1 -", "dos 3 es/2 -", "tres 3 es/3 -",
                                     "tres 3 es/3 -", "tres 3 es/3 -"})},
};
// clang-format on

TEST_P(Filling, FillsTheTilesFromTheRecordsOfTheCurrentSet) {
    const FillCase& c = GetParam();
    Scene scene;
    scene.kind = c.kind;
    scene.tiles = c.tiles;
    scene.set = c.set;
    scene.loadOnStart = true;
    Load(scene);
    // Loading alone writes nothing, because the Cue raises its event in Start, which runs in the
    // first Step. That makes byFrame[0] the state after the frame in which LoadObject ran.
    EXPECT_EQ(Tiles(), Lines(static_cast<std::size_t>(c.tiles), "old - - -"));
    for (std::size_t frame = 0; frame < c.byFrame.size(); ++frame) {
        SCOPED_TRACE(frame);
        t.Step();
        EXPECT_EQ(Tiles(), c.byFrame[frame]);
    }
}

INSTANTIATE_TEST_SUITE_P(Fillers, Filling, ::testing::ValuesIn(kFills),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TileFillersTest, ALanguageChangeDuringAFrameByFrameFillEndsWithEveryTileInTheNewLanguage) {
    Scene scene;
    scene.tiles = 5;
    scene.set = "five";
    scene.loadOnStart = true;
    Load(scene);
    t.Step();
    // The Spanish fill has written tiles 0 and 1 and is still under way. Since the filler is
    // selected, the change starts a second fill, so two tasks overlap from here on.
    Filler().ChangeLanguage(1);
    // The first task, at tile 2, reads the set afresh and writes the English record.
    t.Step();
    EXPECT_EQ(Tiles(),
              (Lines{"one 1 en/1 1", "two 2 en/2 2", "three 3 en/3 3", "old - - -", "old - - -"}));
    // Six more frames are more than the remaining two tiles need, so this also checks that the
    // older task leaves no Spanish word behind.
    t.Step(6);
    EXPECT_EQ(Tiles(), (Lines{"one 1 en/1 1", "two 2 en/2 2", "three 3 en/3 3", "four 4 en/4 4",
                              "five 5 en/5 5"}));
}

// ---- Language ---------------------------------------------------------------------------------

struct LanguageCase {
    const char* name;
    bool active;         // the filler's object at the start
    bool selected;       // the filler's flag at the start
    const char* script;  // "tell:K", "show", "select", "load", in order
    const char* firstWord;
};

// The flags and the script together decide the word. In the last case "tell:1" switches the set
// but leaves the tiles at "old", "select" raises the flag, and "load" then writes "one".
const LanguageCase kLanguages[] = {
    {"NeverToldLoadsSpanish", true, true, "load", "uno"},
    {"ToldEnglishWhileInactiveLoadsEnglishOnceShown", false, true, "tell:1 show load", "one"},
    {"SelectedRewritesTheTilesOnAChange", true, true, "tell:1", "one"},
    {"UnselectedOnlySwitchesItsSet", true, false, "tell:1", "old"},
    {"UnselectedThenSelectedLoadsTheSetItWasTold", true, false, "tell:1 select load", "one"},
};

class Language : public TileFillersTest,
                 public ::testing::WithParamInterface<std::tuple<Kind, LanguageCase>> {};

TEST_P(Language, LoadObjectShowsTheSetOfTheLanguageLastTold) {
    const auto& [kind, c] = GetParam();
    Scene scene;
    scene.kind = kind;
    scene.active = c.active;
    scene.selected = c.selected;
    Load(scene);
    std::istringstream script(c.script);
    for (std::string action; script >> action;) {
        if (action.starts_with("tell:"))
            Filler().ChangeLanguage(std::stoi(action.substr(5)));
        else if (action == "show")
            t.Find("Filler").SetActive(true);
        else if (action == "select")
            ASSERT_TRUE(Call(Filler(), "Selected", {true}));
        else
            ASSERT_TRUE(Call(Filler(), "LoadObject"));
    }
    // The frame-by-frame kind needs frames to run its fill; the first tile is written early, so
    // four are ample. Only its word, the part before the first space, is compared.
    t.Step(4);
    EXPECT_EQ(Tiles()[0].substr(0, Tiles()[0].find(' ')), c.firstWord);
}

INSTANTIATE_TEST_SUITE_P(Fillers, Language,
                         ::testing::Combine(::testing::Values(Kind::ByFrame, Kind::AllAtOnce),
                                            ::testing::ValuesIn(kLanguages)),
                         [](const auto& info) {
                             // Every case runs once per kind, and GoogleTest requires unique names
                             // within a suite, hence the prefix.
                             return std::string(std::get<0>(info.param) == Kind::ByFrame
                                                    ? "ByFrame_"
                                                    : "AllAtOnce_") +
                                    std::get<1>(info.param).name;
                         });

// ---- The shared picture ---------------------------------------------------------------------

TEST_F(TileFillersTest, EachActivationDrawsASetOfThePoolAndARecordOfThatSet) {
    Scene scene;
    scene.kind = Kind::AllAtOnce;
    Load(scene);
    bool drewSet[2] = {false, false};
    // Forty activations make missing a set very unlikely: with an even draw, the chance is about 2
    // in 2 to the 40th.
    for (int i = 0; i < 40; ++i) {
        t.Find("Filler").SetActive(false);
        t.Find("Filler").SetActive(true);
        ASSERT_GE(AllAtOnce::index, 0);
        ASSERT_LT(AllAtOnce::index, 2);
        ASSERT_GE(AllAtOnce::index2, 0);
        // The fixture pool holds one record in set 0 and three in set 1, so the limit for the
        // record depends on the set drawn. The checks on index also keep the write to drewSet
        // below within its two elements.
        ASSERT_LT(AllAtOnce::index2, AllAtOnce::index == 0 ? 1 : 3);
        drewSet[AllAtOnce::index] = true;
    }
    EXPECT_TRUE(drewSet[0] && drewSet[1]);
}

struct PictureCase {
    const char* name;
    int index;
    int index2;
    const char* fields;  // fields of the filler replacing the authored ones
    // In the form Tiles() gives. A leading space means the word was emptied: " 3 - -" is no word,
    // picture 3 and no sounds.
    const char* firstTile;
    int warnings;
};

void PrintTo(const PictureCase& c, std::ostream* out) {
    *out << c.name;
}

class Picture : public TileFillersTest, public ::testing::WithParamInterface<PictureCase> {};

// clang-format off
const PictureCase kPictures[] = {
    {"ASetPastThePoolKeepsThePictureAndStillWritesTheWord", 3, 6, "", "uno - es/1 -", 1},
    {"ARecordPastItsSetKeepsThePicture", 1, 6, "", "uno - es/1 -", 1},
    {"AnEmptySetOfThePoolKeepsThePictureQuietly", 0, 0,
     R"(, "sceneObjectDataArrayofArray": { "type": "Tumbalo::NewClass::SceneObjectDataArrayX2",
         "sceneObjectsDataArrayX2": [ { "type": "Tumbalo::NewClass::SceneObjectDataArray" } ] })",
     "uno - es/1 -", 0},
    {"NoPoolClearsThePicture", 1, 2, R"(, "sceneObjectDataArrayofArray": null)", "uno - es/1 -", 0},
    {"AnEmptyContentSetChangesNoTile", 1, 2,
     R"(, "sceneObjectDataArray": { "type": "Tumbalo::NewClass::SceneObjectDataArray" })",
     "old - - -", 0},
    {"NoContentSetEmptiesTheWordsButShowsThePicture", 1, 2, R"(, "sceneObjectDataArray": null)",
     " 3 - -", 0},
};
// clang-format on

TEST_P(Picture, SetDataWritesWhatThePoolAndTheSetCanSupply) {
    const PictureCase& c = GetParam();
    Scene scene;
    scene.kind = Kind::AllAtOnce;
    // With two tiles and at most one expected warning, a bad draw must be reported once and not
    // again for the second tile.
    scene.tiles = 2;
    scene.selected = false;
    scene.extra = c.fields;
    Load(scene);
    auto& filler = dynamic_cast<AllAtOnce&>(Filler());
    // Set after Load, which would otherwise put back set 1, record 2. Both count from zero, so 1
    // and 2 mean the third record of the second set, picture 3.
    AllAtOnce::index = c.index;
    AllAtOnce::index2 = c.index2;
    // A case that authors its own content set goes straight to SetData, so that set is the one
    // written. The closing quote in the search keeps the pool's longer field name,
    // sceneObjectDataArrayofArray, from matching.
    if (std::string(c.fields).find("\"sceneObjectDataArray\"") == std::string::npos) {
        filler.selected = true;
        filler.LoadObject();  // the Spanish set
    } else {
        filler.SetData();
    }
    EXPECT_EQ(Tiles()[0], c.firstTile);
    EXPECT_EQ(Warnings().size(), static_cast<std::size_t>(c.warnings))
        << ::testing::PrintToString(Warnings());
}

INSTANTIATE_TEST_SUITE_P(Fillers, Picture, ::testing::ValuesIn(kPictures),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
