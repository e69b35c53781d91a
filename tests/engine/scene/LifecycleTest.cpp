/*
 * Checks when components get Awake, OnEnable, Start, Update, OnDisable and OnDestroy, and what
 * becomes of references to destroyed objects. Tests load a scene from JSON or build objects in
 * code, run frames with Step, and compare the shared Journal() with the lines they expect, so the
 * order counts as much as the calls. The journal keeps growing across steps, so a test clears it
 * first when it wants to look at one phase alone.
 */
#include <gtest/gtest.h>

#include "engine/assets/SceneManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "tests/support/TestTypes.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;

// Notes, when created, which probe a search finds: shows every object of a file is in place
// before the first Awake.
class Seeker : public engine::SceneComponent {
public:
    static void Describe(engine::TypeBuilder<Seeker>&) {}

protected:
    void Awake() override {
        Probe* found = GetWorld().FindFirstObjectByType<Probe>();
        // The parentheses are needed because + binds tighter than the conditional operator.
        Journal().push_back("Seeker found " + (found ? found->tag : std::string("nothing")));
    }
};

// Destroys the object named in `victim` during its Update.
class Killer : public engine::SceneComponent {
public:
    engine::Ref<engine::SceneObject> victim;
    static void Describe(engine::TypeBuilder<Killer>& t) { t.Field("victim", &Killer::victim); }

protected:
    void Update() override {
        // The reference reads empty once the victim is destroyed, so from the second frame on this
        // does nothing; without the check it would dereference an empty Ref.
        if (victim) GetWorld().Destroy(*victim);
    }
};

// Notes each of its Updates in the journal, to show whose Update ran and in which order.
class UpdateNoter : public engine::SceneComponent {
public:
    // Probe counts its updates without a journal line, so the order of updates needs this separate
    // component.
    std::string tag;
    static void Describe(engine::TypeBuilder<UpdateNoter>& t) { t.Field("tag", &UpdateNoter::tag); }

protected:
    void Update() override { Journal().push_back(tag + ".Update"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    // The JSON scenes name these types, so they must be registered before a test calls LoadScene.
    // SetUp runs before every test, which means that the same names are registered repeatedly.
    void SetUp() override {
        engine::TypeRegistry::Component<Seeker>("Test::Seeker");
        engine::TypeRegistry::Component<Killer>("Test::Killer");
        engine::TypeRegistry::Component<UpdateNoter>("Test::UpdateNoter");
    }
    TestWorld t;
};

// Two components on one object, a child, and a second root: depth first this gives A1, A2, B, C,
// with B ahead of C although C is a root.
constexpr const char* kTree = R"({ "objects": [
  { "name": "A", "components": [ { "type": "Test::Probe", "tag": "A1" },
                                 { "type": "Test::Probe", "tag": "A2" } ],
    "children": [ { "name": "B", "components": [ { "type": "Test::Probe", "tag": "B" } ] } ] },
  { "name": "C", "components": [ { "type": "Test::Probe", "tag": "C" } ] } ] })";

// Each component gets its OnEnable right after its own Awake, before the next component wakes.
// Start waits for a frame, and that frame already updates too: one step and then two more make 3
// updates.
TEST_F(LifecycleTest, CreationRunsAwakeThenOnEnableInDepthFirstFileOrderAndStartOnTheFirstFrame) {
    t.LoadScene(kTree);
    EXPECT_EQ(Journal(), (Lines{"A1.Awake", "A1.OnEnable", "A2.Awake", "A2.OnEnable", "B.Awake",
                                "B.OnEnable", "C.Awake", "C.OnEnable"}));
    Journal().clear();
    t.Step();
    EXPECT_EQ(Journal(), (Lines{"A1.Start", "A2.Start", "B.Start", "C.Start"}));
    t.Step(2);
    EXPECT_EQ(t.Find("C").GetComponent<Probe>()->updates, 3);
}

