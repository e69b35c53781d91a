// A deterministic stand-in for the fuzzer that runs with every test run: valid scene files,
// mutated byte by byte, through the loaders.
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "tests/fuzz/FuzzTargets.h"
#include "tests/support/TestFolder.h"

namespace test {
namespace {

constexpr const char* kSeeds[] = {
    R"({ "objects": [ { "name": "A", "id": "a", "rect": { "size": [1, 2], "anchor": "stretch" },
      "components": [ { "type": "Test::Holder", "object": "#a", "numbers": [1, 2], "mode": "Done",
        "color": "#FF00FF", "data": "content/a.json", "sprite": "pictures/red.png",
        "items": [ { "name": "x", "value": 3 } ],
        "onPing": [ { "target": "#a", "call": "SetActive", "args": [true] },
                    { "target": "#a", "component": "Test::Holder", "set": "CanExplode", "value": true } ] } ],
      "children": [ { "template": "templates/button.json", "name": "B",
                      "set": { "Test::Holder.count": 2 }, "bind": { "Test::Holder.onPing": [] } } ] } ] })",
    R"({ "name": "T", "components": [ { "type": "Test::Probe", "tag": "t" } ],
         "children": [ { "name": "C", "transform": { "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2 } } ] })",
};

// Its own random sequence: the targets seed the game's random source for every input.
std::string Mutate(std::string text, std::mt19937& random) {
    // The distribution includes both its ends, hence `high - 1`: range(1, 6) gives 1 to 5. An
    // empty range is undefined, so `high` must be above `low`.
    auto range = [&](int low, int high) {  // [low, high)
        return std::uniform_int_distribution<int>(low, high - 1)(random);
    };
    const int edits = range(1, 6);
    // `sizeof` counts the closing NUL, so the `sizeof kBytes - 1` below keeps it from being
    // picked.
    static const char kBytes[] = "{}[]\",:#/$0 9-.\\ntrue\x01\xff";
    // Erasing can use up the text, and an empty one would ask for range(0, 0).
    for (int e = 0; e < edits && !text.empty(); ++e) {
        const auto at = static_cast<std::size_t>(range(0, static_cast<int>(text.size())));
        switch (range(0, 3)) {
            case 0:
                // Takes 1 to 7 bytes; `erase` stops at the end of the text when fewer are left.
                text.erase(at, static_cast<std::size_t>(range(1, 8)));
                break;
            case 1:
                text.insert(at, 1, kBytes[range(0, sizeof kBytes - 1)]);
                break;
            default:
                text[at] = kBytes[range(0, sizeof kBytes - 1)];
                break;
        }
    }
    return text;
}

TEST(LoaderMutationTest, MutatedScenesAndTemplatesNeverCrashTheLoaders) {
    fuzz::Prepare(TestFolder());
    // One fixed seed drives both texts in turn, so changing the edits or the count for the first
    // text also changes every input made from the second.
    std::mt19937 random(2026);
    for (const char* seed : kSeeds)
        for (int i = 0; i < 1500; ++i) {
            // `Mutate` works on its own copy, so each input is 1 to 5 edits away from a valid text
            // and edits never pile up.
            const std::string input = Mutate(seed, random);
            fuzz::SceneTarget(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
        }
}

}  // namespace
}  // namespace test
