/*
 * Runs the puzzle controller in a scene written as JSON and checks the walk over the picture
 * groups, the setup of layouts and pieces, the win check and the reports for unusable content.
 * Letters, Layout and ControllerFields each write a part of the scene from a Content, and
 * PuzzleTest::Load joins them. Loading the scene runs the first setup, so each later SetupPuzzle
 * call shows the next record of the walk. The numbering of words, pictures and positions lets a
 * test tell from a value which record or piece it came from. Events arrive as lines in the Log
 * object, which Take empties.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/Game.h"
#include "game/events/CustomTag.h"
#include "game/events/EventCollisionCustomTag.h"
#include "game/minigames/puzzle/Piece.h"
#include "game/minigames/puzzle/PuzzleController.h"
#include "game/minigames/puzzle/PuzzleControllerListener.h"
#include "game/minigames/puzzle/PuzzleGroupImage.h"
#include "tests/game/events/EventsFixture.h"
#include "tests/game/localization/LocalizationFixture.h"
#include "tests/support/Expect.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using engine::Vector3;
using Lines = std::vector<std::string>;
using Quirlo::NewClass::PuzzleMiniGame::Piece;
using Quirlo::NewClass::PuzzleMiniGame::PuzzleController;
using Quirlo::NewClass::PuzzleMiniGame::PuzzleGroupImage;

// Which records are square pictures.
using SquareRule = bool (*)(int group, int record);
// A plain function, since SquareRule is a bare function pointer. A lambda can stand in only if it
// captures nothing, as in the test that switches layouts.
bool AllSquare(int, int) {
    return true;
}
bool NoneSquare(int, int) {
    return false;
}

// The pictures of one language written inline: group g, record r reads "<lang>:g<g>r<r>" with
// the highlight tags around its first letter, picture 1 or 2 by parity, the language's voice.
std::string Letters(const std::string& lang, const std::vector<int>& sizes, SquareRule square) {
    // Sizes {3, 2} for "es" give the words g0r0, g0r1, g0r2 in the first group and g1r0, g1r1 in
    // the second, each after "es:".
    std::string groups;
    for (std::size_t g = 0; g < sizes.size(); ++g) {
        std::string records;
        for (int r = 0; r < sizes[g]; ++r) {
            const std::string word = "g" + std::to_string(g) + "r" + std::to_string(r);
            // The picture and voice number is 1 + r % 2, so records 0 and 2 use number 1 and
            // record 1 uses number 2. Neighbouring records thus differ, and a setup that failed to
            // change the picture would be noticed.
            records += std::string(r ? ", " : "") +
                       R"({ "type": "Tumbalo::NewClass::SceneObjectData", "text": ")" + lang +
                       ":<#FFEF00><size=90>" + word.substr(0, 1) + "</color></size>" +
                       word.substr(1) + R"(", "image": "pictures/)" + std::to_string(1 + r % 2) +
                       R"(.png", "audioName": "voice/)" + lang + "/" + std::to_string(1 + r % 2) +
                       R"(.wav", "squareImage": )" +
                       (square(static_cast<int>(g), r) ? "true" : "false") + " }";
        }
        groups += std::string(g ? ", " : "") +
                  R"({ "type": "Tumbalo::NewClass::SceneObjectDataArray", "sceneObjectsData": [ )" +
                  records + " ] }";
    }
    return R"({ "type": "Tumbalo::NewClass::SceneObjectDataArrayX2", "sceneObjectsDataArrayX2": [ )" +
           groups + " ] }";
}

// A layout root holding its full picture (with an overlay, a frame and a mask of its own) and
// `pieces` pieces side by side at x = 0, 2, 4 …, each with its drop target under it.
std::string Layout(const std::string& name, int pieces) {
    // The picture sits at x = 1, off the first piece, so its offset from each piece is never zero.
    // The border starts inactive, which lets a test see that setup turns it on.
    std::string children = R"({ "name": "Picture", "transform": { "position": [1, 0, 0] },
        "components": [
          { "type": "engine::SpriteRenderer", "sprite": "pictures/1.png" },
          { "type": "engine::SpriteMask", "sprite": "pictures/mask.png" },
          { "type": "Quirlo::NewClass::PuzzleMiniGame::PuzzleGroupImage", "puzzleGroupImageGO": ".",
            "objectImage": ".", "overImage": "Over", "borderImage": "Border" } ],
        "children": [
          { "name": "Over", "components": [ { "type": "engine::SpriteRenderer" } ] },
          { "name": "Border", "active": false, "components": [ { "type": "engine::SpriteRenderer" } ] } ] })";
    // The tags start as "unset" on the piece and "none" on its target, so they match only after
    // setup has written both. The outline starts disabled for the same reason as the border. The
    // target logs its piece's number when it is entered, and its smaller box lies at the piece's
    // own centre.
    for (int k = 0; k < pieces; ++k)
        children += R"(, { "name": "Piece)" + std::to_string(k) +
                    R"(", "transform": { "position": [)" + std::to_string(2 * k) + R"(, 0, 0] },
        "components": [
          { "type": "engine::SortingGroup" },
          { "type": "engine::SpriteMask", "sprite": "pictures/mask.png" },
          { "type": "engine::BoxCollider2D", "size": [1, 1] },
          { "type": "Quirlo::NewClass::Utils::Tags::CustomTag", "tagName": "unset" },
          { "type": "Quirlo::NewClass::PuzzleMiniGame::Piece", "pieceTarget": "Target",
            "pieceBorder": "Outline", "sortingGroup": "." } ],
        "children": [
          { "name": "Target", "components": [
              { "type": "engine::BoxCollider2D", "size": [0.5, 0.5], "isTrigger": true },
              { "type": "Quirlo::NewClass::Utils::Events::EventCollisionCustomTag", "tagName": "none",
                "EnterEnventTrigger": [ { "target": "#log", "component": "Test::EventLog",
                                          "call": "Hit", "args": ["Piece)" +
                    std::to_string(k) + R"( target entered"] } ] } ] },
          { "name": "Outline", "components": [ { "type": "engine::SpriteRenderer", "enabled": false } ] } ] })";
    return R"({ "name": ")" + name + R"(", "children": [ )" + children + " ] }";
}

// Tests fill this by position, as in {{3, 2}, {}, AllSquare, 2}, so the order of the fields is
// part of how it is used. An empty English list means the same group sizes as the Spanish one.
struct Content {
    std::vector<int> spanish = {};
    std::vector<int> english = {};
    SquareRule square = AllSquare;
    // Places in the menu. Four are enough for either layout, and a setup needs at least one per
    // piece.
    int slots = 4;
    std::string language = "Spanish";
};

// The controller's fields as scene data writes them; `overrides` replace or add entries.
std::string ControllerFields(const Content& c,
                             const std::vector<std::pair<std::string, std::string>>& overrides) {
    // Square pictures use entry 0 of both lists in puzzleType and the others use entry 1, so the
    // two lists have to keep the same order.
    std::vector<std::pair<std::string, std::string>> fields = {
        {"puzzleType", R"({ "puzzleTypes": ["/Board/Square", "/Board/Wide"],
            "puzzleGroupImages": ["/Board/Square/Picture", "/Board/Wide/Picture"] })"},
        {"lettersArray", "[ " + Letters("es", c.spanish, c.square) + ", " +
                             Letters("en", c.english.empty() ? c.spanish : c.english, c.square) +
                             " ]"},
        {"textMesh", R"("#word")"},
        {"audioSource", R"("#voice")"},
        {"WinEvent", R"([ { "target": "#log", "component": "Test::EventLog", "call": "Hit",
                           "args": ["win"] } ])"}};
    for (const auto& entry : overrides) {
        // An override with a known name replaces the value in place, so the field is not written
        // twice; an unknown one, such as indexLetter, is added at the end.
        auto it = std::find_if(fields.begin(), fields.end(),
                               [&](const auto& f) { return f.first == entry.first; });
        if (it != fields.end())
            it->second = entry.second;
        else
            fields.push_back(entry);
    }
    // Each field brings its own leading comma because the text is pasted directly after the
    // component's "type" entry.
    std::string text;
    for (const auto& [key, value] : fields)
        text += ", \"" + key + "\": " + value;
    return text;
}

using Overrides = std::vector<std::pair<std::string, std::string>>;

class PuzzleTest : public ::testing::Test {
protected:
    // The scene names test types such as Test::EventLog, so they are registered before the test
    // body calls Load.
    void SetUp() override {
        RegisterEventsTestTypes();
        RegisterLocalizationTestTypes();
    }

    void Load(const Content& c, const Overrides& overrides = {}) {
        // Slot k is at y = 3 k under a menu at x = 10, so its world position is (10, 3 k, 0). No
        // piece's solved place has that x, which makes a piece in the menu easy to tell from one
        // on the board.
        std::string slots;
        for (int k = 0; k < c.slots; ++k)
            slots += std::string(k ? ", " : "") + R"({ "name": "Slot)" + std::to_string(k) +
                     R"(", "transform": { "position": [0, )" + std::to_string(3 * k) +
                     R"(, 0], "scale": 0.5 } })";
        const std::string scene = R"({ "objects": [ )" + GameObject(c.language) + R"(,
          { "name": "Log", "id": "log", "components": [ { "type": "Test::EventLog" } ] },
          { "name": "Board", "children": [ )" +
                                  Layout("Square", 3) + ", " + Layout("Wide", 2) + R"( ] },
          { "name": "Menu", "transform": { "position": [10, 0, 0] },
            "components": [ { "type": "Quirlo::NewClass::PuzzleMiniGame::PiecePositions" } ],
            "children": [ )" + slots +
                                  R"( ] },
          { "name": "Word", "id": "word", "rect": {}, "components": [ { "type": "engine::Text" } ] },
          { "name": "Voice", "id": "voice", "components": [ { "type": "engine::AudioSource" } ] },
          { "name": "Controller", "components": [
              { "type": "Quirlo::NewClass::PuzzleMiniGame::PuzzleController" )" +
                                  ControllerFields(c, overrides) + R"( } ] } ] })";
        // The scene reads cleanly; what the controller then finds wrong is the test's to check.
        ASSERT_EQ(t.ReadProblems(scene), Lines{});
        // The first setup runs in here. Seen from a test, record 0 is already on the screen when
        // Load returns.
        t.LoadScene(scene);
    }

    PuzzleController& Controller() {
        return *t.Find("Controller").GetComponent<PuzzleController>();
    }
    Piece& PieceAt(const std::string& path) { return *Object(path).GetComponent<Piece>(); }
    // Starts at the active Board and follows a path from there, so a layout that is switched off
    // can still be reached. The expectation prints the path before a missing object would be used.
    engine::SceneObject& Object(const std::string& path) {
        engine::SceneObject* o = t.world.FindActiveObject("Board")->FindChild(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    std::string Word() { return t.Find("Word").GetComponent<engine::Text>()->GetText(); }
    // An empty string stands for a source without a clip.
    std::string Clip() {
        const auto clip = t.Find("Voice").GetComponent<engine::AudioSource>()->Clip();
        return clip ? clip->Path() : "";
    }
    // Empties the log as it reads it, so each call returns only what happened since the one
    // before.
    Lines Take() { return std::exchange(t.Find("Log").GetComponent<EventLog>()->lines, {}); }
    // What was logged and every data diagnostic.
    std::vector<std::string> Warnings() {
        // Log lines come first and diagnostics after them. A test that expects no lines here
        // therefore demands silence in both places.
        std::vector<std::string> lines = t.LogLines();
        for (const std::string& line : t.DiagnosticLines())
            lines.push_back(line);
        return lines;
    }

    TestWorld t{{FixturesDir() / "game/minigames/fixtures"}};
};

// ---- The walk over the groups -----------------------------------------------------------------

struct WalkCase {
    const char* name;
    std::vector<int> groups;  // records per group
    Lines shown;              // the words of successive setups
};

// Lets GoogleTest print the name in place of the lists.
void PrintTo(const WalkCase& c, std::ostream* out) {
    *out << c.name;
}

class PuzzleWalk : public PuzzleTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(PuzzleWalk, SuccessiveSetupsShowTheRecordsOfTheWalk) {
    // Only the group sizes are given, so the pictures are square, the language is Spanish and the
    // English groups are the same size.
    Load({GetParam().groups});
    Lines shown{Word()};
    // Starts at 1 because the load already supplied the first word; seven expected words take six
    // calls. For groups of 3, 2 and 4 the walk goes through g0r1, g0r2 and g1r1 and then returns
    // to g0r1, not to g0r0.
    for (std::size_t k = 1; k < GetParam().shown.size(); ++k) {
        Controller().SetupPuzzle();
        shown.push_back(Word());
    }
    EXPECT_EQ(shown, GetParam().shown);
    // Starting the walk over after its last group is normal and must not be reported.
    EXPECT_EQ(Warnings(), Lines{});
}

// Record 0 of a group shows only on the first setup; the last group never shows.
INSTANTIATE_TEST_SUITE_P(
    Groups, PuzzleWalk,
    ::testing::Values(WalkCase{"ThreeTwoFour",
                               {3, 2, 4},
                               {"es:g0r0", "es:g0r1", "es:g0r2", "es:g1r1", "es:g0r1", "es:g0r2",
                                "es:g1r1"}},
                      WalkCase{"OneGroup", {3}, {"es:g0r0", "es:g0r1", "es:g0r1", "es:g0r1"}},
                      WalkCase{"TwoPairs", {2, 2}, {"es:g0r0", "es:g0r1", "es:g0r1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PuzzleTest, TheFirstSetupInEnglishShowsTheEnglishWordAndLoadsItsVoice) {
    Load({{3, 2}, {3, 2}, AllSquare, 4, "English"});
    EXPECT_EQ(Word(), "en:g0r0");
    // Record 0 uses number 1, so the clip shows that both the language and the record were
    // followed.
    EXPECT_EQ(Clip(), "voice/en/1.wav");
    // Index 1 selects the English entry of lettersArray.
    EXPECT_EQ(Controller().indexLanguange, 1);
}

TEST_F(PuzzleTest, TheWordIsShownWithoutTheHighlightTagsOfItsFirstLetter) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // The highlight goes wherever it stands in the word, also around the accented letter, which
    // takes more than one byte in UTF-8. A word without tags is unchanged, and the last case shows
    // that tags of another colour stay: only the highlight is removed, not markup in general.
    for (const Case& c :
         {Case{"<#FFEF00><size=90>a</color></size>beja", "abeja"},
          Case{"<#FFEF00><size=90>á</color></size>rbol", "árbol"}, Case{"taxi", "taxi"},
          Case{"ta<#FFEF00><size=90>x</color></size>i", "taxi"},
          Case{"<#c80c5c>rojo</color>", "<#c80c5c>rojo</color>"}})
        EXPECT_EQ(PuzzleController::PlainWord(c.text), c.shown) << c.text;
}

// ---- Layouts and pieces -----------------------------------------------------------------------

TEST_F(PuzzleTest, ASquarePictureSetsUpOnlyTheSquareLayoutsPiecesEachWithItsCopyOfThePicture) {
    Load({{3, 2}});
    EXPECT_TRUE(Object("Square").ActiveSelf());
    EXPECT_FALSE(Object("Wide").ActiveSelf());
    // The square layout has three pieces and the wide one two, so the count alone tells which
    // layout was collected.
    ASSERT_EQ(Controller().pieces.size(), 3u);
    EXPECT_EQ(Controller().puzzleSprite.Get(),
              Object("Square/Picture").GetComponent<PuzzleGroupImage>());
    // The scene leaves the border inactive, so it was the setup that switched it on.
    EXPECT_TRUE(Object("Square/Picture/Border").ActiveSelf());

    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const std::string name = "Square/Piece" + std::to_string(k);
        Piece& piece = *Object(name).GetComponent<Piece>();
        // The order counts, since a piece's place in this list decides both its slot and its tag.
        EXPECT_EQ(Controller().pieces[static_cast<std::size_t>(k)].Get(), &piece);
        // At slot k, at its scale; the target left at the solved place, beside the piece.
        ExpectNear(piece.GetTransform().Position(), {10, 3.0f * static_cast<float>(k), 0});
        ExpectNear(piece.GetTransform().LocalScale(), {0.5f, 0.5f, 0.5f});
        // The piece has moved to the menu while the target has not, which works because the target
        // now hangs under the layout. As a child of the piece it would have moved along with it.
        ExpectNear(piece.pieceTarget->Position(), {2.0f * static_cast<float>(k), 0, 0});
        EXPECT_EQ(piece.pieceTarget->Parent(), &Object("Square").GetTransform());
        EXPECT_TRUE(piece.pieceBorder->Enabled());
        // The copy keeps the picture's place relative to the piece's solved place.
        engine::SceneObject* copy = Object(name).FindChild("Picture");
        ASSERT_NE(copy, nullptr);
        // The picture is at x = 1 and piece k is solved at 2 k, so the offset is 1 - 2 k: 1, -1
        // and -3. With this offset the copies line up into one picture once the pieces are back in
        // place.
        ExpectNear(copy->GetTransform().LocalPosition(),
                   {1.0f - 2.0f * static_cast<float>(k), 0, 0});
        const auto* renderer = copy->GetComponent<engine::SpriteRenderer>();
        // The copy is the whole picture, and the piece's mask cuts out its part; without this
        // setting every piece would show all of it.
        EXPECT_EQ(renderer->MaskInteraction(), engine::SpriteMaskInteraction::VisibleInsideMask);
        EXPECT_EQ(renderer->GetSprite()->Path(), "pictures/1.png");
        // The copy brings along the mask of the full picture, which has to be off so that the
        // piece's own mask does the cutting.
        EXPECT_FALSE(copy->GetComponent<engine::SpriteMask>()->Enabled());
        // The overlay is copied too and is hidden on the piece, while the original keeps its own,
        // as checked after the loop.
        EXPECT_FALSE(copy->FindChild("Over")->ActiveSelf());
        EXPECT_TRUE(piece.SpriteInitialized());
    }
    // The full picture keeps its own overlay and mask.
    EXPECT_TRUE(Object("Square/Picture/Over").ActiveSelf());
    EXPECT_TRUE(Object("Square/Picture").GetComponent<engine::SpriteMask>()->Enabled());
    // The full picture and the three copies.
    EXPECT_EQ(Controller().puzzleSprites.size(), 4u);
}

TEST_F(PuzzleTest, PiecesAndTheirTargetsCarryTheSameIndexedTag) {
    // Three square pieces, so there are neighbours whose tags must not match.
    Load({{3, 2}});
    for (int k = 0; k < 3; ++k) {
        const Piece& piece = PieceAt("Square/Piece" + std::to_string(k));
        const std::string tag = "Piece" + std::to_string(k);
        EXPECT_EQ(piece.GetComponent<Quirlo::NewClass::Utils::Tags::CustomTag>()->TagName(), tag);
        EXPECT_EQ(piece.pieceTarget->GetSceneObject()
                      .GetComponent<Quirlo::NewClass::Utils::Events::EventCollisionCustomTag>()
                      ->TagName(),
                  tag);
    }
    // Only its own piece opens a target.
    t.Step();
    // Drops whatever the first step logged, so the lines below come from the moves made here.
    Take();
    auto& one = Object("Square/Piece1").GetTransform();
    auto& two = Object("Square/Piece2").GetTransform();
    one.SetPosition({4, 0, 0});  // over the target of piece 2
    t.Step();
    EXPECT_EQ(Take(), Lines{});
    // Piece 1 goes back to its slot before piece 2 arrives, leaving one piece over the target.
    one.SetPosition({10, 3, 0});
    two.SetPosition({4, 0, 0});
    t.Step();
    // The log adds the frame number after "@", so the expected line takes it from the world's
    // clock.
    EXPECT_EQ(Take(),
              Lines{"Piece2 target entered@" + std::to_string(t.world.GetTime().frameCount)});
}

TEST_F(PuzzleTest, ThePiecesKeepTheirCopyAcrossPuzzlesAndTheCopyShowsTheNewPicture) {
    Load({{3, 2}});
    Piece& first = PieceAt("Square/Piece0");
    // Marked as placed so that the next setup has something to clear; otherwise the check for
    // false below would pass without a reset.
    first.SetPiecePlacedInPuzzle(true);
    Controller().SetupPuzzle();  // record 1: picture 2
    // Only a copy of the picture carries a PuzzleGroupImage among the piece's children, so
    // counting that component counts copies. A setup that made a new copy each time would give 2.
    int copies = 0;
    for (int i = 0; i < first.GetSceneObject().ChildCount(); ++i)
        copies += first.GetSceneObject().Child(i).GetComponent<PuzzleGroupImage>() ? 1 : 0;
    EXPECT_EQ(copies, 1);
    EXPECT_FALSE(first.PiecePlacedInPuzzle());
    // The copy is kept from the first setup, so its sprite has to be replaced along with that of
    // the full picture.
    EXPECT_EQ(
        Object("Square/Piece0/Picture").GetComponent<engine::SpriteRenderer>()->GetSprite()->Path(),
        "pictures/2.png");
    EXPECT_EQ(Object("Square/Picture").GetComponent<engine::SpriteRenderer>()->GetSprite()->Path(),
              "pictures/2.png");
    // Reset brought its target home before the new setup took it out again.
    ExpectNear(first.GetTransform().Position(), {10, 0, 0});
    // Without the reset the target would be measured from the wrong place: the piece was in the
    // menu at x = 10 when the second setup began.
    ExpectNear(first.pieceTarget->Position(), {0, 0, 0});
}

TEST_F(PuzzleTest, AnotherShapeSwitchesToTheOtherLayoutAndSetsUpOnlyItsPieces) {
    // Group 0: a square picture, then wide ones.
    Load({{3, 2}, {}, [](int, int r) { return r == 0; }});
    Controller().SetupPuzzle();
    EXPECT_FALSE(Object("Square").ActiveSelf());
    EXPECT_TRUE(Object("Wide").ActiveSelf());
    // The list was replaced and not extended: two wide pieces, where three square ones and two
    // more would make five.
    ASSERT_EQ(Controller().pieces.size(), 2u);
    EXPECT_EQ(Controller().pieces[0].Get(), Object("Wide/Piece0").GetComponent<Piece>());
    // Slots are counted afresh for the new layout, so its second piece takes slot 1 at y = 3.
    ExpectNear(Object("Wide/Piece1").GetTransform().Position(), {10, 3, 0});
    // These pieces had no part in the first setup, so their copies are made now.
    EXPECT_TRUE(Object("Wide/Piece0").FindChild("Picture"));
}

// ---- Winning ----------------------------------------------------------------------------------

TEST_F(PuzzleTest, TheWinComesOnlyWithEveryPiecePlacedAndAgainOnEveryLaterCheck) {
    Load({{3, 2}});
    PieceAt("Square/Piece0").SetPiecePlacedInPuzzle(true);
    PieceAt("Square/Piece1").SetPiecePlacedInPuzzle(true);
    // With two of the three pieces placed, a check must raise nothing.
    Controller().CheckWinCondition();
    EXPECT_EQ(Take(), Lines{});
    PieceAt("Square/Piece2").SetPiecePlacedInPuzzle(true);
    Controller().CheckWinCondition();
    // The controller does not remember that it has won, so a caller that checks twice gets the
    // event twice.
    Controller().CheckWinCondition();
    // The number after "@" is 0 because the world has not been stepped since the load.
    EXPECT_EQ(Take(), (Lines{"win@0", "win@0"}));
}

// ---- Piece ------------------------------------------------------------------------------------

TEST_F(PuzzleTest, ASecondSetupWithoutAResetLeavesThePieceWhereTheFirstPutIt) {
    Load({{3, 2}});
    Piece& piece = PieceAt("Square/Piece1");
    // Piece 1 was already set up by the load, so this call changes nothing: neither slot 3 nor the
    // tag number 7 may show up.
    piece.SetupPiece(7, &t.Find("Slot3").GetTransform());
    ExpectNear(piece.GetTransform().Position(), {10, 3, 0});
    EXPECT_EQ(piece.GetComponent<Quirlo::NewClass::Utils::Tags::CustomTag>()->TagName(), "Piece1");

    piece.ResetPiece();
    // The reset hangs the target back under its piece, which undoes what setup did and makes the
    // next setup possible.
    EXPECT_EQ(piece.pieceTarget->Parent(), &piece.GetTransform());
    ExpectNear(piece.pieceTarget->Position(), {2, 0, 0});
    // Now the same slot is accepted: slot 3 is at y = 9 and the tag becomes Piece3.
    piece.SetupPiece(3, &t.Find("Slot3").GetTransform());
    ExpectNear(piece.GetTransform().Position(), {10, 9, 0});
    EXPECT_EQ(piece.GetComponent<Quirlo::NewClass::Utils::Tags::CustomTag>()->TagName(), "Piece3");
    // Still the solved place of piece 1, since neither the slot nor the new index moves the
    // target.
    ExpectNear(piece.pieceTarget->Position(), {2, 0, 0});
}

TEST_F(PuzzleTest, APieceMovesToItsSlotOrTheTargetItWasGivenOnlyWhileThatExists) {
    Load({{3, 2}});
    Piece& piece = PieceAt("Square/Piece0");
    Lines moved;
    // The listener writes into a local list by reference, so the events have to be raised while
    // this test is still running.
    piece.MoveToTargetEvent.AddListener(
        [&](engine::Ref<engine::Transform> to) { moved.push_back(to->GetSceneObject().Name()); });
    // No target has been given yet, so the event carries the slot from the setup.
    ASSERT_TRUE(CallOperation(piece, "CallMoveToTargetEvent"));
    // From here on the given target takes the place of the slot.
    ASSERT_TRUE(CallOperation(piece, "SetTarget",
                              {engine::ObjectValue(&piece.pieceTarget->GetSceneObject())}));
    ASSERT_TRUE(CallOperation(piece, "CallMoveToTargetEvent"));
    EXPECT_EQ(moved, (Lines{"Slot0", "Target"}));
    t.world.Destroy(piece.pieceTarget->GetSceneObject());
    // The call itself still succeeds but raises no event. In particular it does not fall back to
    // the slot, which still exists.
    ASSERT_TRUE(CallOperation(piece, "CallMoveToTargetEvent"));
    EXPECT_EQ(moved.size(), 2u);
}

// ---- The listener on "Game" -------------------------------------------------------------------

TEST_F(PuzzleTest, TheControllerHandsItselfToTheListenerOnGameWhichForwardsToIt) {
    Load({{3, 2}});
    // Created after the controller, it finds it by type; cleared, it waits to be handed one.
    auto& listener =
        t.Find("Game").AddComponent<Quirlo::NewClass::PuzzleMiniGame::PuzzleControllerListener>();
    EXPECT_EQ(listener.puzzleController.Get(), &Controller());
    listener.puzzleController = nullptr;
    // Activation hands it over again.
    t.Find("Controller").SetActive(false);
    t.Find("Controller").SetActive(true);
    EXPECT_EQ(listener.puzzleController.Get(), &Controller());
    // Activating the controller again also runs a setup, so the walk has moved on by one record.
    EXPECT_EQ(Word(), "es:g0r1");
    listener.SetupPuzzle();
    EXPECT_EQ(Word(), "es:g0r2");
    // The win is checked through the listener, so every piece of the current layout has to be
    // placed first.
    for (const auto& piece : Controller().pieces)
        piece->SetPiecePlacedInPuzzle(true);
    listener.CheckWinCondition();
    EXPECT_EQ(Take(), Lines{"win@0"});
    t.world.Destroy(t.Find("Controller"));
    // With the controller destroyed, both forwards have to do nothing: no crash and no win line.
    listener.SetupPuzzle();
    listener.CheckWinCondition();
    EXPECT_EQ(Take(), Lines{});
}

// ---- Content that breaks the limits -----------------------------------------------------------

struct BrokenCase {
    const char* name;
    Content content;
    Overrides fields;
    // 0 means that the setup during the load is already the one that fails.
    int setups;           // after the first
    const char* warning;  // the one line each failing setup writes
    const char* word;     // what the screen shows at the end
};

void PrintTo(const BrokenCase& c, std::ostream* out) {
    *out << c.name;
}

class BrokenPuzzle : public PuzzleTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenPuzzle, ASetupTheContentCannotSatisfyNamesTheLimitAndLeavesThePuzzleAsItWas) {
    const BrokenCase& c = GetParam();
    // The load must succeed as far as reading goes; the fault lies in what the controller makes of
    // the values.
    Load(c.content, c.fields);
    for (int k = 0; k < c.setups; ++k)
        Controller().SetupPuzzle();
    // The whole list is compared, so a second warning, or one from a setup that should work, fails
    // the test as well.
    EXPECT_EQ(Warnings(),
              Lines{std::string("Test.json: /Controller: "
                                "Quirlo::NewClass::PuzzleMiniGame::PuzzleController: ") +
                    c.warning});
    // Either the word of the last setup that worked or, when the load's own setup was refused, an
    // empty text.
    EXPECT_EQ(Word(), c.word);
}

// AGroupOfOne is the one case that needs a further setup: the load shows record 0, and the walk
// then asks for record 1 of a group that has one record. The other cases fail while loading.
// TooFewSlots still shows its word, because there only the pieces are refused and not the picture.
INSTANTIATE_TEST_SUITE_P(
    Limits, BrokenPuzzle,
    ::testing::Values(
        BrokenCase{"AGroupOfOne",
                   {{1, 1}},
                   {},
                   1,
                   "picture 1 of group 0 is not in the Spanish pictures (2 groups, that one with 1 "
                   "records; every group the walk shows needs at least 2); no puzzle is set up",
                   "es:g0r0"},
        BrokenCase{"NoEnglishPictures",
                   {{3}, {}, AllSquare, 4, "English"},
                   {{"lettersArray", "[ null ]"}},
                   0,
                   "lettersArray needs the English pictures at index 1 and has 1 entries; no "
                   "puzzle is set up",
                   ""},
        BrokenCase{"AnIndexPastTheGroups",
                   {{3}},
                   {{"indexLetter", "4"}},
                   0,
                   "picture 0 of group 4 is not in the Spanish pictures (1 groups, that one with 0 "
                   "records; every group the walk shows needs at least 2); no puzzle is set up",
                   ""},
        BrokenCase{"NoLayoutForOtherPictures",
                   {{3}, {}, NoneSquare},
                   {{"puzzleType", R"({ "puzzleTypes": ["/Board/Square"],
                                        "puzzleGroupImages": ["/Board/Square/Picture"] })"}},
                   0,
                   "the other picture 'es:g0r0' needs layout 1 "
                   "(puzzleTypes has 1, puzzleGroupImages 1, both need a set entry 1); no puzzle "
                   "is set up",
                   ""},
        BrokenCase{"TooFewSlots",
                   {{3}, {}, AllSquare, 2},
                   {},
                   0,
                   "the menu has 2 slots for 3 pieces and needs one per piece; the pieces are not "
                   "set up",
                   "es:g0r0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PuzzleTest, TooFewSlotsLeaveEveryPieceAtItsSolvedPlace) {
    // Two slots for three pieces. The first two would fit, but the pieces are set up together or
    // not at all.
    Load({{3}, {}, AllSquare, 2});
    for (int k = 0; k < 3; ++k) {
        const Piece& piece = PieceAt("Square/Piece" + std::to_string(k));
        ExpectNear(piece.GetTransform().Position(), {2.0f * static_cast<float>(k), 0, 0});
        // No piece has received its copy of the picture either, so the setup stopped before
        // touching the first one.
        EXPECT_FALSE(piece.SpriteInitialized());
    }
}

TEST_F(PuzzleTest, AWalkPastAGroupTheNewLanguageLacksStartsAgainFromTheFirstGroup) {
    // Four Spanish groups but two English ones, so a walk that has reached group 2 has no
    // counterpart after the change of language.
    Load({{3, 3, 3, 2}, {3, 2}});
    // Puts the walk directly into the third group instead of stepping there through the earlier
    // records.
    Controller().indexLetter = 2;
    Controller().indexObject = 1;
    // The change comes between two setups, so the next one finds the old position together with
    // the new, shorter list.
    Tumbalo::NewClass::Game::SetLanguageIndex(Tumbalo::NewClass::Language::English);
    Controller().SetupPuzzle();
    // Record 1 and not record 0, since starting the walk again skips the record that belongs to
    // the very first setup.
    EXPECT_EQ(Word(), "en:g0r1");
    // Unlike the broken contents above, this warning goes with a puzzle that is set up after all.
    EXPECT_EQ(Warnings(),
              Lines{"Test.json: /Controller: Quirlo::NewClass::PuzzleMiniGame::PuzzleController: "
                    "group 2 is past the 2 groups of the English pictures; the walk starts "
                    "again"});
}

}  // namespace
}  // namespace test
