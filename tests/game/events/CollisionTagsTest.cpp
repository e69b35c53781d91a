/*
 * Checks which arrivals a trigger zone reacts to and which object it passes the news on to. String
 * helpers write JSON for zones and movable objects, SceneOf joins them around a shared log, and
 * the fixture loads the result, jumps objects in and out and reads the log. A zone's bindings log
 * first and then call the zone's own PasiveCollider, which reaches the ActiveCollider of the
 * object kept as the zone's `other`. A line such as "Mover arrived" therefore proves that the
 * whole chain worked. Take empties the log, so each expectation covers what happened since the
 * previous Take.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/scene/Transform.h"
#include "game/events/CustomTag.h"
#include "game/events/EventCollisionCustomTag.h"
#include "game/events/PasiveCollider.h"
#include "tests/game/events/EventsFixture.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;
using Quirlo::NewClass::Utils::Events::EventCollisionCustomTag;
using Quirlo::NewClass::Utils::Events::PasiveCollider;

// Gives a single binding without list brackets, so that Zone can put it in one list beside a
// Forward binding.
std::string Hit(const std::string& label) {
    return R"({ "target": "#log", "component": "Test::EventLog", "call": "Hit", "args": [")" +
           label + R"("] })";
}

// Addresses the zone by "#id", which works because Zone writes the same text as name and id.
std::string Forward(const std::string& call, const std::string& zone) {
    return R"({ "target": "#)" + zone + R"(", "component": "PasiveCollider", "call": ")" + call +
           R"(" })";
}

// A trigger zone 2 units wide that accepts "Piece", logs "<name> enter/exit" and forwards both
// to the object that entered.
std::string Zone(const std::string& name, float x, const std::string& extra = "") {
    // The log binding stands before the forward in both lists, and the expected lines rely on that
    // order: "Zone enter" comes before "Mover arrived". `extra` is pasted behind the last field of
    // the tag component, so it has to begin with a comma, as in `, "enabled": false`.
    return R"({ "name": ")" + name + R"(", "id": ")" + name + R"(", "transform": { "position": [)" +
           std::to_string(x) + R"(, 0] }, "components": [
        { "type": "engine::BoxCollider2D", "isTrigger": true, "size": [2, 2] },
        { "type": "Quirlo::NewClass::Utils::Events::EventCollisionCustomTag", "tagName": "Piece",
          "EnterEnventTrigger": [ )" +
           Hit(name + " enter") + ", " + Forward("CallCollisionEnterEvent", name) + R"( ],
          "ExitEnventTrigger": [ )" +
           Hit(name + " exit") + ", " + Forward("CallCollisionExitEvent", name) + R"( ] )" + extra +
           R"( },
        { "type": "Quirlo::NewClass::Utils::Events::PasiveCollider" } ] })";
}

// An object far from the zones, with a collider and an ActiveCollider that logs
// "<name> arrived/left"; `tag` adds a label ("" for none).
std::string Mover(const std::string& name, const std::string& tag) {
    // An empty `tag` leaves the CustomTag component out altogether instead of adding one with an
    // empty name. The fragment ends in a comma because the ActiveCollider follows it.
    const std::string label =
        tag.empty() ? ""
                    : R"({ "type": "Quirlo::NewClass::Utils::Tags::CustomTag", "tagName": ")" +
                          tag + R"(" }, )";
    // At x = 20 the unit box covers 19.5 to 20.5, while a zone at 0 covers -1 to 1, so nothing
    // overlaps until a test moves the object.
    return R"({ "name": ")" + name + R"(", "transform": { "position": [20, 0] }, "components": [
        { "type": "engine::BoxCollider2D", "size": [1, 1] }, )" +
           label + R"({ "type": "Quirlo::NewClass::Utils::Events::ActiveCollider",
          "EnterCollisionEvent": [ )" +
           Hit(name + " arrived") + R"( ], "ExitCollisionEvent": [ )" + Hit(name + " left") +
           " ] } ] }";
}

std::string SceneOf(const std::vector<std::string>& objects) {
    // The log is written first, so each further object can simply be added with a leading comma,
    // and an empty list still gives valid JSON.
    std::string out = R"({ "objects": [
      { "name": "Log", "id": "log", "components": [ { "type": "Test::EventLog" } ] })";
    for (const std::string& o : objects)
        out += ",\n" + o;
    return out + " ] }";
}

// Each test gets a new instance, and with it a new world and an empty log. The types are
// registered in SetUp because the scenes refer to them by name.
class CollisionTagsTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterEventsTestTypes(); }

    void Load(const std::vector<std::string>& objects) {
        t.LoadScene(SceneOf(objects));
        // A failed ASSERT leaves only Load, not the calling test, which then goes on with its own
        // steps.
        ASSERT_EQ(t.DiagnosticLines(), Lines{});
        // Runs one frame with the objects at their authored places, so that a later MoveTo is a
        // real entry from outside.
        t.Step();
    }
    // Puts an object at x (world) and runs the frame whose physics step sees it there.
    void MoveTo(const std::string& name, float x) {
        // The object jumps there without crossing the space between, and y and z are set to 0 as
        // well.
        t.Find(name).GetTransform().SetPosition({x, 0, 0});
        t.Step();
    }
    // Dereferences the component without a check, so `name` must be an object built by Zone.
    EventCollisionCustomTag& ZoneTag(const std::string& name) {
        return *t.Find(name).GetComponent<EventCollisionCustomTag>();
    }
    // What the log heard since the last call, without frame numbers.
    Lines Take() {
        Lines& lines = t.Find("Log").GetComponent<EventLog>()->lines;
        Lines out;
        // Cuts at the last '@', because the frame number is the final part of a line: "Zone
        // enter@2" becomes "Zone enter".
        for (const std::string& line : lines)
            out.push_back(line.substr(0, line.rfind('@')));
        lines.clear();
        return out;
    }
    // The zone keeps a collider, not an object, so the name is read through the collider's scene
    // object. Both a zone that has stored nothing and one whose stored object was destroyed give
    // "none".
    std::string OtherName(const std::string& zone) {
        engine::Collider2D* other = ZoneTag(zone).Other().Get();
        return other ? other->GetSceneObject().Name() : "none";
    }

    TestWorld t;
};

// ---- Labels -----------------------------------------------------------------------------------

struct LabelCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::string mover;      // an object named "Mover" (or a parent holding it)
    // Begins with a comma when not empty, because Zone pastes it behind an existing field.
    std::string zoneExtra;  // more fields of the zone's tag component
    const char* relabel;    // set through the TagName property before entering; null: not set
    // An empty list means that the entry must log nothing, not that it goes unchecked.
    Lines onEnter;
    Lines onLeave;
    const char* other;  // the zone's `other` after the entry
};

// GoogleTest finds this overload by argument lookup and prints the case name on a failure;
// otherwise it would dump the bytes of the struct.
void PrintTo(const LabelCase& c, std::ostream* out) {
    *out << c.name;
}

// Joins the plain fixture with the parameter interface, so that CollisionTagsTest itself stays
// usable for the TEST_F cases.
class Labels : public CollisionTagsTest, public ::testing::WithParamInterface<LabelCase> {};

// The label sits on Holder while the collider sits on its child. It must be defined before
// kLabels, which copies it during start-up, since such objects are initialised in the order they
// are written.
const std::string kLabelledParent = R"({ "name": "Holder", "components": [
    { "type": "Quirlo::NewClass::Utils::Tags::CustomTag", "tagName": "Piece" } ],
    "children": [ )" + Mover("Mover", "") +
                                    " ] }";

// clang-format off
const LabelCase kLabels[] = {
    {"AMatchingLabelRaisesEnterOnceAndExitOnce", Mover("Mover", "Piece"), "", nullptr,
     {"Zone enter", "Mover arrived"}, {"Zone exit", "Mover left"}, "Mover"},
    {"AnotherLabelRaisesNothingButBecomesOther", Mover("Mover", "Other"), "", nullptr,
     {}, {}, "Mover"},
    {"ALabelDifferingInCaseDoesNotMatch", Mover("Mover", "piece"), "", nullptr, {}, {}, "Mover"},
    {"AnUnlabelledObjectIsIgnoredAndLeavesOtherAlone", Mover("Mover", ""), "", nullptr,
     {}, {}, "none"},
    {"OnlyTheObjectsOwnLabelCountsNotItsParents", kLabelledParent, "", nullptr, {}, {}, "none"},
    {"ALabelSetByCodeBeforeTheEntryCounts", Mover("Mover", "Other"), "", "Piece",
     {"Zone enter", "Mover arrived"}, {"Zone exit", "Mover left"}, "Mover"},
    {"ADisabledZoneStillHearsItsObjects", Mover("Mover", "Piece"), R"(, "enabled": false)",
     nullptr, {"Zone enter", "Mover arrived"}, {"Zone exit", "Mover left"}, "Mover"},
};
// clang-format on

TEST_P(Labels, DecideWhetherTheZoneRaisesAndWhatItRemembers) {
    const LabelCase& c = GetParam();
    Load({Zone("Zone", 0, c.zoneExtra), c.mover});
    // Only a case whose mover carries its own CustomTag may set `relabel`, because the component
    // found here is dereferenced.
    if (c.relabel) {
        auto* tag = t.Find("Mover").GetComponent<Quirlo::NewClass::Utils::Tags::CustomTag>();
        ASSERT_TRUE(CallOperation(*tag, "TagName", {std::string(c.relabel)}));
    }
    // At 0.5 the unit box covers 0 to 1 and lies within the zone's -1 to 1.
    MoveTo("Mover", 0.5f);
    EXPECT_EQ(Take(), c.onEnter);
    EXPECT_EQ(OtherName("Zone"), c.other);
    t.Step(3);  // staying inside raises nothing more
    EXPECT_EQ(Take(), Lines{});
    // Back at 20 the overlap ends. `onLeave` is empty in the cases where the entry raised nothing,
    // so the exit is filtered by the label too.
    MoveTo("Mover", 20);
    EXPECT_EQ(Take(), c.onLeave);
    EXPECT_EQ(OtherName("Zone"), c.other);  // leaving does not change it
}

INSTANTIATE_TEST_SUITE_P(Entries, Labels, ::testing::ValuesIn(kLabels),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Forwarding -------------------------------------------------------------------------------

TEST_F(CollisionTagsTest, ForwardedNewsGoesToTheLastLabelledArrivalMatchingOrNot) {
    // Both movers start outside, and the zone's tag name is "Piece", so A matches it and B does
    // not.
    Load({Zone("Zone", 0), Mover("A", "Piece"), Mover("B", "Other")});
    MoveTo("A", 0.5f);
    EXPECT_EQ(Take(), (Lines{"Zone enter", "A arrived"}));
    // B covers -1 to 0 while A is still inside. Its label differs, so nothing is logged, yet
    // `other` passes from A to B.
    MoveTo("B", -0.5f);
    EXPECT_EQ(Take(), Lines{});
    EXPECT_EQ(OtherName("Zone"), "B");
    // Calling the forward by hand shows who would receive it now, without another entry.
    ASSERT_TRUE(
        CallOperation(*t.Find("Zone").GetComponent<PasiveCollider>(), "CallCollisionEnterEvent"));
    EXPECT_EQ(Take(), Lines{"B arrived"});
    // A's own exit is forwarded to B, the zone's `other` by now.
    MoveTo("A", 20);
    EXPECT_EQ(Take(), (Lines{"Zone exit", "B left"}));
}

TEST_F(CollisionTagsTest, AForwardWithAMissingLinkDoesNothing) {
    Load({Zone("Zone", 0), Mover("A", "Piece"),
          R"({ "name": "Plain", "transform": { "position": [30, 0] }, "components": [
                { "type": "engine::BoxCollider2D", "size": [1, 1] },
                { "type": "Quirlo::NewClass::Utils::Tags::CustomTag", "tagName": "Piece" } ] })",
          R"({ "name": "Alone", "components": [
                { "type": "Quirlo::NewClass::Utils::Events::PasiveCollider" } ] })"});
    // The expectations say only that the operation was found and ran. Whether it reached somebody
    // is seen in the log, which the next Take reads.
    auto forwardBoth = [&](const std::string& object) {
        auto& passive = *t.Find(object).GetComponent<PasiveCollider>();
        EXPECT_TRUE(CallOperation(passive, "CallCollisionEnterEvent"));
        EXPECT_TRUE(CallOperation(passive, "CallCollisionExitEvent"));
    };
    forwardBoth("Alone");  // no tag component on its object
    forwardBoth("Zone");   // nothing has entered yet
    // A labelled arrival without an ActiveCollider: the zone raises, the forward finds no one.
    MoveTo("Plain", 0);
    // This also covers the two forwardBoth calls above, as a line from either would appear here.
    // "Zone enter" stands alone because Plain has a label but no ActiveCollider.
    EXPECT_EQ(Take(), Lines{"Zone enter"});
    forwardBoth("Zone");
    // A stored arrival that was destroyed since.
    MoveTo("A", 0.5f);
    EXPECT_EQ(Take(), (Lines{"Zone enter", "A arrived"}));
    // No frame is run after this, so the forwards meet a stored arrival that has just gone.
    t.world.Destroy(t.Find("A"));
    forwardBoth("Zone");
    EXPECT_EQ(Take(), Lines{});
    // The zone does not fall back to Plain, although Plain was stored before A and has not been
    // moved out.
    EXPECT_EQ(OtherName("Zone"), "none");
}

TEST_F(CollisionTagsTest, TwoZonesAcceptingOneLabelBothReactToAnObjectOverlappingBoth) {
    // Left covers -1 to 1 and Right covers 0.5 to 2.5, so they share the strip from 0.5 to 1.
    Load({Zone("Left", 0), Zone("Right", 1.5f), Mover("A", "Piece")});
    // A now covers 0.25 to 1.25 and overlaps both zones in the same frame.
    MoveTo("A", 0.75f);
    Lines heard = Take();
    // Which zone reports first is not part of what is tested, so the lines are sorted. "A arrived"
    // occurs twice because each zone forwards its own entry.
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, (Lines{"A arrived", "A arrived", "Left enter", "Right enter"}));
    EXPECT_EQ(OtherName("Left"), "A");
    EXPECT_EQ(OtherName("Right"), "A");
}

}  // namespace
}  // namespace test
