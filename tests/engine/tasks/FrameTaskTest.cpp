/*
 * Drives coroutine tasks through a test world one frame at a time and records when they resume. A
 * component starts a task, which runs at once up to its first wait; the world's later steps then
 * carry it on until it returns, throws, is stopped or loses its owner. Most tests note frame
 * numbers or append to a list and compare the whole list, which pins down both the order and the
 * exact frame. Time runs at 60 frames per second, so waits in seconds turn into countable frames.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/tasks/FrameTask.h"
#include "tests/support/TestTypes.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using engine::FrameTask;
using Frames = std::vector<std::int64_t>;

class FrameTaskTest : public ::testing::Test {
protected:
    // The owner is created in the world, so the world has to be declared, and thus built, before
    // it.
    FrameTaskTest() : owner(t.world.CreateObject("Owner").AddComponent<Probe>()) {}

    std::int64_t Frame() const { return t.world.GetTime().frameCount; }
    void Note() { frames.push_back(Frame()); }

    TestWorld t;
    Probe& owner;
    Frames frames;
};

TEST_F(FrameTaskTest, ATaskRunsAtOnceUpToItsFirstWaitAndResumesEachFrame) {
    owner.StartTask([this]() -> FrameTask {
        Note();
        co_await engine::NextFrame();
        Note();
        co_await engine::NextFrame();
        Note();
    });
    // No step has been made yet: the first note comes from within StartTask itself.
    EXPECT_EQ(frames, (Frames{0}));
    t.Step(3);
    // Three steps but only two more notes, since the task has returned by the third.
    EXPECT_EQ(frames, (Frames{0, 1, 2}));
}

TEST_F(FrameTaskTest, SecondsOfScaledTimeFollowTimeScaleAndRealTimeDoesNot) {
    double scaledAt = -1, realAt = -1;
    owner.StartTask([&]() -> FrameTask {
        co_await engine::WaitForSeconds(0.5f);
        // Both tasks read the unscaled clock, so that the two waits can be compared on one scale.
        scaledAt = t.world.GetTime().unscaledTime;
    });
    owner.StartTask([&]() -> FrameTask {
        co_await engine::WaitForSecondsRealtime(0.5f);
        realAt = t.world.GetTime().unscaledTime;
    });
    // Set after both waits have begun: the scaled wait follows the scale as time passes and does
    // not fix its end at the start.
    t.world.GetTime().timeScale = 0.5f;
    t.Advance(2.0);
    EXPECT_NEAR(realAt, 0.5, 1e-6);
    // At half speed, 0.5 scaled seconds take 1.0 unscaled second.
    EXPECT_NEAR(scaledAt, 1.0, 1e-6);
}

TEST_F(FrameTaskTest, AWaitOfAFixedStepMultipleEndsOnThatExactFrame) {
    // 0.15 s at 60 frames per second is 9 frames, however the floating sum rounds.
    owner.StartTask([this]() -> FrameTask {
        co_await engine::WaitForSeconds(0.15f);
        Note();
        co_await engine::WaitForSeconds(0.1f);
        Note();
        co_await engine::WaitForSeconds(1.8f);
        Note();
    });
    t.Advance(3.0);
    // The waits add up without drift: 9 frames, then 0.1 s is 6 more (15), then 1.8 s is 108 more
    // (123).
    EXPECT_EQ(frames, (Frames{9, 15, 123}));
}

TEST_F(FrameTaskTest, ACachedWaitKeepsTheDurationItWasMadeWith) {
    float duration = 0.5f;
    const engine::WaitForSeconds cached(duration);
    duration = 5.0f;
    // The wait is captured by copy and awaited twice, so a wait object must hold no progress of
    // its own from the first use.
    owner.StartTask([&, cached]() -> FrameTask {
        co_await cached;
        Note();
        co_await cached;
        Note();
    });
    t.Advance(1.1);
    // 0.5 s is 30 frames for either wait. Had the later 5.0 been picked up, nothing would have
    // been noted within the 66 frames.
    EXPECT_EQ(frames, (Frames{30, 60}));
}

TEST_F(FrameTaskTest, PredicateWaitsTestAtOnceThenOncePerFrame) {
    bool ready = true;
    owner.StartTask([&]() -> FrameTask {
        co_await engine::WaitUntil([&] { return ready; });  // holds already: no frame passes
        Note();
        ready = false;
        co_await engine::WaitUntil([&] { return ready; });
        Note();
        // The flag is still true when this wait begins in frame 3, so it holds the task until the
        // flag drops before frame 4.
        co_await engine::WaitWhile([&] { return ready; });
        Note();
    });
    EXPECT_EQ(frames, (Frames{0}));
    t.Step(2);
    ready = true;
    t.Step();
    ready = false;
    t.Step();
    EXPECT_EQ(frames, (Frames{0, 3, 4}));
}

TEST_F(FrameTaskTest, EndOfFrameComesAfterTheFrameStepsOfTheSameFrame) {
    std::vector<std::string> order;
    owner.StartTask([&]() -> FrameTask {
        co_await engine::WaitForEndOfFrame();
        order.push_back("end of frame " + std::to_string(Frame()));
        co_await engine::WaitForEndOfFrame();
        order.push_back("end of frame " + std::to_string(Frame()));
    });
    owner.StartTask([&]() -> FrameTask {
        co_await engine::NextFrame();
        order.push_back("next frame " + std::to_string(Frame()));
    });
    t.Step(2);
    // The end-of-frame task was started first and still comes second in frame 1, so the phase of
    // the frame decides and not the order of starting. Its second wait, begun at the end of frame
    // 1, ends in frame 2 and not at once.
    EXPECT_EQ(order,
              (std::vector<std::string>{"next frame 1", "end of frame 1", "end of frame 2"}));
}

TEST_F(FrameTaskTest, AnAwaitedChildRunsAsATaskOfTheSameOwnerAndTheParentResumesWhenItEnds) {
    std::vector<std::string> order;
    // The name is taken by value because a coroutine keeps its parameters in its own frame; a
    // reference to the caller's temporary string would dangle after the wait.
    auto child = [&](std::string name) -> FrameTask {
        order.push_back(name + " starts " + std::to_string(Frame()));
        co_await engine::NextFrame();
        order.push_back(name + " ends " + std::to_string(Frame()));
    };
    owner.StartTask([&]() -> FrameTask {
        co_await child("first");
        order.push_back("parent " + std::to_string(Frame()));
        co_await child("second");
        order.push_back("parent " + std::to_string(Frame()));
    });
    t.Step(3);
    // No frame is lost at the joints: the parent goes on in the frame its child ends, and the
    // second child starts in that same frame.
    EXPECT_EQ(order, (std::vector<std::string>{"first starts 0", "first ends 1", "parent 1",
                                               "second starts 1", "second ends 2", "parent 2"}));
}

TEST_F(FrameTaskTest, StoppingATaskByHandleOrAllOfThemEndsThemWithoutResuming) {
    int a = 0, b = 0;
    // The counter is a reference parameter, so the variable passed in has to outlive the task;
    // here both are locals of the test.
    auto counter = [](int& n) -> FrameTask {
        while (true) {
            ++n;
            co_await engine::NextFrame();
        }
    };
    const engine::TaskHandle ha = owner.StartTask(counter(a));
    owner.StartTask(counter(b));
    t.Step(2);
    owner.StopTask(ha);
    EXPECT_FALSE(owner.IsTaskRunning(ha));
    t.Step(2);
    owner.StopAllTasks();
    t.Step(2);
    // One count at the start and one for each of two steps; the stop then holds through the four
    // steps that follow.
    EXPECT_EQ(a, 3);
    // Stopping the other task by its handle left this one alone: 1 at the start plus 4 steps.
    EXPECT_EQ(b, 5);
    // Stopped tasks are also removed from the world's list, not just skipped.
    EXPECT_EQ(t.world.Tasks().Count(), 0u);
}

TEST_F(FrameTaskTest, AStopFromInsideTheRunningTaskTakesEffectAtItsNextWait) {
    std::vector<int> steps;
    owner.StartTask([&]() -> FrameTask {
        steps.push_back(1);
        owner.StopAllTasks();
        steps.push_back(2);  // still runs: the stop waits for the next suspension
        co_await engine::NextFrame();
        steps.push_back(3);
    });
    t.Step(2);
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
}

TEST_F(FrameTaskTest, DeactivationOrDestructionEndsTasksForGoodEvenForDisabledComponents) {
    int ticks = 0;
    owner.SetEnabled(false);  // disabled: its tasks still run
    owner.StartTask([&]() -> FrameTask {
        while (true) {
            ++ticks;
            co_await engine::NextFrame();
        }
    });
    t.Step(2);
    // One tick at the start and two from the steps, although the component is disabled.
    EXPECT_EQ(ticks, 3);
    owner.GetSceneObject().SetActive(false);
    owner.GetSceneObject().SetActive(true);
    t.Step(2);
    EXPECT_EQ(ticks, 3);  // not resumed on reactivation
    owner.StartTask([&]() -> FrameTask {
        co_await engine::WaitForSeconds(1.0f);
        ++ticks;
    });
    // The task is in the middle of its wait here, so its last tick must not come even though the
    // wait's time runs out below.
    t.world.Destroy(owner.GetSceneObject());
    t.Advance(2.0);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(t.world.Tasks().Count(), 0u);
}

TEST_F(FrameTaskTest, StartingATaskOnAnInactiveObjectDoesNothingAndSaysSo) {
    owner.GetSceneObject().SetActive(false);
    bool ran = false;
    const auto handle = owner.StartTask([&]() -> FrameTask {
        ran = true;
        co_return;
    });
    EXPECT_FALSE(ran);
    // The caller gets an empty handle and can tell that nothing was started.
    EXPECT_FALSE(handle);
    EXPECT_NE(t.LogLines().back().find("inactive"), std::string::npos);
}

TEST_F(FrameTaskTest, CapturesOfALambdaTaskLiveAsLongAsTheTask) {
    std::string seen;
    {
        std::string local = "kept";
        // A coroutine lambda reaches its captures through the lambda object, not through its own
        // frame. This temporary ends with the statement, so the task has to keep the lambda itself
        // alive for the later read.
        owner.StartTask([local]() -> FrameTask {
            co_await engine::NextFrame();
            co_await engine::NextFrame();
            // the lambda object is gone from the caller's frame by now
            engine::Log::Debug(local);
        });
    }
    t.Step(2);
    EXPECT_EQ(t.LogLines().back(), "kept");
}

TEST_F(FrameTaskTest, AnExceptionEndsTheWholeTaskAndIsLogged) {
    bool after = false;
    owner.StartTask([&]() -> FrameTask {
        auto thrower = []() -> FrameTask {
            co_await engine::NextFrame();
            throw std::runtime_error("broken step");
        };
        // The exception leaves the child here and is not caught, so the parent ends too and the
        // line below is not reached.
        co_await thrower();
        after = true;
    });
    t.Step(2);
    EXPECT_FALSE(after);
    // The error goes to the log and does not escape from Step, so one broken task does not break
    // the frame loop.
    EXPECT_NE(t.LogLines().back().find("broken step"), std::string::npos);
    EXPECT_EQ(t.world.Tasks().Count(), 0u);
}

TEST_F(FrameTaskTest, InvokeCallsTheComponentsOwnOperationLaterUnlessItIsDestroyed) {
    owner.tag = "O";
    owner.Invoke("Ping", 1.0f);
    owner.Invoke("NoSuchOperation", 1.0f);
    t.Advance(0.9);
    // Looks for the one entry and not for the whole journal, so entries from other calls of the
    // probe do not matter.
    EXPECT_TRUE(std::find(Journal().begin(), Journal().end(), "O.Ping") == Journal().end());
    t.Advance(0.2);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "O.Ping"), 1);
    owner.Invoke("Ping", 1.0f);
    t.world.Destroy(owner.GetSceneObject());
    t.Advance(2.0);
    // The count is still the 1 from the first call: destroying the owner dropped the second one
    // while it was pending.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "O.Ping"), 1);
    // An unknown operation name is reported in the log and does not stop the valid call made
    // beside it.
    EXPECT_NE(t.LogLines().front().find("NoSuchOperation"), std::string::npos);
}

}  // namespace
}  // namespace test