TEST_F(LifecycleTest, EveryObjectOfAFileIsFoundBySearchesBeforeTheFirstAwake) {
    t.LoadScene(R"({ "objects": [
      { "name": "S", "components": [ { "type": "Test::Seeker" } ] },
      { "name": "P", "components": [ { "type": "Test::Probe", "tag": "late" } ] } ] })");
    // The tag shows that the fields of later objects are filled in by then, not only that the
    // objects exist.
    EXPECT_EQ(Journal().front(), "Seeker found late");
}

TEST_F(LifecycleTest, AnObjectLoadedInactiveIsCreatedWhenFirstActivated) {
    t.LoadScene(R"({ "objects": [ { "name": "A", "active": false,
        "components": [ { "type": "Test::Probe", "tag": "A" } ] } ] })");
    t.Step();
    EXPECT_TRUE(Journal().empty());
    // Awake and OnEnable run inside SetActive itself, before any step; only Start waits for the
    // next frame.
    t.Find("A").SetActive(true);
    EXPECT_EQ(Journal(), (Lines{"A.Awake", "A.OnEnable"}));
    t.Step();
    EXPECT_EQ(Journal().back(), "A.Start");
}

TEST_F(LifecycleTest, DeactivationAndReactivationTellOnlyOnDisableAndOnEnable) {
    t.LoadScene(kTree);
    t.Step();
    Journal().clear();
    t.Find("A").SetActive(false);
    EXPECT_EQ(Journal(), (Lines{"A1.OnDisable", "A2.OnDisable", "B.OnDisable"}));
    // Deactivating A leaves B's own flag alone, which is why B comes back together with A.
    EXPECT_FALSE(t.Find("B").ActiveInHierarchy());
    EXPECT_TRUE(t.Find("B").ActiveSelf());
    Journal().clear();
    t.Find("A").SetActive(true);
    // A second Start would appear in this frame if reactivation caused one.
    t.Step();
    EXPECT_EQ(Journal(), (Lines{"A1.OnEnable", "A2.OnEnable", "B.OnEnable"}));
}

// Awake depends on the object being active, while OnEnable, Start and Update also need the
// component enabled. Three frames pass with 0 updates; after enabling, one frame brings Start and
// the first update.
TEST_F(LifecycleTest, ADisabledComponentIsCreatedButNotEnabledAndGetsNoUpdate) {
    t.LoadScene(R"({ "objects": [ { "name": "A",
        "components": [ { "type": "Test::Probe", "tag": "A", "enabled": false } ] } ] })");
    t.Step(3);
    auto* probe = t.Find("A").GetComponent<Probe>();
    EXPECT_EQ(Journal(), (Lines{"A.Awake"}));
    EXPECT_EQ(probe->updates, 0);
    probe->SetEnabled(true);
    t.Step();
    EXPECT_EQ(Journal(), (Lines{"A.Awake", "A.OnEnable", "A.Start"}));
    EXPECT_EQ(probe->updates, 1);
}

TEST_F(LifecycleTest, DestroyTakesEffectAtOnceForRefsAndSearches) {
    t.LoadScene(kTree);
    t.Step();
    Journal().clear();
    engine::Ref<Probe> b = t.Find("B").GetComponent<Probe>();
    engine::Ref<engine::SceneObject> a = &t.Find("A");
    engine::Ref<engine::Transform> at = &t.Find("A").GetTransform();
    t.world.Destroy(*a);
    // The whole subtree is disabled first and only then told of its destruction, so no OnDestroy
    // runs while a sibling or child is still enabled.
    EXPECT_EQ(Journal(), (Lines{"A1.OnDisable", "A2.OnDisable", "B.OnDisable", "A1.OnDestroy",
                                "A2.OnDestroy", "B.OnDestroy"}));
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_FALSE(at);
    EXPECT_TRUE(a == nullptr);
    // Only C's probe is left of the four.
    EXPECT_EQ(t.world.FindObjectsByType<Probe>(true).size(), 1u);
    t.Step();  // memory goes at the end of the frame; nothing touches it again
    EXPECT_EQ(t.world.LoadedScenes().back()->RootCount(), 1);
}

