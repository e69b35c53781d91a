/*
 * Checks painting by tap, from the choice of a colour to the painted region, its spoken name and
 * its splash of ink, and then the palette that offers the colours. PaintingTest loads a scene with
 * a camera, the controller, its ink and a drawing of three regions; a test picks a colour, taps a
 * region and reads the results from the region, the audio record, the ink children and the event
 * log. PaletteTest adds the buttons, so that the pick comes from a press instead of from the test.
 * A picked colour is a list by language, Spanish first, and this order carries much of the
 * behaviour checked here.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/ColorData.h"
#include "game/core/Game.h"
#include "game/events/CallbackSimple.h"
#include "game/localization/TranslateMeTextV2.h"
#include "game/minigames/colouring/ButtoManager.h"
#include "game/minigames/colouring/ButtonColorObject.h"
#include "game/minigames/colouring/DrawElement.h"
#include "game/minigames/colouring/PaintController.h"
#include "tests/game/events/EventsFixture.h"
#include "tests/game/localization/LocalizationFixture.h"
#include "tests/support/Expect.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using Lines = std::vector<std::string>;
using Tumbalo::NewClass::ColorMiniGame::ButtoManager;
using Tumbalo::NewClass::ColorMiniGame::ButtonColorObject;
using Tumbalo::NewClass::ColorMiniGame::DrawElement;
using Tumbalo::NewClass::ColorMiniGame::PaintController;

// The same numbers stand in the JSON of kRojo and of the red regions. The tests compare colours
// exactly, so they have to be changed together.
constexpr Color kRed{0.9f, 0.2f, 0.2f, 1};

// A palette colour, Spanish then English, each with its voice.
std::string Colour(const std::string& es, const std::string& en, const std::string& rgba) {
    // The clip number follows the Spanish name, 1 for rojo and 2 for the rest, so both languages
    // of a colour use the same number in their own folder.
    auto one = [&](const std::string& text, const std::string& lang) {
        return R"({ "type": "ColorData", "text": ")" + text + R"(", "color": )" + rgba +
               R"(, "audio": "voice/)" + lang + "/" + (es == "rojo" ? "1" : "2") + R"(.wav" })";
    };
    return "[ " + one(es, "es") + ", " + one(en, "en") + " ]";
}
// The position in the list is the language index: entry 0 is Spanish and entry 1 English.
const std::string kRojo = Colour("rojo", "red", "[0.9, 0.2, 0.2, 1]");
const std::string kAzul = Colour("azul", "blue", "[0.1, 0.5, 0.9, 1]");

// A palette button in its cell: the cell is where the marker goes.
std::string Button(const std::string& name, float y) {
    // The offset belongs to the cell and the button has only a size, so a marker placed on the
    // cell is also placed on the button. The pick event hands the colours to the listener and has
    // a second entry that logs the pick.
    return R"({ "name": ")" + name + R"(Cell", "rect": { "anchored": [0, )" + std::to_string(y) +
           R"(], "size": [150, 150] }, "children": [
        { "name": ")" +
           name +
           R"(", "rect": { "size": [150, 150] }, "components": [
            { "type": "Image" }, { "type": "AudioSource" },
            { "type": "Tumbalo::NewClass::CallbackSimple" },
            { "type": "Tumbalo::NewClass::TranslateMeTextV2" },
            { "type": "Tumbalo::NewClass::ColorMiniGame::ButtonColorObject", "buttonText": "Label",
              "audioSource": ".",
              "pickEvent": [ { "target": "#listener",
                               "component": "Tumbalo::NewClass::ColorMiniGame::PaintControllerListener",
                               "call": "GetColorData", "args": ["$0"] },
                             { "target": "#log", "component": "Test::EventLog", "call": "Hit",
                               "args": ["picked )" +
           name + R"("] } ] } ],
          "children": [ { "name": "Label", "rect": {}, "components": [ { "type": "Text" } ] } ] } ] })";
}

// A region of `colour` on the red or blue material, a box of one unit at (x, 0).
std::string Region(const std::string& name, const std::string& colour, float x,
                   bool withVoice = true) {
    // A colour other than rojo gets the blue material. The regions are one unit wide and stand at
    // x -2, 2 and 4, so their boxes do not overlap. The box is 0.2 deep, which decides where a
    // splash lands.
    return R"({ "name": ")" + name + R"(", "transform": { "position": [)" + std::to_string(x) +
           R"(, 0, 0] }, "components": [
        { "type": "SpriteRenderer", "sprite": "pictures/1.png", "sharedMaterial":
            { "type": "engine::Material", "color": )" +
           (colour == "rojo" ? "[0.9, 0.2, 0.2, 1]" : "[0.1, 0.5, 0.9, 1]") + R"( } },
        { "type": "BoxCollider", "size": [1, 1, 0.2] }, )" +
           (withVoice ? R"({ "type": "AudioSource" }, )" : "") +
           R"({ "type": "Tumbalo::NewClass::ColorMiniGame::DrawElement", "colorID": ")" + colour +
           R"(", "drawGroup": "/Drawing" } ] })";
}

class PaintingTest : public ::testing::Test {
protected:
    // The scene text names test components, so their types have to be registered before Load reads
    // it.
    void SetUp() override {
        RegisterEventsTestTypes();
        RegisterLocalizationTestTypes();
    }

    // The palette, the controller with an ink container of `inkChildren`, a drawing of regions.
    void Load(int inkChildren, const std::string& palette = "",
              const std::string& language = "Spanish") {
        // The ink children start inactive, so one found active later was switched on by a splash.
        std::string ink;
        for (int k = 0; k < inkChildren; ++k)
            ink += std::string(k ? ", " : "") + R"({ "name": "Ink)" + std::to_string(k) +
                   R"(", "active": false, "components": [ { "type": "ParticleSystem",
                       "playOnAwake": true, "burstCount": 3 } ] })";
        // The palette text is added after the last object and must bring its own leading comma;
        // when it is empty the scene has no buttons and a test uses Pick.
        const std::string scene = R"({ "objects": [ )" + GameObject(language) + R"(,
          { "name": "Log", "id": "log", "components": [ { "type": "Test::EventLog" } ] },
          { "name": "Camera", "transform": { "position": [0, 0, -10] },
            "components": [ { "type": "Camera" } ] },
          { "name": "Controller", "id": "controller", "components": [
              { "type": "AudioSource" },
              { "type": "Tumbalo::NewClass::ColorMiniGame::PaintController", "inkParticle": "#ink",
                "audioSource": ".", "wrongColorEvent": [
                    { "target": "#log", "component": "Test::EventLog", "call": "Hit",
                      "args": ["wrong colour"] } ] } ] },
          { "name": "Ink", "id": "ink", "transform": { "position": [0, 5, 0] }, "children": [ )" +
                                  ink + R"( ] },
          { "name": "Listener", "id": "listener", "components": [
              { "type": "Tumbalo::NewClass::ColorMiniGame::PaintControllerListener" } ] },
          { "name": "Drawing", "components": [ { "type": "Tumbalo::NewClass::ColorMiniGame::DrawGroup",
              "groupCollections": [ { "groupName": "rojo", "drawElements": ["Red", "Mute"] },
                                    { "groupName": "azul", "drawElements": ["Blue"] } ] } ],
            "children": [ )" + Region("Red", "rojo", -2) +
                                  ", " + Region("Blue", "azul", 2) + ", " +
                                  Region("Mute", "rojo", 4, false) + R"(,
              { "name": "Plain", "transform": { "position": [0, 3, 0] },
                "components": [ { "type": "BoxCollider" } ] } ] } )" +
                                  palette + " ] }";
        // The scene reads cleanly; what the painter then finds wrong is the test's to check.
        ASSERT_EQ(t.ReadProblems(scene), Lines{});
        t.LoadScene(scene);
        // The regions link themselves a second after their drawing is created.
        t.Advance(1.1);
    }

    PaintController& Controller() { return *t.Find("Controller").GetComponent<PaintController>(); }
    DrawElement& RegionNamed(const std::string& name) {
        return *t.Find(name).GetComponent<DrawElement>();
    }
    // The colours scene data picks, as the palette's event hands them.
    void Pick(const std::string& es, const std::string& en) {
        // Goes straight to the controller, without palette or listener. The colour is kRed and the
        // clips have number 1 whatever the names are, so a test of "azul" turns on the name alone.
        std::vector<engine::Ref<ColorData>> picked;
        for (const std::string& text : {es, en}) {
            auto colour = std::make_unique<ColorData>();
            colour->SetText(text);
            colour->SetColor(kRed);
            colour->SetAudio(
                t.world.Assets().LoadClip(text == es ? "voice/es/1.wav" : "voice/en/1.wav"));
            // The asset store takes over the object, and the list handed to the controller only
            // refers to it.
            picked.emplace_back(static_cast<ColorData*>(
                t.world.Assets().Adopt("colour/" + text, std::move(colour))));
        }
        Controller().GetColorData(picked);
    }
    // A finger on the region: the pointer over it, then the tap handed over.
    void Tap(const std::string& name) {
        // The pointer has to be over the region first, because the splash appears where the finger
        // is. The tap itself names its object, so it reaches one without a region, such as Plain,
        // in the same way.
        engine::SceneObject& o = t.Find(name);
        input.Move(
            engine::Camera::Main(t.world)->WorldToScreenPoint(o.GetTransform().Position()).XY());
        t.Step();
        // The operation is called by its name, as scene data would call it, and the call must be
        // found and accepted.
        ASSERT_TRUE(CallOperation(Controller(), "CallObjectTapEvent", {engine::ObjectValue(&o)}));
    }
    Color Shown(const std::string& name) {
        return t.Find(name).GetComponent<engine::SpriteRenderer>()->EffectiveMaterialColor();
    }
    // "/Source clip" for each clip started since the last call.
    Lines Started() {
        // Clears the record as it reads. Tests also call it and drop the result, so that sounds
        // from the setup do not count.
        Lines lines;
        for (const engine::PlaybackEntry& e : audio.Record())
            if (e.change == engine::PlaybackChange::Started)
                lines.push_back(e.source + " " + e.clip);
        audio.ClearRecord();
        return lines;
    }
    // The ink children that are active.
    Lines Splashes() {
        // Tells which children were switched on, not whether they still play. The tests switch
        // them off by hand when they want to see the next splash.
        Lines active;
        engine::SceneObject& ink = *Controller().inkParticle;
        for (int i = 0; i < ink.ChildCount(); ++i)
            if (ink.Child(i).ActiveSelf()) active.push_back(ink.Child(i).Name());
        return active;
    }
    // Empties the log. The lines keep the '@' and the frame number, which the palette test
    // compares.
    Lines Take() { return std::exchange(t.Find("Log").GetComponent<EventLog>()->lines, {}); }

    TestWorld t{{FixturesDir() / "game/minigames/fixtures"}};
    // These references are taken from the world, so they must be declared after it: members are
    // initialised in the order of their declaration.
    engine::Input& input = t.world.GetService<engine::Input>();
    engine::AudioService& audio = t.world.GetService<engine::AudioService>();
};

// ---- Taps on regions --------------------------------------------------------------------------

struct TapCase {
    const char* name;
    const char* pickedEs;  // nothing picked when empty
    const char* pickedEn;
    const char* language;
    const char* tapped;
    // Both are false when the tap means nothing, with no colour picked or no region under it. They
    // are not true together.
    bool paints;
    bool wrong;  // a colour picked, on a region that wants another
};

void PrintTo(const TapCase& c, std::ostream* out) {
    *out << c.name;
}

class TapOnRegion : public PaintingTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapOnRegion, OnlyTheRegionsOwnSpanishColourNamePaintsItWhateverTheLanguage) {
    const TapCase& c = GetParam();
    Load(4, "", c.language);
    if (*c.pickedEs) Pick(c.pickedEs, c.pickedEn);
    // Drops the sounds recorded so far; only those of the tap count.
    Started();
    Tap(c.tapped);
    if (c.paints) {
        EXPECT_EQ(Shown("Red"), kRed);
        EXPECT_FALSE(RegionNamed("Red").CanCallEvent());
        // The voice follows the language although the match does not: in English, "rojo" paints
        // the region and voice/en/1.wav is played.
        const std::string voice =
            std::string("voice/") + (c.language[0] == 'E' ? "en" : "es") + "/1.wav";
        // Exactly one clip, played by the region's own source and not by the controller's.
        EXPECT_EQ(Started(), Lines{"/Drawing/Red " + voice});
        // The turn moves on before it is used, so the first splash of four takes Ink1 and not
        // Ink0.
        EXPECT_EQ(Splashes(), Lines{"Ink1"});
    } else {
        EXPECT_EQ(Shown("Red"), Color::White());
        EXPECT_TRUE(RegionNamed("Red").CanCallEvent());
        EXPECT_EQ(Started(), Lines{});
        EXPECT_EQ(Splashes(), Lines{});
    }
    EXPECT_EQ(Shown("Blue"), Color::White());
    // Without a palette only the wrong-colour event writes to the log, so counting the lines is
    // enough.
    EXPECT_EQ(Take().size(), c.wrong ? 1u : 0u);
    EXPECT_EQ(t.LogLines(), Lines{});
    EXPECT_EQ(t.DiagnosticLines(), Lines{});
}

// The name compared is entry 0 of the pick, letter for letter. "red" in that place fails even when
// the game is in English, and so does "Rojo". Plain has a collider but no region component, so a
// tap on it is not even a wrong colour.
INSTANTIATE_TEST_SUITE_P(
    Taps, TapOnRegion,
    ::testing::Values(TapCase{"RightColour", "rojo", "red", "Spanish", "Red", true, false},
                      TapCase{"RightColourInEnglish", "rojo", "red", "English", "Red", true, false},
                      // The English name is only what is said.
                      TapCase{"EnglishNameAsIdentifier", "red", "rojo", "English", "Red", false,
                              true},
                      TapCase{"OtherColour", "azul", "blue", "Spanish", "Red", false, true},
                      TapCase{"NothingPicked", "", "", "Spanish", "Red", false, false},
                      TapCase{"NotARegion", "rojo", "red", "Spanish", "Plain", false, false},
                      TapCase{"CaseDiffers", "Rojo", "red", "Spanish", "Red", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PaintingTest, APaintedRegionTappedAgainSaysNothingAndShowsNoSplash) {
    Load(4);
    Pick("rojo", "red");
    Tap("Red");
    Started();
    // Switched off by hand, so that a second splash would show up whichever child it took.
    t.Find("Ink1").SetActive(false);
    Tap("Red");
    // Nor is a painted region a wrong one for another colour.
    Pick("azul", "blue");
    Tap("Red");
    EXPECT_EQ(Started(), Lines{});
    EXPECT_EQ(Splashes(), Lines{});
    EXPECT_EQ(Take(), Lines{});
    // Still at the child of the first splash: the refused taps did not move the turn on.
    EXPECT_EQ(Controller().indexParticle, 1);
}

TEST_F(PaintingTest, TheSplashTakesTheRegionsColourAtTheFingerAndGoesWithTheDrawing) {
    Load(4);
    Pick("rojo", "red");
    Tap("Red");
    engine::SceneObject& ink = *Controller().inkParticle;
    // On the region's collider, nearest the camera.
    ExpectNear(ink.GetTransform().Position(), {-2, 0, -0.1f});
    // The container began without a parent; under the drawing it is hidden together with it.
    EXPECT_EQ(ink.Parent(), &t.Find("Drawing"));
    const auto* particles = ink.Child(1).GetComponent<engine::ParticleSystem>();
    EXPECT_EQ(particles->StartColor(), kRed);
    EXPECT_TRUE(particles->IsPlaying());
}

// The length of the list is also the number of paintings the test makes.
struct InkCase {
    const char* name;
    int children;
    Lines used;  // the child each successive splash activates
};

void PrintTo(const InkCase& c, std::ostream* out) {
    *out << c.name;
}

class InkCycle : public PaintingTest, public ::testing::WithParamInterface<InkCase> {};

// The turn wraps at the child count minus one: the last child is never used.
TEST_P(InkCycle, SuccessivePaintingsTakeTheInkChildrenInTurn) {
    Load(GetParam().children);
    Lines used;
    for (std::size_t k = 0; k < GetParam().used.size(); ++k) {
        // A painted region ignores taps, so it has to be blank again before each round.
        RegionNamed("Red").ResetSetColor();
        Pick("rojo", "red");
        Tap("Red");
        const Lines active = Splashes();
        used.push_back(active.empty() ? "none" : active.front());
        // With the children switched off, the next round finds only its own splash active.
        for (int i = 0; i < Controller().inkParticle->ChildCount(); ++i)
            Controller().inkParticle->Child(i).SetActive(false);
    }
    EXPECT_EQ(used, GetParam().used);
}

// Four children wrap at three, which gives Ink1, Ink2, Ink0 and round again. Two wrap at one, so
// Ink0 is used each time and Ink1 stays unused. With a single child the count minus one is zero,
// and that child is used although it is also the last.
INSTANTIATE_TEST_SUITE_P(
    Containers, InkCycle,
    ::testing::Values(InkCase{"Four", 4, {"Ink1", "Ink2", "Ink0", "Ink1", "Ink2", "Ink0"}},
                      InkCase{"Two", 2, {"Ink0", "Ink0", "Ink0"}},
                      InkCase{"One", 1, {"Ink0", "Ink0"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The missing voice and the missing splash are reported separately, the voice first, and neither
// keeps the region from being painted.
TEST_F(PaintingTest, AnEmptyInkContainerOrARegionWithoutAVoiceStillPaintsAndSaysWhatIsMissing) {
    Load(0);
    Pick("rojo", "red");
    Tap("Mute");
    EXPECT_EQ(Shown("Mute"), kRed);
    Tap("Mute");  // said once
    EXPECT_EQ(t.DiagnosticLines(),
              (Lines{"Test.json: /Controller: Tumbalo::NewClass::ColorMiniGame::PaintController: "
                     "every region must carry "
                     "an audio source and '/Drawing/Mute' has none; its colour is not said",
                     "Test.json: /Controller: Tumbalo::NewClass::ColorMiniGame::PaintController: "
                     "the inkParticle "
                     "container has no children; no splash"}));
}

// The name is matched against entry 0, which is there, but the voice is looked up at index 1 for
// English. The message gives the index needed and then the number of entries: entry 1 is wanted
// and the list holds one, at index 0.
TEST_F(PaintingTest, APickWithoutTheCurrentLanguagesEntryPaintsButSaysNothing) {
    Load(4, "", "English");
    std::vector<engine::Ref<ColorData>> spanishOnly;
    auto colour = std::make_unique<ColorData>();
    colour->SetText("rojo");
    spanishOnly.emplace_back(
        static_cast<ColorData*>(t.world.Assets().Adopt("rojo", std::move(colour))));
    Controller().GetColorData(spanishOnly);
    Started();
    Tap("Red");
    // The pick was given no colour here, yet the region shows its red: what appears is the
    // region's own material.
    EXPECT_EQ(Shown("Red"), kRed);
    EXPECT_EQ(Started(), Lines{});
    EXPECT_EQ(t.DiagnosticLines(),
              Lines{"Test.json: /Controller: Tumbalo::NewClass::ColorMiniGame::PaintController: "
                    "CallObjectTapEvent "
                    "needs the picked colour's entry 1 and it has 1; no voice"});
}

// ---- The palette ------------------------------------------------------------------------------

std::string Palette(const std::string& extraFields = "", bool secondData = true) {
    // Begins with a comma because Load puts it behind the last object. The extra fields need a
    // leading comma for the same reason. Without the second data entry there are two buttons and
    // data for only one.
    return R"(,
      { "name": "Canvas", "rect": {}, "components": [ { "type": "Canvas", "referenceResolution": [1920, 1080] } ],
        "children": [
          { "name": "Grid", "rect": { "anchored": [100, 0] }, "children": [ )" +
           Button("RedButton", 200) + ", " + Button("BlueButton", 0) + R"( ] },
          { "name": "Marker", "rect": { "size": [160, 160] } },
          { "name": "Up", "rect": {}, "components": [ { "type": "Tumbalo::NewClass::CallbackSimple" } ] },
          { "name": "Down", "rect": {}, "components": [ { "type": "Tumbalo::NewClass::CallbackSimple" } ] } ] },
      { "name": "Palette", "components": [
          { "type": "Tumbalo::NewClass::ColorMiniGame::ButtoManager",
            "buttonGrid": "/Canvas/Grid", "buttonSelection": "/Canvas/Marker",
            "buttonUp": "/Canvas/Up", "buttonDown": "/Canvas/Down",
            "buttonsColor": ["/Canvas/Grid/RedButtonCell/RedButton", "/Canvas/Grid/BlueButtonCell/BlueButton"],
            "buttonsData": [ { "butonImage": "pictures/1.png", "colorsData": )" +
           kRojo + " }" +
           (secondData ? R"(, { "butonImage": "pictures/2.png", "colorsData": )" + kAzul + " }"
                       : "") +
           " ]" + extraFields + " } ] }";
}

class PaletteTest : public PaintingTest {
protected:
    ButtonColorObject& ButtonNamed(const std::string& name) {
        return *t.Find(name).GetComponent<ButtonColorObject>();
    }
    // Raises the event on the object's callback component, which the colour buttons and the two
    // arrows both have, so one helper presses them all.
    void Press(const std::string& name) {
        t.Find(name).GetComponent<Tumbalo::NewClass::CallbackSimple>()->CallEvent();
    }
    float GridHeight() { return t.Find("Grid").GetTransform().LocalPosition().y; }
};

TEST_F(PaletteTest, EachButtonShowsItsColourPictureAndNameAndItsLabelFollowsTheLanguage) {
    Load(4, Palette());
    ButtonColorObject& red = ButtonNamed("RedButton");
    EXPECT_EQ(red.ColorsData().size(), 2u);
    EXPECT_EQ(red.ColorsData()[1]->Text(), "red");
    EXPECT_EQ(red.GetComponent<engine::Image>()->Sprite()->Path(), "pictures/1.png");
    // Load sets the game to Spanish unless told otherwise, so the label and the clip start from
    // entry 0.
    EXPECT_EQ(red.buttonText->GetText(), "rojo");
    EXPECT_EQ(red.audioSource->Clip()->Path(), "voice/es/1.wav");
    auto& label = *red.GetComponent<Tumbalo::NewClass::TranslateMeTextV2>();
    EXPECT_EQ(label.TextList(), (Lines{"rojo", "red"}));
    // Changes this label only. The game's language is set separately below, and that is the one
    // the voice goes by.
    label.ChangeLanguage(1);
    EXPECT_EQ(red.buttonText->GetText(), "red");
    // The voice follows the language when it is asked for.
    Tumbalo::NewClass::Game::SetLanguageIndex(Tumbalo::NewClass::Language::English);
    Started();
    // The source still held the Spanish clip after setup; the call has to look the clip up again
    // for the current language.
    red.CallAudio();
    EXPECT_EQ(Started(), Lines{"/Canvas/Grid/RedButtonCell/RedButton voice/en/1.wav"});
    EXPECT_EQ(t.LogLines(), Lines{});
    EXPECT_EQ(t.DiagnosticLines(), Lines{});
}

TEST_F(PaletteTest, APressHandsTheColoursToThePainterThenMarksTheButtonsCell) {
    Load(4, Palette());
    Press("BlueButton");
    // No frame is run between the press and this check, so the logged frame must be the current
    // one: the pick is handed over within the press itself.
    EXPECT_EQ(Take(), Lines{"picked BlueButton@" + std::to_string(t.world.GetTime().frameCount)});
    ASSERT_EQ(Controller().colorData.size(), 2u);
    EXPECT_EQ(Controller().colorData[0]->Text(), "azul");
    // World positions are compared, because the marker and the cell have different parents and
    // their local positions would not agree.
    ExpectNear(t.Find("Marker").GetTransform().Position(),
               t.Find("BlueButtonCell").GetTransform().Position());
    // The picked colour now paints its region.
    Tap("Blue");
    EXPECT_FALSE(RegionNamed("Blue").CanCallEvent());
}

TEST_F(PaletteTest, UnmatchedButtonListsSetUpTheButtonsBothHaveAndSaySo) {
    Load(4, Palette("", false));
    EXPECT_EQ(ButtonNamed("RedButton").buttonText->GetText(), "rojo");
    // The second button has no data at its index and is left without colours, while the first is
    // set up in full.
    EXPECT_TRUE(ButtonNamed("BlueButton").ColorsData().empty());
    EXPECT_EQ(
        t.DiagnosticLines(),
        Lines{"Test.json: /Palette: Tumbalo::NewClass::ColorMiniGame::ButtoManager: buttonsData "
              "(1) and "
              "buttonsColor (2) must be index-parallel; only the first 1 buttons are set up"});
}

// The limits are bounds on the grid's local height, which starts at 0, and the presses are made in
// the order given.
struct ScrollCase {
    const char* name;
    float limitBottom, limitUp;
    Lines presses;  // "Up" or "Down"
    float height;   // of the grid afterwards
};

void PrintTo(const ScrollCase& c, std::ostream* out) {
    *out << c.name;
}

class PaletteScroll : public PaletteTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(PaletteScroll, TheArrowsMoveTheColumnByItsStepWithinTheLimits) {
    const ScrollCase& c = GetParam();
    Load(4, Palette(R"(, "moveAmount": 150, "limitBottom": )" + std::to_string(c.limitBottom) +
                    R"(, "limitUp": )" + std::to_string(c.limitUp)));
    // Kept so that the test can show that the arrows change the height and leave the other two
    // axes alone.
    const Vector3 before = t.Find("Grid").GetTransform().LocalPosition();
    // A step that would pass a limit is cut short, not refused. With the limit at 200, two presses
    // up go to 150 and then to 200, not 300; with -200 below, two presses down go to -150 and then
    // to -200. Already at the limit, a press changes nothing.
    for (const std::string& arrow : c.presses)
        Press(arrow);
    const Vector3 after = t.Find("Grid").GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(after.y, c.height);
    EXPECT_FLOAT_EQ(after.x, before.x);
    EXPECT_FLOAT_EQ(after.z, before.z);
}

// The grid starts at height 0.
INSTANTIATE_TEST_SUITE_P(Presses, PaletteScroll,
                         ::testing::Values(ScrollCase{"UpTwice", -300, 400, {"Up", "Up"}, 300},
                                           ScrollCase{"UpToTheLimit", -300, 200, {"Up", "Up"}, 200},
                                           ScrollCase{"UpAtTheLimit", -300, 0, {"Up"}, 0},
                                           ScrollCase{
                                               "DownToTheLimit", -200, 0, {"Down", "Down"}, -200},
                                           ScrollCase{"DownThenUp", -300, 0, {"Down", "Up"}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
