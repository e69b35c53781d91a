#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace test {

// A fresh, empty folder for the running test alone: under its build's own temporary folder (so
// two presets running at once never share one), named after the test and `part`. What a test
// leaves there stays for a look until the test runs again.
inline std::filesystem::path TestFolder(const std::string& part = "") {
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    std::string name;
    if (const ::testing::TestInfo* info = unit.current_test_info())
        name = std::string(info->test_suite_name()) + "." + info->name();
    else  // a suite's set-up, which each test's own process may run at the same time
        name =
            std::string(unit.current_test_suite() ? unit.current_test_suite()->name() : "setup") +
            ".process-" + std::to_string(::getpid());
    for (char& c : name)
        if (c == '/') c = '_';  // parameterised tests
    if (!part.empty()) name += "." + part;
    const std::filesystem::path dir = std::filesystem::path(TUMBALO_TEST_TMP_DIR) / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace test
