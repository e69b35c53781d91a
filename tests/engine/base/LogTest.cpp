/*
 * Checks that switching the log off silences both the captured entries and the listeners, even for
 * errors, and that switching it on restores them.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"

namespace test {
namespace {

TEST(LogTest, SwitchedOffTheLogSilencesEveryLevelUntilSwitchedOn) {
    // The log is shared by the whole program, so the test resets it before and after.
    engine::Log::Reset();
    engine::Log::StartCapture();
    std::vector<std::string> heard;
    engine::Log::AddListener([&](const engine::LogEntry& e) { heard.push_back(e.text); });
    engine::Log::Debug("one");
    engine::Log::SetEnabled(false);
    engine::Log::Debug("two");
    engine::Log::Error("three");
    engine::Log::SetEnabled(true);
    engine::Log::Warning("four");
    ASSERT_EQ(engine::Log::Captured().size(), 2u);
    EXPECT_EQ(engine::Log::Captured()[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(heard, (std::vector<std::string>{"one", "four"}));
    engine::Log::Reset();
}

}  // namespace
}  // namespace test
