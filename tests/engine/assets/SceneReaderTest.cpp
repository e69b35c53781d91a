/*
 * Loads scenes, templates and data assets from JSON into test worlds and checks the resulting
 * objects, references and diagnostic lines. Sound data is read back through the fields of a Holder
 * component, and the journal shows which components awoke and which bound calls ran. Faulty data
 * comes from two tables whose rows each give an input and the exact line expected, run in a new
 * world so that no other line mixes in. The remaining tests cover who keeps inline assets alive,
 * how their keys are chosen, and the bound on what one load may create.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneManager.h"
#include "engine/assets/SceneReader.h"
#include "engine/scene/Scene.h"
#include "tests/support/TestTypes.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

// Asset paths in the scene texts, such as "pictures/red.png", are relative to this folder.
std::filesystem::path Fixtures() {
    return FixturesDir() / "engine/assets/fixtures";
}

class SceneReaderTest : public ::testing::Test {
protected:
    TestWorld t{{Fixtures()}};
};

TEST_F(SceneReaderTest, FieldsOfEveryKindAreReadFromSceneData) {
    t.LoadScene(R"({ "objects": [
      { "name": "Target", "id": "target", "rect": { "size": [10, 20] },
        "components": [ { "type": "Probe", "tag": "target" } ] },
      { "name": "H", "components": [ { "type": "Test::Holder",
          "flag": true, "count": 3, "speed": 1.5, "text": "hola", "mode": "Running",
          "v2": [1, 2], "v3": [1, 2, 3], "rotation": [0, 90, 0], "color": "#FF8000",
          "object": "#target", "transform": "#target", "rect": "/Target", "probe": "#target",
          "sprite": "pictures/red.png", "clip": "sounds/beep.wav", "data": "content/a.json",
          "screen": "templates/button.json", "numbers": [4, 5, 6],
          "objects": ["#target", "../Target"], "item": { "name": "one", "value": 1 },
          "items": [ { "name": "x" }, { "value": 2 } ], "CanExplode": true } ] } ] })");
    // An unknown field or a reference that can't be resolved would add a line here. The test must
    // stop in that case, because the checks below follow the references without testing them for
    // null.
    ASSERT_EQ(t.DiagnosticLines(), std::vector<std::string>{});
    const Holder& h = *t.Find("H").GetComponent<Holder>();
    engine::SceneObject& target = t.Find("Target");
    EXPECT_TRUE(h.flag);
    EXPECT_EQ(h.count, 3);
    EXPECT_FLOAT_EQ(h.speed, 1.5f);
    EXPECT_EQ(h.text, "hola");
    EXPECT_EQ(h.mode, Mode::Running);
    EXPECT_EQ(h.v3, (engine::Vector3{1, 2, 3}));
    // The angles pass through the stored rotation and back, so rounding has to be allowed for.
    EXPECT_NEAR(h.rotation.EulerAngles().y, 90.0f, 1e-3f);
    // The green byte of #FF8000 is hexadecimal 80, which is 128 of 255, about 0.502.
    EXPECT_NEAR(h.color.g, 128 / 255.0f, 1e-6f);
    // The references to Target are written in three ways: "#target" by id, "/Target" by path from
    // the top of the scene, and "../Target" by path from H, which is itself at the top.
    EXPECT_EQ(h.object.Get(), &target);
    EXPECT_EQ(h.transform.Get(), &target.GetTransform());
    EXPECT_EQ(h.rect.Get(), target.GetRectTransform());
    EXPECT_EQ(h.probe->tag, "target");
    EXPECT_EQ(h.sprite->width, 4);
    EXPECT_DOUBLE_EQ(h.clip->Length(), 0.5);
    EXPECT_EQ(h.data->text, "alpha");
    EXPECT_EQ(h.screen.path, "templates/button.json");
    EXPECT_EQ(h.numbers, (std::vector<int>{4, 5, 6}));
    ASSERT_EQ(h.objects.size(), 2u);
    EXPECT_EQ(h.objects[1].Get(), &target);
    EXPECT_EQ(h.item.value, 1);
    EXPECT_EQ(h.items[1].value, 2);
    EXPECT_TRUE(h.CanExplode());
}

TEST_F(SceneReaderTest, DataAssetsThatReferToEachOtherLoadOnceAndInlineRecordsAreKept) {
    // The cast isn't checked at run time, so content/a.json must hold a TestData.
    auto* a = static_cast<TestData*>(t.world.Assets().LoadDataAsset("content/a.json"));
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->next);
    EXPECT_EQ(a->next->text, "beta");
    // The two files refer to each other. The way back has to end at the object already made for
    // the first file, not at a second copy.
    EXPECT_EQ(a->next->next.Get(), a);
    ASSERT_EQ(a->next->children.size(), 2u);
    EXPECT_EQ(a->next->children[0]->text, "inline child");
    EXPECT_EQ(a->next->children[1].Get(), a);
    // The three are the two files' assets and the inline child; the references back to the first
    // file add none.
    EXPECT_EQ(t.world.FindAllLoaded<TestData>().size(), 3u);
}

// An object that outlives its scene (the game's singleton) keeps its inline asset when the same
// text is loaded again.
TEST_F(SceneReaderTest, AnInlineAssetIsKeptWhenTheSameTextIsLoadedAgain) {
    const char* scene = R"({ "objects": [ { "name": "H", "components": [ { "type": "Test::Holder",
        "data": { "type": "Test::TestData", "text": "kept" } } ] } ] })";
    t.LoadScene(scene);
    // Held across the loads below to show whether the first asset outlives them.
    const engine::Ref<TestData> first = t.Find("H").GetComponent<Holder>()->data;
    for (int load = 0; load < 3; ++load)
        t.LoadScene(scene);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, "kept");
    // The latest load has made an asset of its own, so data still held from the first load isn't
    // shared with the new scene.
    EXPECT_NE(t.Find("H").GetComponent<Holder>()->data.Get(), first.Get());
}

TEST_F(SceneReaderTest, TemplateInstancesHaveTheirOwnIdsAndTakeOverrides) {
    // A "set" key names a path to a child if needed, then the component type and the field:
    // "Label/Test::Probe.tag" reaches the Probe on the child Label. A "bind" entry adds a call to
    // an event and may aim at an object outside the template, here the Hub. The second instance
    // overrides no field, so it shows the template's defaults.
    t.LoadScene(R"({ "objects": [
      { "name": "Hub", "id": "hub", "components": [ { "type": "Test::Probe", "tag": "hub" } ] },
      { "name": "Row", "rect": {}, "children": [
        { "template": "templates/button.json", "name": "First", "rect": { "anchored": [0, 50] },
          "set": { "Test::Holder.text": "uno", "Label/Test::Probe.tag": "first label" },
          "bind": { "Holder.onPing": [ { "target": "#hub", "component": "Test::Probe", "call": "Ping" } ] } },
        { "template": "templates/button.json", "name": "Second", "active": false } ] } ] })");
    ASSERT_EQ(t.DiagnosticLines(), std::vector<std::string>{});
    engine::SceneObject& first = t.Find("First");
    engine::SceneObject& second = t.Find("Second");
    Holder& h1 = *first.GetComponent<Holder>();
    Holder& h2 = *second.GetComponent<Holder>();
    EXPECT_EQ(h1.text, "uno");
    EXPECT_EQ(h2.text, "default");
    // The same "#label" appears in both instances. It has to be looked up within the instance
    // being made, or both would point at one label or clash as duplicates.
    EXPECT_EQ(h1.object.Get(), first.FindChild("Label"));  // "#label" of its own instance
    EXPECT_EQ(h2.object.Get(), second.FindChild("Label"));
    EXPECT_FALSE(second.ActiveSelf());
    EXPECT_EQ(first.GetRectTransform()->AnchoredPosition(), (engine::Vector2{0, 50}));
    // Loading has written its own lines to the journal; they are dropped so that the comparison
    // below sees the calls alone.
    Journal().clear();
    h1.onPing.Invoke();  // the template's own call first, then the instance's added one
    EXPECT_EQ(Journal(), (std::vector<std::string>{"first label.Ping", "hub.Ping"}));
}

// A copy that survives scene changes keeps its inline data asset when the template is
// instantiated again, and every instance has its own.
TEST_F(SceneReaderTest, EachTemplateInstanceKeepsItsOwnInlineDataAsset) {
    t.LoadScene(R"({ "objects": [ { "template": "templates/keeper.json" } ] })", "First");
    engine::SceneObject& kept = t.Find("Keeper");
    t.world.DontDestroyOnLoad(kept);
    const engine::Ref<TestData> first = kept.GetComponent<Holder>()->data;
    ASSERT_TRUE(first);
    // This marks the first asset. If the second instance shared it, the new one would show this
    // text too, and if loading again wrote over it, the text would be back to "authored".
    first->text = "changed at run time";

    t.LoadScene(R"({ "objects": [ { "template": "templates/keeper.json", "name": "Again" } ] })",
                "Second");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, "changed at run time");
    const engine::Ref<TestData> second = t.Find("Again").GetComponent<Holder>()->data;
    ASSERT_TRUE(second);
    EXPECT_NE(second.Get(), first.Get());
    EXPECT_EQ(second->text, "authored");
    // Each is kept under a key naming its own instance, not where its text happened to be.
    EXPECT_EQ(first->Path().substr(0, 21), "templates/keeper.json");
    // The keys must differ for the store to find each instance's own asset, as the next two checks
    // ask of it.
    EXPECT_NE(first->Path(), second->Path());
    EXPECT_EQ(t.world.Assets().FindDataAsset(first->Path()), first.Get());
    EXPECT_EQ(t.world.Assets().FindDataAsset(second->Path()), second.Get());
    EXPECT_EQ(t.DiagnosticLines(), std::vector<std::string>{});
}

// Adopting a key that is in use keeps the asset already there, which something may still hold.
TEST_F(SceneReaderTest, AdoptingAKeyInUseNeverDestroysTheAssetKeptBefore) {
    engine::AssetStore& store = t.world.Assets();
    const engine::Ref<engine::DataAsset> first = store.Adopt("k", std::make_unique<TestData>());
    // This occupies the first alternative name on purpose: the next request for "k" finds both "k"
    // and "k~1" taken and has to go on to "k~2".
    store.Adopt("k~1", std::make_unique<TestData>());
    const engine::Ref<engine::DataAsset> third = store.Adopt("k", std::make_unique<TestData>());
    ASSERT_TRUE(first);
    ASSERT_TRUE(third);
    EXPECT_EQ(store.FindDataAsset("k"), first.Get());
    EXPECT_EQ(third->Path(), "k~2");
    // The second asset is counted although its returned reference was dropped, so the store itself
    // keeps adopted assets.
    EXPECT_EQ(t.world.FindAllLoaded<TestData>().size(), 3u);
}

struct BadInput {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores, and no
    // two rows may share one.
    const char* name;
    const char* scene;
    const char* expected;  // the one diagnostic line
};

// gtest finds this function through the namespace of the type and prints the row's name in place
// of its raw bytes, so it has to stay in that namespace.
void PrintTo(const BadInput& input, std::ostream* out) {
    *out << input.name;
}

class SceneReaderDiagnostics : public ::testing::TestWithParam<BadInput> {};

// Each row has one fault and is loaded under the name Bad.json. Where an object is at fault, the
// message gives the file, the object's path, the component or property and then the problem. The
// range rows sit past a limit: -2147483649 is one below the smallest int, 4294967296 is 2 to the
// 32nd and would turn into 0 if cut to 32 bits, and 1e39 is above the largest float, about 3.4e38.
// TruncatedJson is 29 characters long, so column 30 is just past its end.
constexpr BadInput kBadInputs[] = {
    {"TruncatedJson", R"({ "objects": [ { "name": "A" )",
     "Bad.json: malformed JSON at line 1, column 30: syntax error while parsing object - "
     "unexpected end of input; expected '}'"},
    {"UnknownComponent",
     R"({ "objects": [ { "name": "A", "components": [ { "type": "Nope" } ] } ] })",
     "Bad.json: /A: Nope: unknown component type"},
    {"UnknownField",
     R"({ "objects": [ { "name": "A", "components": [ { "type": "Test::Holder", "speeed": 1 } ] } ] })",
     "Bad.json: /A: Test::Holder.speeed: unknown field"},
    {"StringWhereANumberGoes",
     R"({ "objects": [ { "name": "A", "components": [ { "type": "Test::Holder", "count": "three" } ] } ] })",
     "Bad.json: /A: Test::Holder.count: expected a whole number, got the text \"three\""},
    {"WholeNumberBeyondAnInt",
     R"({ "objects": [ { "name": "A", "components": [ { "type": "Test::Holder", "count": 1e22 } ] } ] })",
     "Bad.json: /A: Test::Holder.count: expected a whole number from -2147483648 to 2147483647, "
     "got the number 1e+22"},
    {"IntegerBeyondAnInt",
     R"({ "objects": [ { "name": "A", "components": [ { "type": "Test::Holder", "numbers": [1, -2147483649] } ] } ] })",
     "Bad.json: /A: Test::Holder.numbers[1]: expected a whole number from -2147483648 to "
     "2147483647, got the number -2147483649"},
    {"EnumNumberBeyondAnInt",
     R"({ "objects": [ { "name": "A", "components": [ { "type": "Test::Holder", "mode": 4294967296 } ] } ] })",
     "Bad.json: /A: Test::Holder.mode: expected a whole number from -2147483648 to 2147483647, "
     "got the number 4294967296"},
    {"NumberBeyondAFloat",
     R"({ "objects": [ { "name": "A", "components": [ { "type": "Test::Holder", "speed": -1e39 } ] } ] })",
     "Bad.json: /A: Test::Holder.speed: expected a number from -3.4e38 to 3.4e38, got the number "
     "-1e+39"},
    {"PositionBeyondAFloat",
     R"({ "objects": [ { "name": "A", "transform": { "position": [0, 1e300] } } ] })",
     "Bad.json: /A: transform.position[1]: expected a number from -3.4e38 to 3.4e38, got the "
     "number 1e+300"},
    {"MissingObject",
     R"({ "objects": [ { "name": "A", "components": [ { "type": "Test::Holder", "object": "#ghost" } ] } ] })",
     "Bad.json: /A: Test::Holder.object: no object with id 'ghost' in Bad.json"},
    {"MissingSprite",
     R"({ "objects": [ { "name": "A", "components": [ { "type": "Test::Holder", "sprite": "pictures/none.png" } ] } ] })",
     "Bad.json: /A: Test::Holder.sprite: no sprite 'pictures/none.png'"},
    {"CorruptSprite",
     R"({ "objects": [ { "name": "A", "components": [ { "type": "Test::Holder", "sprite": "pictures/broken.png" } ] } ] })",
     "Bad.json: /A: Test::Holder.sprite: 'pictures/broken.png' is not a readable PNG"},
    {"TruncatedSprite",
     R"({ "objects": [ { "name": "A", "components": [ { "type": "Test::Holder", "sprite": "pictures/truncated.png" } ] } ] })",
     "Bad.json: /A: Test::Holder.sprite: 'pictures/truncated.png' is not a readable PNG"},
    {"CorruptOgg",
     R"({ "objects": [ { "name": "A", "components": [ { "type": "Test::Holder", "clip": "sounds/broken.ogg" } ] } ] })",
     "Bad.json: /A: Test::Holder.clip: 'sounds/broken.ogg' is not a readable sound"},
    {"CorruptWav",
     R"({ "objects": [ { "name": "A", "components": [ { "type": "Test::Holder", "clip": "sounds/broken.wav" } ] } ] })",
     "Bad.json: /A: Test::Holder.clip: 'sounds/broken.wav' is not a readable sound"},
    {"PathOutsideTheAssets",
     R"({ "objects": [ { "name": "A", "components": [ { "type": "Test::Holder", "clip": "../../etc/passwd" } ] } ] })",
     "Bad.json: /A: Test::Holder.clip: no audio clip '../../etc/passwd'"},
    {"DuplicateId", R"({ "objects": [ { "name": "A", "id": "x" }, { "name": "B", "id": "x" } ] })",
     "Bad.json: /B: duplicate id 'x' (the first one is kept)"},
    {"UnknownEnumValue",
     R"({ "objects": [ { "name": "A", "components": [ { "type": "Test::Holder", "mode": "Flying" } ] } ] })",
     "Bad.json: /A: Test::Holder.mode: 'Flying' is not one of Idle, Running, Done"},
    {"WrongReferenceType",
     R"({ "objects": [ { "name": "A", "id": "a", "components": [ { "type": "Test::Holder", "probe": "#a" } ] } ] })",
     "Bad.json: /A: Test::Holder.probe: '#a' has no Test::Probe"},
    {"UnknownOperation",
     R"({ "objects": [ { "name": "A", "components": [ { "type": "Test::Probe" }, { "type": "Test::Holder",
         "onPing": [ { "component": "Test::Probe", "call": "Pong" } ] } ] } ] })",
     "Bad.json: /A: Test::Holder.onPing[0]: Test::Probe has no operation 'Pong'"},
    {"WrongArgumentCount",
     R"({ "objects": [ { "name": "A", "components": [ { "type": "Test::Probe" }, { "type": "Test::Holder",
         "onPing": [ { "component": "Test::Probe", "call": "Say" } ] } ] } ] })",
     "Bad.json: /A: Test::Holder.onPing[0]: Test::Probe.Say does not take 0 arguments"},
    {"EventArgumentOutOfRange",
     R"({ "objects": [ { "name": "A", "components": [ { "type": "Test::Probe" }, { "type": "Test::Holder",
         "onPing": [ { "component": "Test::Probe", "call": "Say", "args": ["$0"] } ] } ] } ] })",
     "Bad.json: /A: Test::Holder.onPing[0].args[0]: $0: the event has 0 arguments"},
    {"MissingTemplate", R"({ "objects": [ { "template": "templates/none.json" } ] })",
     "Bad.json: template: no template 'templates/none.json'"},
};

TEST_P(SceneReaderDiagnostics, ReportsOneLineNamingWhereAndGoesOn) {
    // The new world starts without diagnostics, so the comparison below also proves that the fault
    // caused no second line.
    TestWorld t{{Fixtures()}};
    const BadInput& input = GetParam();
    // The sibling goes in before the last "]", which closes the list of objects, and the text
    // appended there closes the list and the scene again. A new row must therefore end with that
    // list for the result to stay valid JSON.
    const std::string scene = input.scene;
    // A sound object after the broken part still loads and is created.
    const std::string withSibling =
        scene.find("\"objects\": [ {") != std::string::npos && scene.back() == '}'
            ? scene.substr(0, scene.rfind(']')) +
                  R"(, { "name": "Fine", "components": [ { "type": "Test::Probe", "tag": "fine" } ] } ] })"
            : scene;
    t.world.Scenes().LoadSceneFromText("Bad", withSibling, "Bad.json");
    EXPECT_EQ(t.DiagnosticLines(), std::vector<std::string>{input.expected});
    // A text cut short, as in TruncatedJson, doesn't end in a brace and gets no sibling; nothing
    // can be expected to awake from it.
    if (withSibling != scene) {
        EXPECT_NE(std::find(Journal().begin(), Journal().end(), "fine.Awake"), Journal().end());
    }
}

INSTANTIATE_TEST_SUITE_P(BadData, SceneReaderDiagnostics, ::testing::ValuesIn(kBadInputs),
                         [](const auto& info) { return std::string(info.param.name); });

// A number no double holds, in each kind of file the reader reads: one line naming the file, the
// line and the column, and the run goes on.
struct OutOfRangeFile {
    const char* name;
    // Makes the reader open the file by the route proper to its kind. What the call returns is
    // ignored, since the test looks at the diagnostics alone.
    std::function<void(TestWorld&)> read;
    const char* expected;
};

void PrintTo(const OutOfRangeFile& file, std::ostream* out) {
    *out << file.name;
}

class NumbersBeyondADouble : public ::testing::TestWithParam<OutOfRangeFile> {};

// The largest double is about 1.8e308, so 1e400 and -1e309 both lie beyond it. A very long number
// is quoted by its first digits and its length, here 403 characters, which keeps the message to a
// readable size.
const OutOfRangeFile kOutOfRangeFiles[] = {
    {"SceneList", [](TestWorld& t) { t.world.Scenes().LoadSceneList(); },
     "scenes/index.json: a number out of range at line 2, column 64: 1e400 does not fit in a "
     "double"},
    {"Scene",
     [](TestWorld& t) {
         // The file is read into a scene that already exists, so an empty one is made first.
         engine::Scene& scene = t.LoadScene(R"({ "objects": [] })");
         engine::SceneReader::LoadSceneFile(t.world, scene, "scenes/scene.json");
     },
     "scenes/scene.json: a number out of range at line 3, column 71: -1e309 does not fit in a "
     "double"},
    {"Template",
     [](TestWorld& t) {
         t.LoadScene(R"({ "objects": [ { "template": "templates/template.json" } ] })", "T");
     },
     "templates/template.json: a number out of range at line 3, column 12: "
     "100000000000000000000000... (403 characters) does not fit in a double"},
    {"DataAsset", [](TestWorld& t) { t.world.Assets().LoadDataAsset("content/data.json"); },
     "content/data.json: a number out of range at line 3, column 11: 1e400 does not fit in a "
     "double"},
};

TEST_P(NumbersBeyondADouble, AreReportedWithTheirPlace) {
    // This folder serves as the asset root, so the scene list read by default, scenes/index.json,
    // is the one with the bad number.
    TestWorld t{{Fixtures() / "out_of_range"}};
    GetParam().read(t);
    EXPECT_EQ(t.DiagnosticLines(), std::vector<std::string>{GetParam().expected});
}

INSTANTIATE_TEST_SUITE_P(Files, NumbersBeyondADouble, ::testing::ValuesIn(kOutOfRangeFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// Eight templates that each instantiate the next ten times would make eleven million objects:
// the load stops at its bound, names the chain it was in, and keeps what it made.
TEST(SceneReaderBoundsTest, TemplatesThatMultiplyStopAtTheBoundNamingTheChain) {
    TestWorld t{{Fixtures() / "fanout"}};
    engine::Scene& scene =
        t.LoadScene(R"({ "objects": [ { "template": "templates/t1.json" } ] })", "Fanout");
    // One t1, ten t2 and so on up to ten million t8 add up to 11,111,111 objects, far past the
    // bound of 50000. The chain reaches t8 because each template is followed to its end before the
    // next one starts; going level by level, the load would have stopped in t6 at the latest, as
    // the first five levels make 11,111 objects and the sixth another 100,000.
    EXPECT_EQ(t.DiagnosticLines(),
              std::vector<std::string>{
                  "Fanout.json: one load may create at most 50000 objects and components; the "
                  "rest is left out (stopped in templates/t1.json > templates/t2.json > "
                  "templates/t3.json > templates/t4.json > templates/t5.json > templates/t6.json "
                  "> templates/t7.json > templates/t8.json)"});
    // The part made before the stop stays in the scene and is active, so a load that was cut short
    // still leaves usable objects.
    ASSERT_EQ(scene.RootCount(), 1);
    EXPECT_EQ(scene.Root(0).Name(), "T1");
    EXPECT_TRUE(scene.Root(0).ActiveInHierarchy());
}

TEST_F(SceneReaderTest, NoPrefixOfAValidSceneCrashesTheLoader) {
    const std::string scene =
        R"({ "objects": [ { "name": "A", "id": "a", "rect": { "size": [1, 2] },
      "components": [ { "type": "Test::Holder", "object": "#a", "numbers": [1, 2],
        "onPing": [ { "target": "#a", "call": "SetActive", "args": [true] } ] } ],
      "children": [ { "template": "templates/button.json", "set": { "Test::Holder.count": 2 } } ] } ] })";
    // The whole text is left out because it is valid. Even the longest prefix lacks the final
    // brace, and the shortest is empty, so each one is malformed and has to leave a diagnostic.
    for (std::size_t n = 0; n < scene.size(); ++n) {
        // A new world for each prefix keeps the lines of an earlier one from satisfying the check.
        TestWorld fresh{{Fixtures()}};
        fresh.world.Scenes().LoadSceneFromText("Cut", scene.substr(0, n), "Cut.json");
        EXPECT_FALSE(fresh.world.GetDiagnostics().Empty()) << "prefix of " << n << " bytes";
    }
}

}  // namespace
}  // namespace test
