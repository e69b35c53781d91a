/*
 * Checks how the regions of a drawing are painted together and how the loader walks from one
 * drawing to the next. Small helpers write the scene: Region nests regions, Drawing groups them by
 * path, and Load puts a loader in front that lists the drawings. Regions are painted by calling
 * their event directly, with no tap or picked colour, and the result is read from the regions and
 * from a log to which the drawings and the loader are bound. Time matters throughout, because
 * links between regions and changes of drawing come only after a delay.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/minigames/colouring/DrawElement.h"
#include "game/minigames/colouring/DrawGroup.h"
#include "game/minigames/colouring/DrawLoader.h"
#include "tests/game/events/EventsFixture.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using engine::Color;
using Lines = std::vector<std::string>;
using Tumbalo::NewClass::ColorMiniGame::DrawElement;
using Tumbalo::NewClass::ColorMiniGame::DrawGroup;
using Tumbalo::NewClass::ColorMiniGame::DrawLoader;

// An event list with one entry, which sends the label to the log; Take reads it back.
std::string Hit(const std::string& label) {
    return R"([ { "target": "#log", "component": "Test::EventLog", "call": "Hit", "args": [")" +
           label + R"("] } ])";
}

// A region whose material is its final colour; `children` are regions nested under it.
std::string Region(const std::string& name, const std::string& children = "") {
    // The regions share one blue material, so the group names rojo and azul in the tests decide
    // which regions belong together, not the colour that is shown.
    return R"({ "name": ")" + name + R"(", "components": [
        { "type": "SpriteRenderer", "sharedMaterial": { "type": "engine::Material", "color": [0, 0, 1, 1] } },
        { "type": "Tumbalo::NewClass::ColorMiniGame::DrawElement" } ],
      "children": [ )" +
           children + " ] }";
}

// A drawing: its group collections (name, region paths) and its regions; it logs its events.
std::string Drawing(const std::string& name, bool active,
                    const std::vector<std::pair<std::string, Lines>>& groups,
                    const std::string& regions) {
    // Paths are relative to the drawing. The pair {"azul", {"Top/Blue"}} becomes a collection with
    // the groupName azul and the drawElements list ["Top/Blue"]; no pairs at all give a drawing
    // without regions to paint.
    std::string collections;
    for (const auto& [group, paths] : groups) {
        std::string list;
        for (const std::string& p : paths)
            list += std::string(list.empty() ? "" : ", ") + "\"" + p + "\"";
        collections += std::string(collections.empty() ? "" : ", ") + R"({ "groupName": ")" +
                       group + R"(", "drawElements": [ )" + list + " ] }";
    }
    return R"({ "name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
           R"(, "components": [
        { "type": "Tumbalo::NewClass::ColorMiniGame::DrawGroup", "groupCollections": [ )" +
           collections + R"( ],
          "eventDrawComplete": )" +
           Hit(name + " complete") + R"(, "eventLoadNextDraw": )" + Hit(name + " next") +
           R"(, "eventLastDrawComplete": )" + Hit(name + " last") + R"( } ],
      "children": [ )" +
           regions + " ] }";
}

class DrawingsTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterEventsTestTypes(); }

    // The loader (listing `drawings` by path) comes first, so every drawing finds it.
    void Load(const Lines& drawings, const std::string& objects,
              const std::string& loaderFields = "") {
        // The loader's extra fields are placed right before "eventWin", so a caller that passes
        // some must end them with a comma.
        std::string list;
        for (const std::string& d : drawings)
            list += std::string(list.empty() ? "" : ", ") + "\"" + d + "\"";
        const std::string scene = R"({ "objects": [
          { "name": "Log", "id": "log", "components": [ { "type": "Test::EventLog" } ] },
          { "name": "Loader", "components": [ { "type": "Tumbalo::NewClass::ColorMiniGame::DrawLoader",
              "drawCollections": [ )" +
                                  list + R"( ], )" + loaderFields + R"( "eventWin": )" +
                                  Hit("win") + R"( } ] }, )" + objects + " ] }";
        // The scene reads cleanly; what the drawings then find wrong is the test's to check.
        ASSERT_EQ(t.ReadProblems(scene), Lines{});
        t.LoadScene(scene);
    }

    // Searches the active drawings only, in the order Draw0, Draw1, Draw2, and takes the first
    // that has the path. A region such as "Two" is therefore found only while Draw1 is shown.
    DrawElement& RegionAt(const std::string& path) {
        engine::SceneObject* o = nullptr;
        for (const char* root : {"Draw0", "Draw1", "Draw2"})
            if (!o)
                if (engine::SceneObject* r = t.world.FindActiveObject(root)) o = r->FindChild(path);
        EXPECT_NE(o, nullptr) << path;
        return *o->GetComponent<DrawElement>();
    }
    // Read from the region's refusal to be painted again, not from its colour, so a test can check
    // the two apart.
    bool Painted(const std::string& path) { return !RegionAt(path).CanCallEvent(); }
    Color Shown(const std::string& path) {
        return RegionAt(path).GetComponent<engine::SpriteRenderer>()->EffectiveMaterialColor();
    }
    void Paint(const std::string& path) { RegionAt(path).CallSetColorEvent(); }
    DrawLoader& Loader() { return *t.Find("Loader").GetComponent<DrawLoader>(); }
    // The drawings active now.
    Lines Shown() {
        // The names come in the loader's order. More than one would mean that an earlier drawing
        // was not hidden.
        Lines shown;
        for (const auto& d : Loader().drawCollections)
            if (d->GetSceneObject().ActiveSelf()) shown.push_back(d->GetSceneObject().Name());
        return shown;
    }
    // What the drawings and the loader raised, without the frame.
    Lines Take() {
        // Empties the log as it reads, so a call returns only what was raised since the last one.
        // The log writes the frame after an '@', which is cut off: "win@250" becomes "win".
        Lines lines;
        for (std::string& l : std::exchange(t.Find("Log").GetComponent<EventLog>()->lines, {}))
            lines.push_back(l.substr(0, l.find('@')));
        return lines;
    }

    TestWorld t;
};

// ---- Links between regions of one colour ------------------------------------------------------

// Top (red) holds Middle (red) holding Low (red), and Blue holding Island (red).
const std::string kNested = Drawing(
    "Draw0", true,
    {{"rojo", {"Top", "Top/Middle", "Top/Middle/Low", "Top/Blue/Island"}}, {"azul", {"Top/Blue"}}},
    Region("Top", Region("Middle", Region("Low")) + ", " + Region("Blue", Region("Island"))));

TEST_F(DrawingsTest,
       PaintingARegionPaintsItsSameColouredParentAndThroughItTheParentsOtherChildren) {
    Load({"/Draw0"}, kNested);
    // Regions link a second after they are created; 1.1 is safely past it.
    t.Advance(1.1);
    // The paint climbs from Low to Middle and on to Top. Blue is also a child of Top but belongs
    // to azul, so it stays blank.
    Paint("Top/Middle/Low");
    for (const char* red : {"Top", "Top/Middle", "Top/Middle/Low"}) {
        EXPECT_TRUE(Painted(red)) << red;
        EXPECT_EQ(Shown(red), (Color{0, 0, 1, 1})) << red;
    }
    // Another colour ends the link, also for a red region beneath it.
    EXPECT_FALSE(Painted("Top/Blue"));
    EXPECT_FALSE(Painted("Top/Blue/Island"));
    EXPECT_EQ(Shown("Top/Blue/Island"), Color::White());
    // Island is red like Top, yet with Blue between them it has to be painted by itself, and it
    // does not paint Blue in turn.
    Paint("Top/Blue/Island");
    EXPECT_TRUE(Painted("Top/Blue/Island"));
    EXPECT_FALSE(Painted("Top/Blue"));
    // Blue is still blank, so nothing has been raised so far. Painting it completes the drawing,
    // and as the loader lists no other, the last-drawing event follows.
    EXPECT_EQ(Take(), Lines{});
    Paint("Top/Blue");
    EXPECT_EQ(Take(), (Lines{"Draw0 complete", "Draw0 next", "Draw0 last"}));
}

TEST_F(DrawingsTest, DuringItsFirstSecondARegionHasNoLinksAndStaysPaintable) {
    Load({"/Draw0"}, kNested);
    t.Advance(0.9);
    // Painting too early is not remembered: the region stays white, and the same call has to be
    // made again once the links exist.
    Paint("Top/Middle");
    EXPECT_FALSE(Painted("Top/Middle"));
    EXPECT_FALSE(Painted("Top"));
    EXPECT_EQ(Shown("Top/Middle"), Color::White());
    t.Advance(0.2);
    Paint("Top/Middle");
    EXPECT_TRUE(Painted("Top/Middle/Low"));
    EXPECT_TRUE(Painted("Top"));
}

TEST_F(DrawingsTest, ResettingADrawingMakesEveryRegionBlankAndPaintableAgain) {
    Load({"/Draw0"}, kNested);
    t.Advance(1.1);
    // Painting the top region reaches Middle and Low below it, so the reset has three regions to
    // clear.
    Paint("Top");
    t.Find("Draw0").GetComponent<DrawGroup>()->ResetDrawObjects();
    for (const char* red : {"Top", "Top/Middle", "Top/Middle/Low"}) {
        EXPECT_FALSE(Painted(red)) << red;
        EXPECT_EQ(Shown(red), Color::White()) << red;
    }
    // No second wait is needed: the links outlive the reset, and painting Middle still reaches
    // Top.
    Paint("Top/Middle");
    EXPECT_TRUE(Painted("Top"));
}

// ---- Completion and the walk to the next drawing ----------------------------------------------

const std::string kThreeDrawings =
    Drawing("Draw0", true, {{"rojo", {"One"}}}, Region("One")) + ", " +
    Drawing("Draw1", false, {{"rojo", {"Two"}}}, Region("Two")) + ", " +
    Drawing("Draw2", false, {{"rojo", {"Three"}}}, Region("Three"));

// With no loader fields the pauses are the loader's own defaults, 3 and 5 seconds.
struct PauseCase {
    const char* name;
    const char* loaderFields;
    double win, next;  // seconds to the win, then to the next drawing
};

void PrintTo(const PauseCase& c, std::ostream* out) {
    *out << c.name;
}

class DrawingsPause : public DrawingsTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(DrawingsPause, ACompletedDrawingCelebratesAndTheNextOneComesByItself) {
    const PauseCase& c = GetParam();
    Load({"/Draw0", "/Draw1", "/Draw2"}, kThreeDrawings, c.loaderFields);
    t.Advance(1.0);
    EXPECT_EQ(Shown(), Lines{"Draw0"});
    t.Advance(0.1);
    Paint("One");
    EXPECT_EQ(Take(), (Lines{"Draw0 complete", "Draw0 next"}));
    // Checks run again raise the completion, not a second request for the next drawing.
    t.Find("Draw0").GetComponent<DrawGroup>()->CallCheckAllIsPainted();
    EXPECT_EQ(Take(), Lines{"Draw0 complete"});
    // The advance stops one frame short and Step runs that frame, which pins the event to a single
    // frame. With the default pause nothing may be logged at 3 seconds less 1/60, and the win must
    // come with the next step. This needs pauses that are whole numbers of frames; 1.25 seconds
    // are 75.
    t.Advance(c.win - 1.0 / 60);
    EXPECT_EQ(Take(), Lines{});
    t.Step();
    EXPECT_EQ(Take(), Lines{"win"});
    // The second pause is counted from the win, not from the completion, so by default the
    // drawings change 8 seconds after the last region is painted.
    t.Advance(c.next - 1.0 / 60);
    EXPECT_EQ(Shown(), Lines{"Draw0"});
    t.Step();
    EXPECT_EQ(Shown(), Lines{"Draw1"});
    EXPECT_EQ(Loader().indexDraw, 1);
}

INSTANTIATE_TEST_SUITE_P(Pauses, DrawingsPause,
                         ::testing::Values(PauseCase{"EightSecondsUnlessTold", "", 3.0, 5.0},
                                           PauseCase{"AsTheSceneSets",
                                                     R"("winDelay": 1.25, "nextDrawDelay": 1.5,)",
                                                     1.25, 1.5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawingsTest, TheLastDrawingSaysSoAndTheFirstComesAgainPaintedAsItWasLeft) {
    Load({"/Draw0", "/Draw1", "/Draw2"}, kThreeDrawings);
    // Known as soon as the scene is loaded, before any time has passed.
    EXPECT_TRUE(t.Find("Loader").GetComponent<DrawLoader>()->drawCollections[2]->IsLastDraw());
    t.Advance(1.1);
    for (const char* region : {"One", "Two", "Three"}) {
        Paint(region);
        // Covers both default pauses, 3 and 5 seconds, so the win is logged within it and the
        // drawings change at its end.
        t.Advance(8.0);  // the next drawing, just created
        t.Advance(1.1);  // its regions linked
    }
    // The last drawing still asks for the next one before it says that it is the last, and the
    // loader answers by going round to Draw0.
    EXPECT_EQ(Take(), (Lines{"Draw0 complete", "Draw0 next", "win", "Draw1 complete", "Draw1 next",
                             "win", "Draw2 complete", "Draw2 next", "Draw2 last", "win"}));
    EXPECT_EQ(Shown(), Lines{"Draw0"});
    // The walk does not reset a drawing; that takes ResetDrawObjects.
    EXPECT_TRUE(Painted("One"));
    // Shown again, a drawing may ask for its successor again.
    t.Find("Draw0").GetComponent<DrawGroup>()->CallCheckAllIsPainted();
    EXPECT_EQ(Take(), (Lines{"Draw0 complete", "Draw0 next"}));
}

TEST_F(DrawingsTest, ReactivatingTheLoaderStartsAgainFromTheFirstDrawing) {
    Load({"/Draw0", "/Draw1", "/Draw2"}, kThreeDrawings);
    t.Advance(1.1);
    // Called directly, the loader moves on at once, without the pauses and without anything being
    // painted.
    Loader().LoadAnotherDraw();
    Loader().LoadAnotherDraw();
    EXPECT_EQ(Shown(), Lines{"Draw2"});
    t.Find("Loader").SetActive(false);
    t.Find("Loader").SetActive(true);
    // The index goes back immediately, but the picture follows a second later: Draw2 is still
    // shown at 0.9 seconds and Draw0 at 1.1.
    EXPECT_EQ(Loader().indexDraw, 0);
    t.Advance(0.9);
    EXPECT_EQ(Shown(), Lines{"Draw2"});
    t.Advance(0.2);
    EXPECT_EQ(Shown(), Lines{"Draw0"});
}

TEST_F(DrawingsTest, ADrawingWithoutRegionsIsReportedAndTheWalkGoesOnToOneThatCanBePainted) {
    Load({"/Draw0", "/Empty", "/Draw1", "/Draw2"},
         kThreeDrawings + ", " + Drawing("Empty", false, {}, ""));
    t.Advance(1.1);
    // From index 0 the next is 1, the empty drawing, so the walk goes on to index 2, which is
    // Draw1. The message counts from zero too: "drawing 1 of 4" is the second in the list.
    Loader().LoadAnotherDraw();
    EXPECT_EQ(Shown(), Lines{"Draw1"});
    EXPECT_EQ(Loader().indexDraw, 2);
    EXPECT_EQ(t.DiagnosticLines(),
              Lines{"Test.json: /Loader: Tumbalo::NewClass::ColorMiniGame::DrawLoader: drawing 1 "
                    "of 4 is missing or has no region; drawing 2 is shown instead"});
}

TEST_F(DrawingsTest, ALoaderWithNothingToPaintShowsNothingAndSaysSo) {
    // The drawing starts active, yet it must not be shown at the end. The loader meets it twice,
    // at its own start and in the call below, and each message must still appear once.
    Load({"/Empty"}, Drawing("Empty", true, {}, ""));
    t.Advance(1.1);
    Loader().LoadAnotherDraw();
    EXPECT_EQ(Shown(), Lines{});
    // Once each, however often the loader meets it.
    EXPECT_EQ(t.DiagnosticLines(),
              (Lines{"Test.json: /Empty: Tumbalo::NewClass::ColorMiniGame::DrawGroup: a drawing "
                     "needs at least one "
                     "region and its 0 group collections hold none; it cannot be painted",
                     "Test.json: /Loader: Tumbalo::NewClass::ColorMiniGame::DrawLoader: none of "
                     "its 1 drawings has a "
                     "region to paint; nothing is shown"}));
}

}  // namespace
}  // namespace test
