/*
 * Checks that pointer calls made between steps wait until the world steps, which then applies them
 * to the polled state and passes them to listeners in call order. Both tests queue calls on the
 * world's Input, step, and compare what the listeners recorded.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

TEST(InputTest, EventsOfAFrameUpdateThePointerAndReachListenersInOrder) {
    TestWorld t;
    auto& input = t.world.GetService<engine::Input>();
    std::vector<engine::PointerAction> seen;
    input.AddPointerListener([&](const engine::PointerEvent& e) { seen.push_back(e.action); });
    input.Press({10, 20});
    input.Move({30, 40});
    EXPECT_FALSE(input.IsPointerDown());  // nothing changes until the frame's input step
    t.Step();
    EXPECT_TRUE(input.IsPointerDown());
    EXPECT_TRUE(input.PressedThisFrame());
    // Press and move were handled in one step, so the polled position is the last one, {30, 40},
    // while the listener still saw both.
    EXPECT_EQ(input.PointerPosition(), (engine::Vector2{30, 40}));
    t.Step();
    EXPECT_FALSE(input.PressedThisFrame());
    input.Tap({5, 5});  // down and up within one frame
    t.Step();
    EXPECT_TRUE(input.PressedThisFrame() && input.ReleasedThisFrame());
    EXPECT_FALSE(input.IsPointerDown());
    using A = engine::PointerAction;
    EXPECT_EQ(seen, (std::vector<A>{A::Press, A::Move, A::Press, A::Release}));
}

TEST(InputTest, AListenerAddedDuringAnEventStartsWithTheNextOne) {
    TestWorld t;
    auto& input = t.world.GetService<engine::Input>();
    std::vector<std::string> seen;
    input.AddPointerListener([&](const engine::PointerEvent& e) {
        seen.push_back("first");
        if (e.action != engine::PointerAction::Press) return;
        // Enough listeners that the list must grow while this one runs.
        for (int i = 0; i < 8; ++i)
            input.AddPointerListener([&](const engine::PointerEvent&) { seen.push_back("late"); });
    });
    input.Press({1, 1});
    input.Move({2, 2});
    t.Step();
    std::vector<std::string> expected{"first", "first"};
    // The eight listeners added during the press miss it and hear only the move, after the first
    // listener: 2 + 8 = 10 lines.
    expected.insert(expected.end(), 8, "late");
    EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace test