TEST_F(LifecycleTest, AComponentThatDestroysItsObjectInAwakeStopsTheRestOfThatObject) {
    t.LoadScene(R"({ "objects": [
      { "name": "Dup", "components": [ { "type": "Test::Probe", "tag": "D1", "destroyObjectInAwake": true },
                                       { "type": "Test::Probe", "tag": "D2" } ],
        "children": [ { "name": "Child", "components": [ { "type": "Test::Probe", "tag": "Kid" } ] } ] },
      { "name": "Next", "components": [ { "type": "Test::Probe", "tag": "N" } ] } ] })");
    // D2 and Kid never woke, so they get no OnDestroy either, and D1 gets no OnDisable because it
    // was never enabled. Loading goes on with the next object.
    EXPECT_EQ(Journal(), (Lines{"D1.Awake", "D1.OnDestroy", "N.Awake", "N.OnEnable"}));
}

TEST_F(LifecycleTest, AComponentThatDeactivatesItsObjectInAwakeDefersTheRestToActivation) {
    t.LoadScene(R"({ "objects": [ { "name": "Gate",
        "components": [ { "type": "Test::Probe", "tag": "G1", "deactivateInAwake": true },
                        { "type": "Test::Probe", "tag": "G2" } ] } ] })");
    EXPECT_EQ(Journal(), (Lines{"G1.Awake"}));
    EXPECT_FALSE(t.Find("Gate").ActiveSelf());
    t.Find("Gate").SetActive(true);
    // G1 isn't woken a second time: it resumes at OnEnable, while G2 goes through both calls.
    EXPECT_EQ(Journal(), (Lines{"G1.Awake", "G1.OnEnable", "G2.Awake", "G2.OnEnable"}));
}

// K stands between U and V in the file, so its Update runs at the one point where V is still due
// in the same frame. The second step checks that W keeps its place after the removal.
TEST_F(LifecycleTest, DestroyingAnObjectDuringUpdatesSkipsItsLaterUpdate) {
    t.LoadScene(R"({ "objects": [
      { "name": "U", "components": [ { "type": "Test::UpdateNoter", "tag": "U" } ] },
      { "name": "K", "components": [ { "type": "Test::Killer", "victim": "#v" } ] },
      { "name": "V", "id": "v", "components": [ { "type": "Test::UpdateNoter", "tag": "V" } ] },
      { "name": "W", "components": [ { "type": "Test::UpdateNoter", "tag": "W" } ] } ] })");
    engine::Ref<UpdateNoter> victim = t.Find("V").GetComponent<UpdateNoter>();
    t.Step();  // K's Update destroys V after U's Update and before V's; W's still comes
    EXPECT_FALSE(victim);
    EXPECT_EQ(Journal(), (Lines{"U.Update", "W.Update"}));
    t.Step();
    EXPECT_EQ(Journal(), (Lines{"U.Update", "W.Update", "U.Update", "W.Update"}));
}

// Both calls happen inside AddComponent, so a caller can't set fields before Awake; the journal
// lines start with a dot because the tag was still empty.
TEST_F(LifecycleTest, AComponentAddedToALiveActiveObjectIsCreatedAtOnce) {
    engine::SceneObject& o = t.world.CreateObject("Live");
    auto& probe = o.AddComponent<Probe>();
    probe.tag = "late";  // the tag is set after Awake already ran
    EXPECT_EQ(Journal(), (Lines{".Awake", ".OnEnable"}));
}

TEST_F(LifecycleTest, ARefOutlivesItsWorldAndReadsEmpty) {
    engine::Ref<Probe> kept;
    {
        // The inner scope destroys the world while `kept` lives on, so the reference must be able
        // to tell that its target is gone without reading the target's memory.
        TestWorld other;
        kept = &other.world.CreateObject("X").AddComponent<Probe>();
        EXPECT_TRUE(kept);
    }
    EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace test
