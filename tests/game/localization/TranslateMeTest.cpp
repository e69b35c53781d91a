/*
 * Drives the components that swap text, pictures, sounds, placements, events and data sets when
 * told a language index, where 0 is the Spanish entry and 1 the English one. Each test builds a
 * small scene from inline JSON, finds the component on the object "Subject", tells it a language
 * and compares what the scene then shows. Two parameterised suites share that path: one for lists
 * that hold the entry or are empty, one for lists too short for the index. Loading must leave no
 * diagnostics, so a warning seen later comes from the language change itself.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localization/TranslateMeEvents.h"
#include "game/localization/TranslateMeSceneObjectDataArray.h"
#include "game/localization/TranslateMeSound.h"
#include "game/localization/TranslateMeTransform.h"
#include "tests/game/localization/LocalizationFixture.h"
#include "tests/support/TestTypes.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;
namespace nc = Tumbalo::NewClass;

// googletest builds a new fixture object for each test, so the world, its scene and its
// diagnostics never carry over from one case to the next.
class TranslateMeTest : public ::testing::Test {
protected:
    // The world member is constructed before this runs, but no scene is loaded until the test
    // body, so the types named in the JSON are registered in time.
    void SetUp() override { RegisterLocalizationTestTypes(); }

    // Takes the comma-separated objects without the enclosing array. It returns void because
    // ASSERT_EQ needs that, and a failed assertion leaves only this function, not the calling
    // test.
    void Load(const std::string& objects) {
        t.LoadScene(R"({ "objects": [ )" + objects + " ] }");
        ASSERT_EQ(t.DiagnosticLines(), Lines{});
    }
    // Looks the component up by its base class, so one accessor serves whichever translatable
    // component the scene puts on "Subject". The result is dereferenced unchecked: the scene must
    // hold such an object and component.
    nc::TranslateMe& Subject() { return *t.Find("Subject").GetComponent<nc::TranslateMe>(); }
    std::string ClipOf(const engine::Ref<engine::AudioClip>& clip) {
        return clip ? clip->Path() : "-";
    }
    // Bad data is reported as the world's diagnostics, once per problem.
    Lines Warnings() const { return t.DiagnosticLines(); }

    TestWorld t{{FixturesDir() / "game/localization/fixtures"}};
};

// Indices 2 and -1 have no event, so they must raise nothing rather than fall back to a language.
TEST_F(TranslateMeTest, EventsRaiseOnlyTheEventOfTheLanguageTold) {
    Load(
        R"({ "name": "Log", "id": "log", "components": [ { "type": "Test::Probe", "tag": "log" } ] },
        { "name": "Subject", "components": [ { "type": "Tumbalo::NewClass::TranslateMeEvents",
          "spanishEvent": [ { "target": "#log", "component": "Test::Probe", "call": "Say",
                             "args": ["es"] } ],
          "englishEvent": [ { "target": "#log", "component": "Test::Probe", "call": "Say",
                             "args": ["en"] } ] } ] })");
    struct Case {
        int language;
        Lines raised;
    };
    for (const Case& c :
         {Case{0, {"log.Say(es)"}}, Case{1, {"log.Say(en)"}}, Case{2, {}}, Case{-1, {}}}) {
        SCOPED_TRACE(c.language);
        // Without this the second case would still see the first one's "log.Say(es)" and the exact
        // comparison would fail.
        Journal().clear();
        Subject().ChangeLanguage(c.language);
        EXPECT_EQ(Journal(), c.raised);
    }
}

// The component starts with luna.wav, which is not in its array, so a change to either entry is
// visible. The source starts with no clip.
TEST_F(TranslateMeTest, ASoundSelectsItsClipOnAChangeAndTheSourceGetsItOnlyWhenAsked) {
    Load(R"({ "name": "Subject", "id": "subject", "components": [
        { "type": "engine::AudioSource" },
        { "type": "Tumbalo::NewClass::TranslateMeSound", "audioVoice": "#subject",
          "audioClip": "voice/es/luna.wav",
          "audioArray": ["voice/es/sol.wav", "voice/en/sun.wav"] } ] })");
    // The cast to a reference throws if the component is of another type, so the test cannot go on
    // with a wrong object.
    auto& sound = dynamic_cast<nc::TranslateMeSound&>(Subject());
    engine::AudioSource& source = *t.Find("Subject").GetComponent<engine::AudioSource>();

    sound.ChangeLanguage(1);
    EXPECT_EQ(ClipOf(sound.audioClip), "voice/en/sun.wav");
    // The change reached only the component's own field; the source still has no clip.
    EXPECT_EQ(ClipOf(source.Clip()), "-");

    ASSERT_TRUE(Call(sound, "SelectClip"));
    EXPECT_EQ(ClipOf(source.Clip()), "voice/en/sun.wav");
    EXPECT_FALSE(source.IsPlaying());

    // At this point the source still holds sun.wav from SelectClip, so finding sol.wav below
    // proves that PlaySelectedClip hands over the clip as well as starting it.
    sound.ChangeLanguage(0);
    ASSERT_TRUE(Call(sound, "PlaySelectedClip"));
    EXPECT_EQ(ClipOf(source.Clip()), "voice/es/sol.wav");
    EXPECT_TRUE(source.IsPlaying());
    // The comparison is exact: one line for the one playback, and none from the language changes
    // or from SelectClip.
    EXPECT_EQ(t.LogLines(), Lines{"sol"});
}

// Two subjects are needed: "Subject" has a rectangle and refers to rectangles, while "Plain" and
// its references have only a transform.
TEST_F(TranslateMeTest, APlacementCopiesThePositionAndOnARectangleItsAnchorsAndSize) {
    Load(R"({ "name": "Canvas", "rect": { "size": [1000, 500] }, "children": [
          { "name": "Left", "id": "left", "rect": { "anchorMin": [0, 0], "anchorMax": [0.2, 1],
            "size": [-10, -20] } },
          { "name": "Right", "id": "right", "rect": { "anchorMin": [0.8, 0],
            "anchorMax": [1, 1], "size": [30, 40] } },
          { "name": "Subject", "rect": {}, "components": [
            { "type": "Tumbalo::NewClass::TranslateMeTransform",
              "referenceTransformArray": ["#left", "#right"] } ] } ] },
        { "name": "Here", "id": "here", "transform": { "position": [1, 2, 3] } },
        { "name": "There", "id": "there", "transform": { "position": [-4, 5, 0] } },
        { "name": "Plain", "components": [ { "type": "Tumbalo::NewClass::TranslateMeTransform",
          "referenceTransformArray": ["#here", "#there"] } ] })");
    // Index 1 picks "#right", whose anchors and size all differ from those of "#left", so a wrong
    // index would show in each check below.
    Subject().ChangeLanguage(1);
    const engine::RectTransform& rect = *t.Find("Subject").GetRectTransform();
    EXPECT_EQ(rect.AnchorMin(), engine::Vector2(0.8f, 0));
    EXPECT_EQ(rect.AnchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(rect.SizeDelta(), engine::Vector2(30, 40));

    // Without a rectangle only the world position follows.
    engine::SceneObject& plain = t.Find("Plain");
    plain.GetComponent<nc::TranslateMe>()->ChangeLanguage(1);
    EXPECT_EQ(plain.GetTransform().Position(), engine::Vector3(-4, 5, 0));
    // The null pointer is how the component stands on an object without a rectangle, and the check
    // after it shows that this is not reported as a problem.
    EXPECT_EQ(plain.GetComponent<nc::TranslateMeTransform>()->rectTransform, nullptr);
    EXPECT_EQ(Warnings(), Lines{});
}

// What a label or an image shows on "Subject": its text, or its sprite's file name.
std::string Shown(TestWorld& t) {
    engine::SceneObject& subject = t.Find("Subject");
    // The quotes make a trailing space visible, as in 'Sun '. The label is tried first; without
    // one the object must have an image, since that pointer is not checked.
    if (auto* text = subject.GetComponent<engine::Text>()) return "'" + text->GetText() + "'";
    const engine::Sprite* sprite = subject.GetComponent<engine::Image>()->Sprite();
    return sprite ? sprite->Path() : "-";
}

struct ShowCase {
    // Also becomes the test's name, so it must be unique and made of letters and digits only.
    const char* name;
    const char* component;  // the translatable component on "Subject", beside its label or image
    // JSON of the label or image component, placed before the translatable one on the same object.
    const char* graphic;
    const char* operation;  // called with the language index 1
    const char* shown;
};

// googletest finds this by argument lookup and prints the case's name instead of the struct's raw
// bytes.
void PrintTo(const ShowCase& c, std::ostream* out) {
    *out << c.name;
}

class Shows : public TranslateMeTest, public ::testing::WithParamInterface<ShowCase> {};

// Neither "old" nor luna.png below occurs in a case's list, so an untouched label or picture
// cannot be mistaken for a translated one.
const char* kLabel = R"({ "type": "engine::Text", "text": "old" })";
const char* kImage = R"({ "type": "engine::Image", "sprite": "pictures/luna.png" })";

// clang-format off
const ShowCase kShows[] = {
    {"ATextWithoutAditionalTextKeepsTheTrailingSpace",
     R"({ "type": "Tumbalo::NewClass::TranslateMeText", "textInterface": "#subject",
          "textArray": ["Sol", "Sun"] })", kLabel, "ChangeLanguage", "'Sun '"},
    {"ATextAppendsItsAditionalTextAfterASpace",
     R"({ "type": "Tumbalo::NewClass::TranslateMeText", "textInterface": "#subject",
          "textArray": ["Sol", "Sun"], "aditionalText": "3" })", kLabel, "ChangeLanguage",
     "'Sun 3'"},
    {"RefreshTextIsALanguageChange",
     R"({ "type": "Tumbalo::NewClass::TranslateMeText", "textInterface": "#subject",
          "textArray": ["Sol", "Sun"], "aditionalText": "3" })", kLabel, "RefreshText", "'Sun 3'"},
    {"ATextListIsWrittenExactly",
     R"({ "type": "Tumbalo::NewClass::TranslateMeTextV2", "textInterface": "#subject",
          "textList": ["Sol", "Sun"] })", kLabel, "ChangeLanguage", "'Sun'"},
    // Scene data may also write the lists under their property names.
    {"TheTextArrayPropertyWritesTheList",
     R"({ "type": "Tumbalo::NewClass::TranslateMeText", "textInterface": "#subject",
          "TextArray": ["Sol", "Sun"], "AditionalText": "3" })", kLabel, "ChangeLanguage",
     "'Sun 3'"},
    {"TheTextListPropertyWritesTheList",
     R"({ "type": "Tumbalo::NewClass::TranslateMeTextV2", "textInterface": "#subject",
          "TextList": ["Sol", "Sun"] })", kLabel, "ChangeLanguage", "'Sun'"},
    {"AnEmptyTextListLeavesTheLabel",
     R"({ "type": "Tumbalo::NewClass::TranslateMeTextV2", "textInterface": "#subject" })",
     kLabel, "ChangeLanguage", "'old'"},
    {"AnImageShowsTheSpriteOfTheLanguage",
     R"({ "type": "Tumbalo::NewClass::TranslateMeImage", "imageInterface": "#subject",
          "spriteArray": ["pictures/sol.png", "pictures/sun.png"] })", kImage, "ChangeLanguage",
     "pictures/sun.png"},
    {"AnImageWithoutSpritesLeavesItsPicture",
     R"({ "type": "Tumbalo::NewClass::TranslateMeImage", "imageInterface": "#subject" })",
     kImage, "ChangeLanguage", "pictures/luna.png"},
};
// clang-format on

TEST_P(Shows, WritesTheEntryOfTheLanguageToldOrNothingForAnEmptyList) {
    const ShowCase& c = GetParam();
    // Both components sit on one object with the id "subject", which is what the "#subject"
    // references in the cases resolve to.
    Load(std::string(R"({ "name": "Subject", "id": "subject", "components": [ )") + c.graphic +
         ", " + c.component + " ] }");
    // The operation is called by name with the index as its argument, so RefreshText takes a
    // language just as ChangeLanguage does.
    ASSERT_TRUE(Call(Subject(), c.operation, {1}));
    EXPECT_EQ(Shown(t), c.shown);
    // An empty list is accepted silently, unlike a list that has entries but not the one asked
    // for.
    EXPECT_EQ(Warnings(), Lines{});
}

INSTANTIATE_TEST_SUITE_P(TranslateMe, Shows, ::testing::ValuesIn(kShows),
                         [](const auto& info) { return std::string(info.param.name); });

// A per-language list the component cannot read for the language told: it changes nothing and
// says which list is short.
struct ShortListCase {
    const char* name;
    const char* objects;  // the scene's objects; the component under test is on "Subject"
    // May lie past the end or below zero: the cases use 1, 7 and -1.
    int language;
    // Text the warning must contain. For an entry that exists but is null it includes the index,
    // as in "referenceTransformArray[1]".
    const char* field;
    // Run before and after the change; the two strings must be equal, so it has to cover what the
    // component would alter.
    std::function<std::string(TestWorld&)> state;  // what the component shows
};

void PrintTo(const ShortListCase& c, std::ostream* out) {
    *out << c.name;
}

class ShortList : public TranslateMeTest, public ::testing::WithParamInterface<ShortListCase> {};

// Reads the component's own clip, as the scene for this case has no audio source.
std::string SoundState(TestWorld& t) {
    const auto* sound = t.Find("Subject").GetComponent<nc::TranslateMeSound>();
    return sound->audioClip ? sound->audioClip->Path() : "-";
}
// Joins position, left anchor and width. Had the reference been applied, the last number would be
// its width, 5.
std::string PlacementState(TestWorld& t) {
    const engine::RectTransform& r = *t.Find("Subject").GetRectTransform();
    const engine::Vector3 p = r.Position();
    return engine::Str(p.x, ",", p.y, " ", r.AnchorMin().x, " ", r.SizeDelta().x);
}

// The current clip differs from the only entry, so falling back to entry 0 would change the state
// and fail the test.
const char* kOneSound = R"({ "name": "Subject", "components": [
    { "type": "Tumbalo::NewClass::TranslateMeSound", "audioClip": "voice/es/luna.wav",
      "audioArray": ["voice/es/sol.wav"] } ] })";
const char* kOnePlacement = R"({ "name": "Canvas", "rect": { "size": [1000, 500] }, "children": [
    { "name": "Ref", "id": "ref", "rect": { "anchorMin": [0, 0], "size": [5, 5] } },
    { "name": "Subject", "rect": { "anchored": [100, 50] }, "components": [
      { "type": "Tumbalo::NewClass::TranslateMeTransform",
        "referenceTransformArray": ["#ref"] } ] } ] })";
// The list is long enough for index 1, but that entry is null, so this reaches the missing
// reference rather than the range check.
const char* kEmptyPlacement = R"({ "name": "Canvas", "rect": { "size": [1000, 500] }, "children": [
    { "name": "Ref", "id": "ref", "rect": { "anchorMin": [0, 0], "size": [5, 5] } },
    { "name": "Subject", "rect": { "anchored": [100, 50] }, "components": [
      { "type": "Tumbalo::NewClass::TranslateMeTransform",
        "referenceTransformArray": ["#ref", null] } ] } ] })";

std::string FillerState(TestWorld& t) {
    const auto* filler = t.Find("Subject").GetComponent<nc::TranslateMeSceneObjectDataArray>();
    return filler->sceneObjectDataArray ? filler->sceneObjectDataArray->Path() : "-";
}

const char* kOneText = R"({ "name": "Subject", "id": "subject", "components": [
    { "type": "engine::Text", "text": "old" },
    { "type": "Tumbalo::NewClass::TranslateMeText", "textInterface": "#subject",
      "textArray": ["Sol"] } ] })";
const char* kOneTextList = R"({ "name": "Subject", "id": "subject", "components": [
    { "type": "engine::Text", "text": "old" },
    { "type": "Tumbalo::NewClass::TranslateMeTextV2", "textInterface": "#subject",
      "textList": ["Sol"] } ] })";
// Serves two cases, index 1 just past the single entry and index -1 below the first.
const char* kOneSprite = R"({ "name": "Subject", "id": "subject", "components": [
    { "type": "engine::Image", "sprite": "pictures/luna.png" },
    { "type": "Tumbalo::NewClass::TranslateMeImage", "imageInterface": "#subject",
      "spriteArray": ["pictures/sol.png"] } ] })";
const char* kOneSet = R"({ "name": "Subject", "components": [
    { "type": "Tumbalo::NewClass::TranslateMeSceneObjectDataArray", "selected": true,
      "sceneObjectDataArrays": [ { "type": "Tumbalo::NewClass::SceneObjectDataArray" } ] } ] })";

// clang-format off
const ShortListCase kShortLists[] = {
    {"ATextWithOneEntryToldEnglish", kOneText, 1, "textArray", Shown},
    {"ATextListWithOneEntryToldEnglish", kOneTextList, 1, "textList", Shown},
    {"AnImageWithOneSpriteToldEnglish", kOneSprite, 1, "spriteArray", Shown},
    {"AnImageToldANegativeLanguage", kOneSprite, -1, "spriteArray", Shown},
    {"AFillerWithOneSetToldEnglish", kOneSet, 1, "sceneObjectDataArrays", FillerState},
    {"ASoundWithOneClipToldEnglish", kOneSound, 1, "audioArray", SoundState},
    {"ASoundToldALanguageThatIsNone", kOneSound, 7, "audioArray", SoundState},
    {"APlacementWithOneReferenceToldEnglish", kOnePlacement, 1, "referenceTransformArray",
     PlacementState},
    {"APlacementWhoseEnglishReferenceIsEmpty", kEmptyPlacement, 1, "referenceTransformArray[1]",
     PlacementState},
};
// clang-format on

TEST_P(ShortList, ChangesNothingAndNamesTheList) {
    const ShortListCase& c = GetParam();
    Load(c.objects);
    // Taken after loading, so the comparison covers only what the language change does.
    const std::string before = c.state(t);
    Subject().ChangeLanguage(c.language);
    EXPECT_EQ(c.state(t), before);
    // Told the same again, as every toggle does: the problem is not said twice.
    Subject().ChangeLanguage(c.language);
    const Lines warnings = Warnings();
    // Must stop the test on failure, because warnings[0] is read next. Two identical calls leave
    // one line.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Test.json: /"), std::string::npos) << warnings[0];
    // The type name is cut at the prefix which all the tested components share, so one check fits
    // every case.
    EXPECT_NE(warnings[0].find("Subject: Tumbalo::NewClass::TranslateMe"), std::string::npos)
        << warnings[0];
    EXPECT_NE(warnings[0].find(c.field), std::string::npos) << warnings[0];
}

INSTANTIATE_TEST_SUITE_P(TranslateMe, ShortList, ::testing::ValuesIn(kShortLists),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
