/*
 * Checks which colour a sprite renderer draws with, and that render components can be set up from
 * scene data and then changed through event bindings. The drawn colour is the renderer's own
 * colour times the material's, or times the override when one is set; the material may be shared,
 * so the override is what lets one part differ from the others. The second test first reads the
 * loaded values back, then invokes two events whose order matters, as the second one undoes part
 * of what the first has set.
 */
#include <gtest/gtest.h>

#include "engine/assets/Sprite.h"
#include "engine/render/Material.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/TestTypes.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;
using engine::Color;

class SpriteRendererTest : public ::testing::Test {
protected:
    TestWorld t{{FixturesDir() / "engine/render/fixtures"}};

    // The result of GetComponent is dereferenced at once, so call this after LoadScene and only
    // with the name of an object that carries a SpriteRenderer.
    engine::SpriteRenderer& Renderer(const std::string& name) {
        return *t.Find(name).GetComponent<engine::SpriteRenderer>();
    }
};

// Colouring regions: parts of one colour share a material, and each shows blank or coloured
// through its own override.
TEST_F(SpriteRendererTest, PartsSharingAMaterialShowTheirOwnColoursThroughOverrides) {
    // PartB's half alpha tells the two parts apart in the draw list, although both take their red
    // from one material.
    t.LoadScene(SceneJson(R"(
        { "name": "PartA", "components": [ { "type": "engine::SpriteRenderer",
            "sprite": "pictures/square.png", "sharedMaterial": "materials/red.json" } ] },
        { "name": "PartB", "transform": { "position": [2, 0, 0] }, "components": [
            { "type": "engine::SpriteRenderer", "sprite": "pictures/square.png",
              "sharedMaterial": "materials/red.json", "color": [1, 1, 1, 0.5] } ] })"));
    // Stops the test here, with the messages shown, before anything is looked up in a scene that
    // did not load as written.
    ASSERT_EQ(t.DiagnosticLines(), Lines{});
    engine::SpriteRenderer& a = Renderer("PartA");
    engine::SpriteRenderer& b = Renderer("PartB");
    engine::Material* material = a.sharedMaterial.Get();
    ASSERT_NE(material, nullptr);
    // Both parts name the same file and must get one object, not two equal ones; the change to
    // material->color further down relies on it.
    EXPECT_EQ(b.sharedMaterial.Get(), material);

    // Builds a new list on each call, so a change made just before it shows up. PartA comes first
    // and PartB second, which is the order of the expected colours.
    const auto drawnColors = [&] {
        std::vector<Color> colors;
        for (const auto& item : Draw(t).items)
            colors.push_back(item.quad.color);
        return colors;
    };
    const Color red{1, 0, 0, 1}, white{1, 1, 1, 1}, blue{0, 0, 1, 1};
    // White times red is red, and PartB's (1, 1, 1, 0.5) times red is (1, 0, 0, 0.5).
    EXPECT_EQ(drawnColors(), (std::vector<Color>{red, {1, 0, 0, 0.5f}}));

    // The override takes the place of the material's red in the product, so PartA's white times
    // white is white. Multiplied on top of the red it would leave PartA red.
    a.SetColorOverride(white);
    EXPECT_EQ(drawnColors(), (std::vector<Color>{white, {1, 0, 0, 0.5f}}));
    EXPECT_EQ(material->color, red) << "the shared material is left alone";
    EXPECT_EQ(a.MaterialColor(), red) << "the material's colour can still be read";

    material->color = blue;  // a change to the material reaches every part without an override
    EXPECT_EQ(drawnColors(), (std::vector<Color>{white, {0, 0, 1, 0.5f}}));
    // PartA falls back to the material as it is now, blue, not to the red it had when the override
    // was set.
    a.ClearColorOverride();
    EXPECT_EQ(drawnColors(), (std::vector<Color>{blue, {0, 0, 1, 0.5f}}));
}

TEST_F(SpriteRendererTest, SceneDataNamesTheFieldsAndBindsTheEverydayOperations) {
    // S gets its material inline rather than from a file. The bindings address their targets by
    // id, as in "#s", not by name. P has playOnAwake false, so it emits nothing until the Play in
    // onPing.
    t.LoadScene(SceneJson(R"(
        { "name": "S", "id": "s", "components": [ { "type": "engine::SpriteRenderer",
            "sprite": "pictures/square.png", "color": "#00ff00", "flipX": true, "flipY": true,
            "sortingLayer": 2, "sortingOrder": 7, "maskInteraction": "VisibleOutsideMask",
            "sharedMaterial": { "type": "engine::Material", "color": [0, 0, 1, 1] } } ] },
        { "name": "G", "id": "g", "components": [
            { "type": "engine::SortingGroup", "sortingLayer": 1, "sortingOrder": 3 },
            { "type": "engine::SpriteMask", "sprite": "pictures/wide.png" } ] },
        { "name": "P", "id": "p", "components": [ { "type": "engine::ParticleSystem",
            "playOnAwake": false, "burstCount": 4, "startLifetime": 2, "startSpeed": 1,
            "startSize": 0.5, "startColor": "#ffff00", "gravityModifier": 1, "fadeOut": true,
            "duration": 3, "looping": true, "maxParticles": 50, "sprite": "pictures/square.png",
            "sortingLayer": 1, "sortingOrder": 2 } ] },
        { "name": "Driver", "components": [ { "type": "Test::Holder", "onPing": [
            { "target": "#s", "component": "engine::SpriteRenderer", "set": "Sprite", "value": "pictures/wide.png" },
            { "target": "#s", "component": "engine::SpriteRenderer", "call": "SetColorOverride", "args": ["#ff0000"] },
            { "target": "#s", "component": "engine::SpriteRenderer", "set": "SortingOrder", "value": 9 },
            { "target": "#s", "component": "engine::SpriteRenderer", "set": "MaskInteraction", "value": "None" },
            { "target": "#g", "component": "engine::SortingGroup", "call": "SetSortingOrder", "args": [4] },
            { "target": "#g", "component": "engine::SpriteMask", "set": "enabled", "value": false },
            { "target": "#p", "component": "engine::ParticleSystem", "set": "StartColor", "value": "#ff00ff" },
            { "target": "#p", "component": "engine::ParticleSystem", "call": "Play" } ],
          "onBool": [
            { "target": "#p", "component": "engine::ParticleSystem", "call": "Stop" },
            { "target": "#s", "component": "engine::SpriteRenderer", "call": "ClearColorOverride" },
            { "target": "#s", "component": "engine::SpriteRenderer", "set": "enabled", "value": "$0" } ] } ] })"));
    ASSERT_EQ(t.DiagnosticLines(), Lines{});

    // The references s, group, mask and p are read again after the events, so the values checked
    // here are the state before the bindings run.
    engine::SpriteRenderer& s = Renderer("S");
    EXPECT_EQ(s.sprite->Path(), "pictures/square.png");
    EXPECT_EQ(s.color, (Color{0, 1, 0, 1}));
    EXPECT_TRUE(s.flipX && s.flipY);
    EXPECT_EQ(s.sortingLayer, 2);
    EXPECT_EQ(s.sortingOrder, 7);
    EXPECT_EQ(s.maskInteraction, engine::SpriteMaskInteraction::VisibleOutsideMask);
    // The material's colour alone, without the renderer's own green multiplied in.
    EXPECT_EQ(s.MaterialColor(), (Color{0, 0, 1, 1}));
    auto& group = *t.Find("G").GetComponent<engine::SortingGroup>();
    EXPECT_EQ(group.sortingLayer, 1);
    EXPECT_EQ(group.sortingOrder, 3);
    auto& mask = *t.Find("G").GetComponent<engine::SpriteMask>();
    EXPECT_EQ(mask.sprite->Path(), "pictures/wide.png");
    auto& p = *t.Find("P").GetComponent<engine::ParticleSystem>();
    EXPECT_FALSE(p.IsPlaying()) << "playOnAwake false";
    EXPECT_EQ(p.burstCount, 4);
    EXPECT_EQ(p.startLifetime, 2);
    EXPECT_EQ(p.startSpeed, 1);
    EXPECT_EQ(p.startSize, 0.5f);
    EXPECT_EQ(p.startColor, (Color{1, 1, 0, 1}));
    EXPECT_EQ(p.gravityModifier, 1);
    EXPECT_TRUE(p.fadeOut && p.looping);
    EXPECT_EQ(p.duration, 3);
    EXPECT_EQ(p.maxParticles, 50);
    EXPECT_EQ(p.sprite->Path(), "pictures/square.png");
    EXPECT_EQ(p.sortingLayer, 1);
    EXPECT_EQ(p.sortingOrder, 2);

    auto& driver = *t.Find("Driver").GetComponent<Holder>();
    // The order of the bindings counts: StartColor is set before Play, so the burst already comes
    // out in the new colour.
    driver.onPing.Invoke();
    EXPECT_EQ(s.sprite->Path(), "pictures/wide.png");
    // (0, 1, 0, 1) times (1, 0, 0, 1), channel by channel, leaves only the alpha.
    EXPECT_EQ(s.DrawColor(), (Color{0, 0, 0, 1})) << "green times the red override";
    EXPECT_EQ(s.sortingOrder, 9);
    EXPECT_EQ(s.maskInteraction, engine::SpriteMaskInteraction::None);
    EXPECT_EQ(group.sortingOrder, 4);
    EXPECT_FALSE(mask.Enabled());
    EXPECT_TRUE(p.IsPlaying());
    // The four of burstCount are there as soon as Invoke returns, without a frame being run.
    EXPECT_EQ(p.ParticleCount(), 4);
    // Magenta from the binding, not the yellow that the scene data gave.
    EXPECT_EQ(p.Particles()[0].color, (Color{1, 0, 1, 1}));

    // The argument reaches the last binding as "$0", so false switches the renderer off. The
    // system loops and has been playing since onPing, so it is the Stop binding that ends it here.
    driver.onBool.Invoke(false);
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_FALSE(s.HasColorOverride());
    EXPECT_FALSE(s.Enabled());
}

}  // namespace
}  // namespace test
