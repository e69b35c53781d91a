/*
 * Feeds pointer events to a button and checks its selection state, the colour it is drawn in and
 * how often it is clicked. Events are queued on the input service and take effect when the world
 * steps; the results come back through the button's state, the list of drawn items and a listener
 * that counts clicks. The fixture turns colour fades off so that a state shows after one step, and
 * the fade test turns them on again. Other tests vary what lies over the button, what disables it
 * and when it disappears.
 */
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace test {
namespace {

using engine::Color;
using engine::PointerAction;
using engine::SelectionState;
using engine::Vector2;

// The button is 200 x 100 around this point, so it covers x 860 to 1060 and y 490 to 590. The
// other point lies outside the 400 x 400 panel as well.
const Vector2 kCenter{960, 540};
const Vector2 kAway{100, 100};

class ButtonTest : public UiFixture {
protected:
    // Runs after the member initialisers below, so `button` already exists here.
    ButtonTest() {
        engine::ColorBlock block;
        block.normalColor = {1, 0, 0, 1};
        block.highlightedColor = {0, 1, 0, 1};
        block.pressedColor = {0, 0, 1, 1};
        block.selectedColor = {1, 1, 0, 1};
        block.disabledColor = {0.5f, 0.5f, 0.5f, 0.5f};
        block.fadeDuration = 0;
        button.SetColors(block);
        button.onClick.AddListener([this] { ++clicks; });
    }

    // A pressable button with its label, named `name`, centred in `parent`.
    engine::Button& AddButton(const std::string& name, engine::SceneObject& parent) {
        engine::SceneObject& o = Box(name, &parent, {200, 100});
        o.AddComponent<engine::Image>();
        return o.AddComponent<engine::Button>();
    }

    // Queues the whole list before a single step, so a press and a release passed together are
    // handled in the same frame.
    void Do(std::vector<engine::PointerEvent> events) {
        for (const auto& e : events)
            input.Push(e);
        t.Step();
    }

    // The colour the button's image is drawn with.
    Color Shown() {
        // Returns the first quad drawn, which is the Play button's because the panel has no image
        // of its own. Adding an image that is drawn earlier would change what the tests read. With
        // no quad at all the result is a default colour.
        for (const engine::DrawItem& item : Drawn().items)
            if (item.kind == engine::DrawItem::Kind::Quad) return item.quad.color;
        return {};
    }

    engine::Input& input = t.world.GetService<engine::Input>();
    // The initialisers depend on each other: the group and the button are both added to the panel,
    // so it has to come first.
    engine::SceneObject& panel = Box("Panel", nullptr, {400, 400});
    engine::CanvasGroup& group = panel.AddComponent<engine::CanvasGroup>();
    engine::Button& button = AddButton("Play", panel);
    int clicks = 0;
};

TEST_F(ButtonTest, TheColourBlockFollowsThePointerAndTheSelection) {
    struct Stage {
        const char* what;
        std::vector<engine::PointerEvent> events;
        SelectionState state;
        Color shown;
    };
    // The stages run in sequence on one button, and the pointer position, the held press and the
    // selection carry over. Moving a row changes what the later ones see. Sliding off shows
    // Selected, not Normal, because the press has already selected the button.
    const Stage stages[] = {
        {"untouched", {}, SelectionState::Normal, {1, 0, 0, 1}},
        {"hovered by a mouse",
         {{PointerAction::Move, kCenter}},
         SelectionState::Highlighted,
         {0, 1, 0, 1}},
        {"pressed", {{PointerAction::Press, kCenter}}, SelectionState::Pressed, {0, 0, 1, 1}},
        {"held, pointer slid off",
         {{PointerAction::Move, kAway}},
         SelectionState::Selected,
         {1, 1, 0, 1}},
        {"held, pointer back on",
         {{PointerAction::Move, kCenter}},
         SelectionState::Pressed,
         {0, 0, 1, 1}},
        {"released: selected",
         {{PointerAction::Release, kCenter}},
         SelectionState::Selected,
         {1, 1, 0, 1}},
        {"a press elsewhere deselects",
         {{PointerAction::Press, kAway}, {PointerAction::Release, kAway}},
         SelectionState::Normal,
         {1, 0, 0, 1}},
    };
    for (const Stage& s : stages) {
        SCOPED_TRACE(s.what);
        Do(s.events);
        EXPECT_EQ(button.CurrentState(), s.state);
        EXPECT_EQ(Shown(), s.shown);
    }
    // One click for the whole sequence: sliding off and back did not cancel it, and the tap
    // elsewhere added nothing.
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(false);
    t.Step();
    EXPECT_EQ(Shown(), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    // The button's own switch goes back on first, so the Disabled state below can come only from
    // the group.
    button.SetInteractable(true);
    group.SetInteractable(false);  // a group that is not interactable disables its buttons
    t.Step();
    EXPECT_EQ(button.CurrentState(), SelectionState::Disabled);

    // A colour block given back changes the look at once (no fade here), the multiplier too.
    group.SetInteractable(true);
    engine::ColorBlock block = button.Colors();
    block.normalColor = {0.2f, 0.4f, 0.6f, 1};
    block.colorMultiplier = 0.5f;
    button.SetColors(block);
    t.Step();
    // The multiplier scales alpha too: 0.2, 0.4, 0.6 and 1 times 0.5 give 0.1, 0.2, 0.3 and 0.5.
    EXPECT_EQ(Shown(), (Color{0.1f, 0.2f, 0.3f, 0.5f}));
}

TEST_F(ButtonTest, TintsFadeOnRealTimeAndKeepFramesComingUntilTheyEnd) {
    engine::ColorBlock block = button.Colors();
    block.fadeDuration = 0.1f;
    button.SetColors(block);
    t.world.GetTime().timeScale = 0;  // a paused game still answers a touch
    t.Step();
    // The baseline: with no tint running nothing is scheduled, so the work seen after the press
    // comes from the fade.
    EXPECT_FALSE(t.world.HasScheduledWork());

    Do({{PointerAction::Press, kCenter}});
    EXPECT_EQ(Shown(), (Color{1, 0, 0, 1}));  // the fade starts from the normal colour
    EXPECT_TRUE(t.world.HasScheduledWork());
    // Three frames at 60 a second are half of the 0.1 s fade, so red has dropped to 0.5 and blue
    // has risen to 0.5. Game time stands still here, so a fade driven by scaled time would not
    // have moved.
    t.Step(3);  // 0.05 s
    const Color half = Shown();
    EXPECT_NEAR(half.r, 0.5f, 1e-4f);
    EXPECT_NEAR(half.b, 0.5f, 1e-4f);
    t.Step(3);
    EXPECT_EQ(Shown(), (Color{0, 0, 1, 1}));
    EXPECT_FALSE(t.world.HasScheduledWork());
}

enum class Setup { None, NotInteractable, GroupNotInteractable, GroupLetsThrough, EventSystemOff };

struct ClickCase {
    const char* name;
    Setup setup;
    std::vector<engine::PointerEvent> events;
    int clicks;
};

// Must stay above kClicks, which copies it: objects like these in one file are initialised in the
// order they are defined.
const std::vector<engine::PointerEvent> kTap = {{PointerAction::Press, kCenter},
                                                {PointerAction::Release, kCenter}};

// The point (1040, 570) is 80 and 30 from the centre, inside the half size of 100 x 50. Each row
// ends with a release, so no press is left held for the next one.
const ClickCase kClicks[] = {
    {"press and release on it", Setup::None, kTap, 1},
    {"moved within it",
     Setup::None,
     {{PointerAction::Press, kCenter},
      {PointerAction::Move, {1040, 570}},
      {PointerAction::Release, {1040, 570}}},
     1},
    {"released elsewhere",
     Setup::None,
     {{PointerAction::Press, kCenter}, {PointerAction::Release, kAway}},
     0},
    {"pressed elsewhere, released on it",
     Setup::None,
     {{PointerAction::Press, kAway}, {PointerAction::Release, kCenter}},
     0},
    {"slid off and back before release",
     Setup::None,
     {{PointerAction::Press, kCenter},
      {PointerAction::Move, kAway},
      {PointerAction::Move, kCenter},
      {PointerAction::Release, kCenter}},
     1},
    {"not interactable", Setup::NotInteractable, kTap, 0},
    {"under a group that is not interactable", Setup::GroupNotInteractable, kTap, 0},
    {"under a group that lets the pointer through", Setup::GroupLetsThrough, kTap, 0},
    {"with the event system switched off", Setup::EventSystemOff, kTap, 0},
};

TEST_F(ButtonTest, AClickNeedsThePressAndTheReleaseOnAnInteractableButton) {
    engine::SceneObject& events = t.world.CreateObject("EventSystem");
    auto& system = events.AddComponent<engine::EventSystem>();
    for (const ClickCase& c : kClicks) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        // Each case sets all four switches, so nothing carries over from the case before.
        button.interactable = c.setup != Setup::NotInteractable;
        group.interactable = c.setup != Setup::GroupNotInteractable;
        group.blocksRaycasts = c.setup != Setup::GroupLetsThrough;
        system.SetEnabled(c.setup != Setup::EventSystemOff);
        Do(c.events);
        EXPECT_EQ(clicks, c.clicks);
    }
    // With every event system gone the UI hears the pointer again.
    t.world.Destroy(events);
    Do(kTap);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TheTopMostElementUnderThePointerTakesThePress) {
    engine::Button& over = AddButton("Over", panel);  // drawn after Play, so on top of it
    int overClicks = 0;
    over.onClick.AddListener([&] { ++overClicks; });
    Do(kTap);
    EXPECT_EQ(overClicks, 1);
    EXPECT_EQ(clicks, 0);

    // A press on a button's label is the button's.
    engine::SceneObject& label = Box("Label", &over.GetSceneObject(), {100, 50});
    label.AddComponent<engine::Text>().text = "Go";
    Do(kTap);
    EXPECT_EQ(overClicks, 2);

    // A picture on top catches the press unless it is no raycast target, or inactive.
    engine::SceneObject& cover = Box("Cover", &panel, {400, 400});
    auto& picture = cover.AddComponent<engine::Image>();
    Do(kTap);
    EXPECT_EQ(overClicks, 2);
    picture.raycastTarget = false;
    Do(kTap);
    EXPECT_EQ(overClicks, 3);
    picture.raycastTarget = true;
    cover.SetActive(false);
    Do(kTap);
    EXPECT_EQ(overClicks, 4);

    // Canvases: the higher sorting order wins, whichever was made first.
    engine::SceneObject& popupRoot = t.world.CreateObject("Popup", nullptr, true);
    auto& popup = popupRoot.AddComponent<engine::Canvas>();
    // With 5 the popup lies above the fixture's canvas; with -1 it lies below, and the same tap
    // reaches the Over button again.
    popup.sortingOrder = 5;
    engine::Button& ok = AddButton("Ok", popupRoot);
    int okClicks = 0;
    ok.onClick.AddListener([&] { ++okClicks; });
    Do(kTap);
    EXPECT_EQ(okClicks, 1);
    popup.sortingOrder = -1;
    Do(kTap);
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(overClicks, 5);
}

TEST_F(ButtonTest, AButtonThatGoesAwayWhileHeldIsNotClickedAndComesBackAtRest) {
    Do({{PointerAction::Press, kCenter}});
    // The release arrives while the button is inactive, so the held press must be dropped and not
    // completed once the button is back.
    button.GetSceneObject().SetActive(false);
    Do({{PointerAction::Release, kCenter}});
    button.GetSceneObject().SetActive(true);
    t.Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.CurrentState(), SelectionState::Normal);

    // A click whose listener destroys the button is safe, and the next tap reaches nothing.
    button.onClick.AddListener([this] { t.world.Destroy(button.GetSceneObject()); });
    Do(kTap);
    EXPECT_EQ(clicks, 1);
    t.Step();
    // The panel has no graphic, so with the button destroyed nothing is left to hit at this point.
    EXPECT_EQ(ui.Raycast(kCenter).graphic, nullptr);
}

}  // namespace
}  // namespace test
