/*
 * Loads one small scene and runs three kinds of lookup on it: searches by type and name, cloning
 * of a subtree, and listing of all that is loaded. The constructor builds the scene and then
 * empties the shared journal, so a test reads only the calls it causes itself. Probe tags tell
 * which object a result or a journal entry came from.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/scene/Scene.h"
#include "tests/support/TestTypes.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;

class SearchAndCopyTest : public ::testing::Test {
protected:
    SearchAndCopyTest() {
        // Piece refers both into its own subtree (Mask) and out of it (Outside), so a copy has one
        // reference of either kind to handle.
        t.LoadScene(R"({ "objects": [
          { "name": "A", "components": [ { "type": "Test::Probe", "tag": "a" } ],
            "children": [ { "name": "Hidden", "active": false,
                            "components": [ { "type": "Test::Probe", "tag": "hidden" } ] },
                          { "name": "B", "components": [ { "type": "Test::Probe", "tag": "b" } ] } ] },
          { "name": "Piece", "id": "piece", "components": [
              { "type": "Test::Probe", "tag": "piece" },
              { "type": "Test::Holder", "object": "Mask", "probe": "#outside", "text": "copied",
                "onPing": [ { "target": "Mask", "component": "Test::Probe", "call": "Ping" },
                            { "target": "#outside", "component": "Test::Probe", "call": "Ping" },
                            { "target": "#outside", "component": "Test::Probe", "call": "Meet", "args": ["#mask"] } ] } ],
            "children": [ { "name": "Mask", "id": "mask", "components": [ { "type": "Test::Probe", "tag": "mask" } ] } ] },
          { "name": "Outside", "id": "outside", "components": [ { "type": "Test::Probe", "tag": "outside" } ] } ] })");
        Journal().clear();
    }
    static Lines Tags(const std::vector<Probe*>& probes) {
        Lines tags;
        for (Probe* p : probes)
            tags.push_back(p->tag);
        return tags;
    }
    TestWorld t;
};

TEST_F(SearchAndCopyTest, SearchesGoDepthFirstInLoadOrderAndSkipInactiveUnlessAsked) {
    EXPECT_EQ(t.world.FindFirstObjectByType<Probe>()->tag, "a");
    EXPECT_EQ(Tags(t.world.FindObjectsByType<Probe>()),
              (Lines{"a", "b", "piece", "mask", "outside"}));
    // The inactive probe turns up at its place in the tree, between its parent and its sibling,
    // not at the end.
    EXPECT_EQ(Tags(t.world.FindObjectsByType<Probe>(true)),
              (Lines{"a", "hidden", "b", "piece", "mask", "outside"}));
    EXPECT_EQ(t.world.FindActiveObject("B"), &t.Find("B"));
    EXPECT_EQ(t.world.FindActiveObject("Hidden"), nullptr);
}

TEST_F(SearchAndCopyTest, ACopyPointsAtItsOwnPartsAndKeepsReferencesToTheRestOfTheScene) {
    engine::SceneObject& original = t.Find("Piece");
    original.GetTransform().SetLocalPosition({3, 4, 0});
    engine::SceneObject& copy = t.world.Instantiate(original, &t.Find("A"));
    // The tags are already in place when Awake runs, and the parent is awake and enabled before
    // its child wakes.
    EXPECT_EQ(Journal(), (Lines{"piece.Awake", "piece.OnEnable", "mask.Awake", "mask.OnEnable"}));
    const Holder& h = *copy.GetComponent<Holder>();
    EXPECT_EQ(h.text, "copied");
    EXPECT_EQ(h.object.Get(), copy.FindChild("Mask"));
    EXPECT_EQ(h.probe.Get(), t.Find("Outside").GetComponent<Probe>());
    EXPECT_EQ(copy.GetTransform().LocalPosition(), (engine::Vector3{3, 4, 0}));
    Journal().clear();
    // Only the copy's probe is renamed, so the entries show that both the call target and the
    // "#mask" argument moved to the copy; the original would still sign as "mask".
    copy.FindChild("Mask")->GetComponent<Probe>()->tag = "copied mask";
    h.onPing.Invoke();
    EXPECT_EQ(Journal(), (Lines{"copied mask.Ping", "outside.Ping", "outside.Meet(copied mask)"}));
}

TEST_F(SearchAndCopyTest, FindAllLoadedIncludesDataAssetsOutsideTheScenes) {
    t.world.Assets().Adopt("made", std::make_unique<TestData>());
    EXPECT_EQ(t.world.FindAllLoaded<TestData>().size(), 1u);
    // Five active probes plus the hidden one: inactive objects count here without being asked for.
    EXPECT_EQ(t.world.FindAllLoaded<Probe>().size(), 6u);
}

}  // namespace
}  // namespace test
