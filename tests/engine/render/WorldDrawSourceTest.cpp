/*
 * Checks the draw list that a world yields: which sprites are in it, in what order, at which
 * screen corners and under which masks. Small helpers put scene JSON together, the fixture loads
 * it and insists on an empty diagnostics list, and DrawnNames, Draw or QuadOf read the result back
 * for comparison. Several tests change a component or a transform after the first reading and read
 * again, so they also check that the list follows the present state of the world. Expected pixels
 * take (960, 540) as the screen centre, with y growing upwards.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Sprite.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/Transform.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace test {
namespace {

using Names = std::vector<std::string>;

std::filesystem::path RenderFixtures() {
    return FixturesDir() / "engine/render/fixtures";
}

// An object with a square sprite renderer; `more` adds keys to the object ("transform",
// "children", ...), `fields` to the renderer.
std::string Sprite(const std::string& name, const std::string& color,
                   const std::string& fields = "", const std::string& more = "") {
    // The two optional texts need different punctuation. `more` lands between the name and the
    // components, so it must end with its own comma; `fields` follows the colour and gets its
    // leading comma here, so it must bring neither a leading nor a trailing one.
    return R"({ "name": ")" + name + "\", " + more +
           R"( "components": [ { "type": "engine::SpriteRenderer", "sprite": "pictures/square.png",
               "color": ")" +
           color + "\"" + (fields.empty() ? "" : ", " + fields) + " } ] }";
}

// The text ends with a comma so that it can be passed as `more` as it stands, or have "children"
// appended after it. std::to_string writes six decimals, so -0.5 becomes -0.500000, which is still
// a valid JSON number.
std::string At(float x, float y, float z) {
    return R"("transform": { "position": [)" + std::to_string(x) + ", " + std::to_string(y) + ", " +
           std::to_string(z) + "] },";
}

class WorldDrawSourceTest : public ::testing::Test {
protected:
    TestWorld t{{RenderFixtures()}};

    // Returns void because ASSERT_EQ leaves the enclosing function with a plain return. Comparing
    // the diagnostics with an empty list makes a scene that loads with complaints fail here,
    // before its draw order or masks are looked at.
    void Load(const std::string& objects, bool orthographic = true) {
        t.LoadScene(SceneJson(objects, orthographic));
        ASSERT_EQ(t.DiagnosticLines(), Names{});
    }
    // The pointer is dereferenced unchecked, so the named object must carry a SortingGroup; Mask
    // below asks the same of its own component.
    engine::SortingGroup& Group(const std::string& name) {
        return *t.Find(name).GetComponent<engine::SortingGroup>();
    }
    engine::SpriteMask& Mask(const std::string& name) {
        return *t.Find(name).GetComponent<engine::SpriteMask>();
    }
};

// ---- Sorting ---------------------------------------------------------------------------------

struct SortCase {
    const char* what;
    std::string objects;
    bool orthographic;
    // Back to front: the first name is drawn first and ends up beneath the later ones.
    Names expected;
};

class WorldSortTest : public WorldDrawSourceTest, public ::testing::WithParamInterface<SortCase> {};

// Runs once for each SortCase. The text in `what` is printed only on failure, as the generated
// test names carry just the case number.
TEST_P(WorldSortTest, DrawsBackToFront) {
    Load(GetParam().objects, GetParam().orthographic);
    EXPECT_EQ(DrawnNames(t), GetParam().expected) << GetParam().what;
}

// Each case sets one sort key against the next weaker one. Layer 1 with order -5 still lands over
// layer 0 with order 10, and order 1 at z 5 still lands over order 0 at z 0. In the last case
// NearGroup at z 0 is drawn after FarGroup at z 3, although its member lies at z 5; sorting by
// members would turn that round. The name generator uses the index because GoogleTest names can't
// hold the spaces and punctuation of `what`.
INSTANTIATE_TEST_SUITE_P(
    Keys, WorldSortTest,
    ::testing::Values(
        SortCase{"the layer comes before the order",
                 Sprite("Up", "#100000", R"("sortingLayer": 1, "sortingOrder": -5)") + ", " +
                     Sprite("Base", "#200000", R"("sortingOrder": 10)"),
                 true,
                 {"Base", "Up"}},
        SortCase{"the order comes before the distance",
                 Sprite("Far", "#100000", R"("sortingOrder": 1)", At(0, 0, 5)) + ", " +
                     Sprite("Near", "#200000"),
                 true,
                 {"Near", "Far"}},
        SortCase{"the distance comes before the hierarchy",
                 Sprite("Near", "#100000") + ", " + Sprite("Far", "#200000", "", At(0, 0, 5)),
                 true,
                 {"Far", "Near"}},
        SortCase{"perspective distance is straight-line: off-centre is farther",
                 Sprite("Centre", "#100000") + ", " + Sprite("Side", "#200000", "", At(3, 0, 0)),
                 false,
                 {"Side", "Centre"}},
        SortCase{"otherwise the hierarchy decides, a child over its parent",
                 Sprite("Parent", "#100000", "",
                        R"("children": [ )" + Sprite("Child", "#200000") + " ],") +
                     ", " + Sprite("Next", "#300000"),
                 true,
                 {"Parent", "Child", "Next"}},
        SortCase{"a group sorts by its own distance, not its members'",
                 R"({ "name": "NearGroup", "components": [ { "type": "engine::SortingGroup" } ],
                      "children": [ )" +
                     Sprite("DeepMember", "#100000", "", At(0, 0, 5)) + R"( ] },
                    { "name": "FarGroup", "transform": { "position": [0, 0, 3] },
                      "components": [ { "type": "engine::SortingGroup" } ],
                      "children": [ )" +
                     Sprite("FlatMember", "#200000") + " ] }",
                 true,
                 {"FlatMember", "DeepMember"}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Inside Piece the units sort by -100 (Low), 100 (High) and 200 (Inner), while Piece as a whole
// takes part outside with its own order 1. Nested's -500 counts only within Inner, so it can't
// pull Nested under Low.
TEST_F(WorldDrawSourceTest, ASortingGroupSortsItsMembersAsOneUnitByItsOwnOrder) {
    Load(
        R"({ "name": "Piece", "components": [ { "type": "engine::SortingGroup", "sortingOrder": 1 } ],
              "children": [ )" +
        Sprite("High", "#100000", R"("sortingOrder": 100)") + ", " +
        Sprite("Low", "#200000", R"("sortingOrder": -100)", At(0, 0, 50)) + R"(,
                { "name": "Inner", "components": [ { "type": "engine::SortingGroup", "sortingOrder": 200 } ],
                  "children": [ )" +
        Sprite("Nested", "#300000", R"("sortingOrder": -500)") + R"( ] } ] }, )" +
        Sprite("Below", "#400000") + ", " + Sprite("Loose", "#500000", R"("sortingOrder": 50)"));

    // The members never interleave with Below (0) or Loose (50), whatever their own orders and
    // depths; the nested group is one unit inside the piece.
    EXPECT_EQ(DrawnNames(t), (Names{"Below", "Low", "High", "Nested", "Loose"}));
    // At 60 the whole piece passes Loose at 50, while the order among its members stays as it was.
    Group("Piece").SetSortingOrder(60);  // a dragged piece comes to the front
    EXPECT_EQ(DrawnNames(t), (Names{"Below", "Loose", "Low", "High", "Nested"}));
    // With the group disabled its members compete directly with the sprites outside: Low -100,
    // Below 0, Loose 50, High 100. Inner is still enabled, so Nested keeps moving as part of a
    // unit with order 200.
    Group("Piece").SetEnabled(false);
    EXPECT_EQ(DrawnNames(t), (Names{"Low", "Below", "Loose", "High", "Nested"}));
}

// ---- Visibility and projection ------------------------------------------------------------------

TEST_F(WorldDrawSourceTest, WhatIsNotActiveEnabledVisibleAndInViewDrawsNothing) {
    // Every entry changes one thing about a scene that draws S, so an empty list afterwards can be
    // put down to that change alone.
    const std::vector<std::pair<const char*, std::function<void(TestWorld&)>>> cases = {
        {"inactive object", [](TestWorld& w) { w.Find("S").SetActive(false); }},
        {"inactive parent", [](TestWorld& w) { w.Find("Holder").SetActive(false); }},
        {"disabled renderer",
         [](TestWorld& w) {
             w.Find("S").GetComponent<engine::SpriteRenderer>()->SetEnabled(false);
         }},
        {"no sprite",
         [](TestWorld& w) {
             w.Find("S").GetComponent<engine::SpriteRenderer>()->SetSprite(nullptr);
         }},
        {"transparent",
         [](TestWorld& w) {
             w.Find("S").GetComponent<engine::SpriteRenderer>()->SetColor({1, 0, 0, 0});
         }},
        {"behind the camera",
         [](TestWorld& w) {
             w.Find("S").GetTransform().SetPosition({0, 0, -20});
         }},
        {"beyond the far plane",
         [](TestWorld& w) {
             w.Find("S").GetTransform().SetPosition({0, 0, 2000});
         }},
        {"off the screen",
         [](TestWorld& w) {
             w.Find("S").GetTransform().SetPosition({20, 0, 0});
         }},
        {"no camera", [](TestWorld& w) { w.world.Destroy(w.Find("Camera")); }},
    };
    for (const auto& [what, change] : cases) {
        // The changes are never undone, so each case needs a world of its own.
        TestWorld fresh{{RenderFixtures()}};
        fresh.LoadScene(
            SceneJson(R"({ "name": "Holder", "children": [ )" + Sprite("S", "#ff0000") + " ] }"));
        // Proves that S is drawn before the change; without this a scene that never drew anything
        // would pass every case.
        ASSERT_EQ(DrawnNames(fresh), Names{"S"}) << what;
        change(fresh);
        EXPECT_EQ(DrawnNames(fresh), Names{}) << what;
    }
}

// One sprite seen by one camera. The corners keep the picture's own order, whatever the flip or
// the turn does to them on screen: in the flipped case the bottom left lies at x 960 and the
// bottom right at 744, to its left.
struct ProjectionCase {
    const char* what;
    bool orthographic;
    engine::Vector3 camera;
    const char* picture;
    engine::Vector2 pivot;
    bool flipX;
    engine::Vector3 position, euler, scale;
    // Screen pixels of the picture's bottom left, top left, top right and bottom right.
    engine::Vector2 corners[4];
};

// 10 units from the camera a perspective view of 60 degrees shows 540 / (10 tan 30°) pixels a unit.
constexpr float kPerspective10 = 93.5307f;

TEST_F(WorldDrawSourceTest, SpriteCornersProjectThroughOrthographicAndPerspectiveCameras) {
    // The orthographic cases work out at 108 pixels a unit. In the first, a square one unit wide,
    // scaled by 2 and centred on (1, 2), spans x 0 to 2 and y 1 to 3, which gives 960 to 1176 and
    // 648 to 864. The quarter turn takes the bottom left from (-0.5, -0.5) to (0.5, -0.5), or
    // (1014, 486). A camera moved 3 to the right shifts the picture 324 pixels to the left. In
    // perspective, scale 2 puts each edge one unit from the centre, so kPerspective10 is the
    // offset itself.
    const ProjectionCase cases[] = {
        {"orthographic, moved and scaled",
         true,
         {0, 0, -10},
         "pictures/square.png",
         {0.5f, 0.5f},
         false,
         {1, 2, 0},
         {0, 0, 0},
         {2, 2, 1},
         {{960, 648}, {960, 864}, {1176, 864}, {1176, 648}}},
        {"orthographic, pivot at the corner, flipped",
         true,
         {0, 0, -10},
         "pictures/wide.png",
         {0, 0},
         true,
         {0, 0, 0},
         {0, 0, 0},
         {1, 1, 1},
         {{960, 540}, {960, 648}, {744, 648}, {744, 540}}},
        {"orthographic, turned a quarter",
         true,
         {0, 0, -10},
         "pictures/square.png",
         {0.5f, 0.5f},
         false,
         {0, 0, 0},
         {0, 0, 90},
         {1, 1, 1},
         {{1014, 486}, {906, 486}, {906, 594}, {1014, 594}}},
        {"orthographic, camera moved right",
         true,
         {3, 0, -10},
         "pictures/square.png",
         {0.5f, 0.5f},
         false,
         {0, 0, 0},
         {0, 0, 0},
         {1, 1, 1},
         {{582, 486}, {582, 594}, {690, 594}, {690, 486}}},
        {"perspective at 10 units",
         false,
         {0, 0, -10},
         "pictures/square.png",
         {0.5f, 0.5f},
         false,
         {0, 0, 0},
         {0, 0, 0},
         {2, 2, 1},
         {{960 - kPerspective10, 540 - kPerspective10},
          {960 - kPerspective10, 540 + kPerspective10},
          {960 + kPerspective10, 540 + kPerspective10},
          {960 + kPerspective10, 540 - kPerspective10}}},
        {"perspective at 20 units: half the size",
         false,
         {0, 0, -10},
         "pictures/square.png",
         {0.5f, 0.5f},
         false,
         {0, 0, 10},
         {0, 0, 0},
         {2, 2, 1},
         {{960 - kPerspective10 / 2, 540 - kPerspective10 / 2},
          {960 - kPerspective10 / 2, 540 + kPerspective10 / 2},
          {960 + kPerspective10 / 2, 540 + kPerspective10 / 2},
          {960 + kPerspective10 / 2, 540 - kPerspective10 / 2}}},
    };
    for (const ProjectionCase& c : cases) {
        TestWorld w{{RenderFixtures()}};
        auto& cameraObject = w.world.CreateObject("Camera");
        cameraObject.GetTransform().SetPosition(c.camera);
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        camera.SetOrthographic(c.orthographic);
        auto& object = w.world.CreateObject("S");
        object.GetTransform().SetPosition(c.position);
        object.GetTransform().SetEulerAngles(c.euler);
        object.GetTransform().SetLocalScale(c.scale);
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        engine::Sprite* sprite = w.world.Assets().LoadSprite(c.picture);
        ASSERT_NE(sprite, nullptr);
        // The pivot is a property of the sprite asset and the flip one of the renderer, so they
        // are set on different objects.
        sprite->pivot = c.pivot;
        renderer.SetSprite(sprite);
        renderer.SetFlipX(c.flipX);

        const auto& items = Draw(w).items;
        ASSERT_EQ(items.size(), 1u) << c.what;
        std::array<engine::Vector3, 4> world;
        // The corners are read in the loop below, so a failure has to end the test here.
        ASSERT_TRUE(renderer.WorldCorners(world));
        for (int i = 0; i < 4; ++i) {
            // The same corner is checked twice: against the pixels worked out by hand, and against
            // the camera's projection of the renderer's world corner. The second check ties the
            // list to WorldCorners and WorldToScreenPoint, corner by corner in the same order.
            const engine::Vector2 got = items[0].quad.quad.corners[i];
            EXPECT_NEAR(got.x, c.corners[i].x, 0.01f) << c.what << ", corner " << i;
            EXPECT_NEAR(got.y, c.corners[i].y, 0.01f) << c.what << ", corner " << i;
            // The list agrees with the camera's own projection of the same corner.
            const engine::Vector3 screen =
                camera.WorldToScreenPoint(world[static_cast<std::size_t>(i)]);
            EXPECT_NEAR(got.x, screen.x, 0.01f) << c.what;
            EXPECT_NEAR(got.y, screen.y, 0.01f) << c.what;
        }
    }
}

// ---- Masks ------------------------------------------------------------------------------------

std::string MaskedSprite(const std::string& name, const std::string& color,
                         const std::string& interaction) {
    return Sprite(name, color, R"("maskInteraction": ")" + interaction + "\"");
}

std::string MaskObject(const std::string& name, const std::string& more = "",
                       const std::string& extraComponents = "") {
    // As with Sprite, `more` must end with a comma. `extraComponents` has to begin with one,
    // because it follows the mask inside the components array.
    return R"({ "name": ")" + name + "\", " + more +
           R"( "components": [ { "type": "engine::SpriteMask", "sprite": "pictures/square.png" })" +
           extraComponents + " ] }";
}

using Masks = std::vector<engine::DrawMask>;

// How a sprite came out in the list: whether it was drawn, and with which masks.
struct Seen {
    // False by default, so that a plain Seen{} stands for a sprite missing from the list.
    bool drawn = false;
    Masks masks;
    bool inverted = false;
    // Compares the masks element by element, so their order in the list matters as well as which
    // ones are there.
    bool operator==(const Seen&) const = default;
};

// GoogleTest finds this through the namespace of Seen, so it must stay in the same one; failures
// then show readable text instead of raw bytes.
void PrintTo(const Seen& s, std::ostream* out) {
    if (!s.drawn) {
        *out << "not drawn";
        return;
    }
    *out << (s.inverted ? "outside of" : "inside of") << " [";
    for (const engine::DrawMask& m : s.masks)
        engine::PrintTo(m, out), *out << " ";
    *out << "]";
}

TEST_F(WorldDrawSourceTest, AMaskedSpriteCarriesExactlyTheEnabledMasksOfItsOwnGroup) {
    const std::string group = R"(, { "type": "engine::SortingGroup" })";
    // The masks stand at different places, so that their quads can be told apart. GroupA and
    // GroupB carry a mask on the same object as the group, which checks that such a mask belongs
    // to the group it sits on. LooseMask and InLoose lie outside both groups.
    Load(MaskObject("GroupA",
                    At(-3, 0, 0) + R"("children": [ )" +
                        MaskedSprite("InA", "#100000", "VisibleInsideMask") + ", " +
                        MaskedSprite("OutA", "#200000", "VisibleOutsideMask") + ", " +
                        Sprite("PlainA", "#300000") + ", " +
                        MaskObject("SecondMaskA", At(1, 0, 0)) + " ],",
                    group) +
         ", " +
         MaskObject("GroupB",
                    At(3, 0, 0) + R"("children": [ )" +
                        MaskedSprite("InB", "#400000", "VisibleInsideMask") + " ],",
                    group) +
         ", " + MaskObject("LooseMask", At(0, 3, 0)) + ", " +
         MaskedSprite("InLoose", "#500000", "VisibleInsideMask"));

    // Builds the mask entry expected in the list from the component itself: its sprite, and its
    // world corners projected by the main camera.
    const auto maskQuad = [&](const std::string& name) {
        std::array<engine::Vector3, 4> corners;
        EXPECT_TRUE(Mask(name).WorldCorners(corners));
        engine::DrawMask m;
        m.sprite = Mask(name).sprite.Get();
        const auto* camera = engine::Camera::Main(t.world);
        for (std::size_t i = 0; i < 4; ++i) {
            const engine::Vector3 s = camera->WorldToScreenPoint(corners[i]);
            m.quad.corners[i] = {s.x, s.y};
        }
        return m;
    };
    // A null quad means that the sprite wasn't drawn. Otherwise the masks are copied into the
    // result, so it doesn't depend on the quad afterwards.
    const auto seen = [&](const std::string& name) {
        const engine::DrawQuad* q = QuadOf(t, name);
        return q ? Seen{true, q->masks, q->invertMasks} : Seen{};
    };
    // The group object's own mask comes first and its child's second, in hierarchy order; the
    // comparison would fail the other way round.
    const Masks bothOfA{maskQuad("GroupA"), maskQuad("SecondMaskA")};
    EXPECT_EQ(seen("InA"), (Seen{true, bothOfA, false}));
    EXPECT_EQ(seen("OutA"), (Seen{true, bothOfA, true}));
    // PlainA shares the group with both masks but sets no interaction, so it carries neither.
    EXPECT_EQ(seen("PlainA"), (Seen{true, {}, false}));
    EXPECT_EQ(seen("InB"), (Seen{true, {maskQuad("GroupB")}, false}));
    EXPECT_EQ(seen("InLoose"), (Seen{true, {maskQuad("LooseMask")}, false}));

    // Disabled masks clip nothing; inside no mask at all a sprite shows nothing, and outside
    // none it shows whole.
    Mask("GroupA").SetEnabled(false);
    EXPECT_EQ(seen("InA"), (Seen{true, {maskQuad("SecondMaskA")}, false}));
    Mask("SecondMaskA").SetEnabled(false);
    // With the last mask of the group gone, InA drops out of the list altogether instead of
    // staying there with an empty mask list, which would read as unclipped.
    EXPECT_EQ(seen("InA"), Seen{});
    EXPECT_EQ(seen("OutA"), (Seen{true, {}, false}));
}

// A jigsaw: every piece gets a copy of the full picture, shown only inside the piece's shape.
TEST_F(WorldDrawSourceTest, APictureCopyUnderAPieceShowsOnlyInsideThatPiece) {
    // The picture spans x -1 to 1. The pieces at -0.5 and 0.5 have masks one unit wide, covering
    // -1 to 0 and 0 to 1, so each copy shows a different half.
    Load(R"({ "name": "Layout", "children": [
              { "name": "Picture", "components": [
                  { "type": "engine::SpriteRenderer", "sprite": "pictures/wide.png", "color": "#ff0000" },
                  { "type": "engine::SpriteMask", "sprite": "pictures/wide.png" } ] }, )" +
         MaskObject("Piece0", At(-0.5f, 0, 0), R"(, { "type": "engine::SortingGroup" })") + ", " +
         MaskObject("Piece1", At(0.5f, 0, 0), R"(, { "type": "engine::SortingGroup" })") + " ] }");

    engine::SceneObject& picture = t.Find("Picture");
    std::vector<engine::SpriteRenderer*> copies;
    for (const char* pieceName : {"Piece0", "Piece1"}) {
        engine::SceneObject& piece = t.Find(pieceName);
        engine::SceneObject& copy = t.world.Instantiate(picture, &t.Find("Layout"));
        copy.GetTransform().SetPosition(picture.GetTransform().Position());
        auto* renderer = copy.GetComponent<engine::SpriteRenderer>();
        renderer->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);
        // The size is read before the push_back below, so the first copy gets alpha 1 and the
        // second 0.5.
        renderer->SetColor(
            {0, 1, 0, 1.0f - static_cast<float>(copies.size()) * 0.5f});  // tells them apart
        // The copy brings the picture's own mask with it. Left enabled, it would join the group of
        // the piece after the reparenting, and the check for exactly one mask would fail.
        copy.GetComponent<engine::SpriteMask>()->SetEnabled(false);
        // The copy must stay where it is in the world while its parent changes; the comparison
        // with the picture's quad below depends on it.
        copy.SetParent(&piece, true);
        copies.push_back(renderer);
    }
    const auto pieceMask = [&](const char* pieceName) {
        std::array<engine::Vector3, 4> corners;
        EXPECT_TRUE(Mask(pieceName).WorldCorners(corners));
        return corners;
    };
    const engine::DrawList list = Draw(t);  // a copy: the next Draw replaces it
    // The full picture unmasked, then each copy clipped by its own piece's mask alone.
    ASSERT_EQ(list.items.size(), 3u);
    // The picture has a mask on its own object, but its renderer sets no interaction, so nothing
    // clips it.
    EXPECT_TRUE(list.items[0].quad.masks.empty());
    // Item 0 is the picture, so the copy under piece k is item k + 1.
    for (std::size_t k = 0; k < 2; ++k) {
        const engine::DrawQuad& quad = list.items[k + 1].quad;
        EXPECT_EQ(quad.color, copies[k]->DrawColor());
        EXPECT_EQ(quad.quad, list.items[0].quad.quad) << "the copy lies over the picture";
        ASSERT_EQ(quad.masks.size(), 1u);
        const auto corners = pieceMask(k == 0 ? "Piece0" : "Piece1");
        EXPECT_NEAR(quad.masks[0].quad.corners[0].x, 960 + corners[0].x * kPixelsPerUnit, 0.01f);
    }

    // Dragging a piece carries its copy and its mask along; the other piece stays.
    t.Find("Piece1").GetTransform().SetPosition({4.5f, 2, 0});
    const auto& moved = Draw(t);
    ASSERT_EQ(moved.items.size(), 3u);
    ASSERT_EQ(moved.items[2].quad.masks.size(), 1u);
    // Piece1 moves by 4 in x, from 0.5 to 4.5. The left edge of its mask goes from 0 to 4 and that
    // of its copy from -1 to 3, hence the two different factors.
    EXPECT_NEAR(moved.items[2].quad.masks[0].quad.corners[0].x, 960 + 4 * kPixelsPerUnit, 0.01f);
    EXPECT_NEAR(moved.items[2].quad.quad.corners[0].x, 960 + 3 * kPixelsPerUnit, 0.01f);
    EXPECT_EQ(moved.items[1].quad, list.items[1].quad);
}

}  // namespace
}  // namespace test
