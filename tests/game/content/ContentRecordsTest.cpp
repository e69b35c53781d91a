/*
 * Loads data assets from JSON fixtures through the world's asset store and checks what their typed
 * getters return: nested lists, shared records, text, pictures, sounds, a vector and a colour. Two
 * tests go through the Load helper, which casts to the expected type, then end by checking that
 * loading left no diagnostics. The last one takes the other way in: scene data assigns asset paths
 * to the typed references of a component made for the test, and the diagnostic shows what a
 * mismatch does.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/content/ColorData.h"
#include "game/content/SceneObjectDataArrayX3.h"
#include "game/content/TitleDataArrayOfArray.h"
#include "game/content/TitleDataArrayX2.h"
#include "game/content/Vector3Data.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;
namespace nc = Tumbalo::NewClass;

// Holds the two list-of-lists title types, which look alike but are not interchangeable.
class TitleUser : public engine::SceneComponent {
public:
    engine::Ref<nc::TitleDataArrayOfArray> answers;
    engine::Ref<nc::TitleDataArrayX2> syllables;
    // The field names given here are the keys that the scene text of the last test uses, and the
    // ones its expected diagnostic repeats.
    static void Describe(engine::TypeBuilder<TitleUser>& t) {
        t.Field("answers", &TitleUser::answers).Field("syllables", &TitleUser::syllables);
    }
};

class ContentRecordsTest : public ::testing::Test {
protected:
    // Must run before a scene is loaded, since scene text finds the component by this registered
    // name.
    ContentRecordsTest() { engine::TypeRegistry::Component<TitleUser>("Test::TitleUser"); }

    template <class T>
    T* Load(const std::string& path) {
        // Gives null both when nothing was loaded and when the asset is of another type, so
        // callers assert on the result before they use it.
        return dynamic_cast<T*>(t.world.Assets().LoadDataAsset(path));
    }

    TestWorld t{{FixturesDir() / "game/content/fixtures"}};
};

TEST_F(ContentRecordsTest, ThingsLoadThroughEveryLevelOfGroupingWithTheirFields) {
    auto* all = Load<nc::SceneObjectDataArrayX3>("content/lists/es/all.json");
    ASSERT_NE(all, nullptr);
    // Each size is asserted, not merely expected, because the next line indexes into that list.
    ASSERT_EQ(all->SceneObjectsDataArrayofArray().size(), 1u);
    const nc::SceneObjectDataArrayX2& letters = *all->SceneObjectsDataArrayofArray()[0];
    ASSERT_EQ(letters.SceneObjectsDataArrayX2().size(), 2u);
    const auto& t_words = letters.SceneObjectsDataArrayX2()[1]->SceneObjectsData();
    ASSERT_EQ(t_words.size(), 2u);

    const nc::SceneObjectData& drum = *t_words[0];
    EXPECT_EQ(drum.Text(), "tambor");
    EXPECT_EQ(drum.Image()->Path(), "pictures/tambor.png");
    EXPECT_EQ(drum.AudioName()->Path(), "voices/es/tambor.wav");
    EXPECT_EQ(drum.AudioObject()->Path(), "sounds/tambor.wav");
    EXPECT_FALSE(drum.SquareImage());

    // Without a sound of its own the record is still complete; it is shared, not copied.
    const nc::SceneObjectData& apple = *t_words[1];
    EXPECT_EQ(apple.Text(), "<#FFEF00><size=90>m</color></size>anzana");
    EXPECT_FALSE(apple.AudioObject());
    EXPECT_TRUE(apple.AudioName());
    EXPECT_TRUE(apple.SquareImage());
    // The apple is second in the second group and first in the first group; equal addresses show
    // that both lists lead to one object.
    EXPECT_EQ(&apple, letters.SceneObjectsDataArrayX2()[0]->SceneObjectsData()[0].Get());
    EXPECT_EQ(t.DiagnosticLines(), Lines{});
}

TEST_F(ContentRecordsTest, TitlesScalesAndColoursLoadWithTheirFields) {
    auto* answers = Load<nc::TitleDataArrayOfArray>("content/titles/es/answers.json");
    auto* syllables = Load<nc::TitleDataArrayX2>("content/titles/es/syllables.json");
    auto* big = Load<nc::Vector3Data>("content/scales/big.json");
    auto* red = Load<ColorData>("content/colours/es/rojo.json");
    ASSERT_TRUE(answers && syllables && big && red);

    const nc::TitleData& question = *answers->Titles()[0]->Titles()[0];
    EXPECT_EQ(question.Text(),
              "¿Dónde está\\n{}?");  // the two characters, turned into a break later
    EXPECT_EQ(question.Audio()->Path(), "voices/es/hola.wav");
    // A title without a sound still loads, with an empty reference.
    EXPECT_FALSE(answers->Titles()[0]->Titles()[1]->Audio());
    EXPECT_EQ(syllables->TitlesArrayX2().size(), 2u);
    EXPECT_EQ(syllables->TitlesArrayX2()[1]->Titles()[1]->Text(), "ma");

    EXPECT_EQ(big->SizeValue(), (engine::Vector3{1.5f, 1.5f, 1.0f}));
    EXPECT_EQ(red->Color(), (engine::Color{0.9f, 0.1f, 0.1f, 1.0f}));
    EXPECT_EQ(red->Text(), "rojo");
    EXPECT_EQ(red->Audio()->Path(), "voices/es/rojo.wav");
    EXPECT_EQ(t.DiagnosticLines(), Lines{});
}

TEST_F(ContentRecordsTest, TheTwoListOfTitleListTypesAreNotInterchangeable) {
    // Both fields get the same file, which suits only syllables. The mismatch leaves answers empty
    // and gives one diagnostic, without stopping the other field from loading.
    t.LoadScene(R"({ "objects": [ { "name": "User", "components": [ { "type": "Test::TitleUser",
        "answers": "content/titles/es/syllables.json",
        "syllables": "content/titles/es/syllables.json" } ] } ] })");
    auto* user = t.Find("User").GetComponent<TitleUser>();
    EXPECT_FALSE(user->answers);
    EXPECT_TRUE(user->syllables);
    EXPECT_EQ(
        t.DiagnosticLines(),
        (Lines{"Test.json: /User: Test::TitleUser.answers: 'content/titles/es/syllables.json' "
               "is a Tumbalo::NewClass::TitleDataArrayX2, not a "
               "Tumbalo::NewClass::TitleDataArrayOfArray"}));
}

}  // namespace
}  // namespace test
