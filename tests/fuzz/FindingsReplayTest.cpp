// Every input a fuzzer once broke the game with, kept under findings/<target>/, run again
// through its target: a fixed finding stays fixed.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/fuzz/FuzzTargets.h"
#include "tests/support/TestFolder.h"

namespace test::fuzz {
namespace {

// One kept input: the name of the folder it lies in, which doubles as the target's name, and its
// path.
struct Finding {
    std::string target;
    std::filesystem::path file;
};

// Runs while the tests are being registered. A missing folder gives an empty list, where iterating
// over it would throw.
std::vector<Finding> KeptFindings() {
    std::vector<Finding> findings;
    if (!std::filesystem::is_directory(TUMBALO_FINDINGS_DIR)) return findings;
    for (const auto& folder : std::filesystem::directory_iterator(TUMBALO_FINDINGS_DIR))
        if (folder.is_directory())
            for (const auto& file : std::filesystem::directory_iterator(folder.path()))
                findings.push_back({folder.path().filename().string(), file.path()});
    // Directory iteration has no set order; sorting keeps the test order stable.
    std::sort(findings.begin(), findings.end(),
              [](const Finding& a, const Finding& b) { return a.file < b.file; });
    return findings;
}

// GoogleTest finds this by its name and prints the path when a test fails.
void PrintTo(const Finding& finding, std::ostream* os) {
    *os << finding.file.string();
}

// Test names may hold only letters, digits and underscores, so scene/crash-1a.json becomes
// scene_crash_1a. Names must also be unique, so files in one folder have to differ in more than
// punctuation or extension.
std::string NameOf(const ::testing::TestParamInfo<Finding>& info) {
    std::string name = info.param.target + "_" + info.param.file.stem().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

class FindingsReplayTest : public ::testing::TestWithParam<Finding> {};

TEST_P(FindingsReplayTest, NoLongerBreaksItsTarget) {
    const Finding& finding = GetParam();
    const Target target = FindTarget(finding.target);
    ASSERT_NE(target, nullptr) << "findings/" << finding.target << " names no fuzz target";
    std::ifstream in(finding.file, std::ios::binary);
    const std::vector<std::uint8_t> input{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    Prepare(TestFolder());
    // There is no expectation afterwards: returning at all is the pass.
    target(input.data(), input.size());
}

INSTANTIATE_TEST_SUITE_P(Kept, FindingsReplayTest, ::testing::ValuesIn(KeptFindings()), NameOf);
// Without this, GoogleTest reports a failure when no findings are kept.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FindingsReplayTest);

}  // namespace
}  // namespace test::fuzz
