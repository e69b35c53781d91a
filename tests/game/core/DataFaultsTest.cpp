#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/DataFaults.h"
#include "tests/support/TestTypes.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;

// A problem met on every step is said once per component; another problem, or the same one
// met by another component, is said too. Each names the scene file, the object, the
// component's registered type and the field.
TEST(DataFaultsTest, EachDistinctProblemIsOneDiagnosticNamingWhereItWasFound) {
    TestWorld t;
    t.LoadScene(R"({ "objects": [
        { "name": "Board", "components": [ { "type": "Test::Probe", "tag": "a" } ] },
        { "name": "Other", "components": [ { "type": "Test::Probe", "tag": "b" } ] } ] })",
                "Faults");
    const Probe& board = *t.Find("Board").GetComponent<Probe>();
    const Probe& other = *t.Find("Other").GetComponent<Probe>();
    game::DataFaults boardFaults, otherFaults;
    for (int step = 0; step < 3; ++step)
        boardFaults.Report(board, "places", "needs 4 places but has 3");
    boardFaults.Report(board, "the count is not spoken");
    otherFaults.Report(other, "places", "needs 4 places but has 3");
    EXPECT_EQ(t.DiagnosticLines(),
              (Lines{"Faults.json: /Board: Test::Probe.places: needs 4 places but has 3",
                     "Faults.json: /Board: Test::Probe: the count is not spoken",
                     "Faults.json: /Other: Test::Probe.places: needs 4 places but has 3"}));
}

}  // namespace
}  // namespace test
