#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Font.h"
#include "engine/platform/sdl/SdlTextMetrics.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

struct Measure {
    const char* font;  // empty: the default font
    const char* text;
    float size;
};

// One face per file serves every size: measured in turn, again and again, and with two files
// interleaved, each (file, text, size) comes out as a face opened for it alone measures it.
TEST(SdlTextMetrics, SizesInTurnMeasureAsEachAlone) {
    TestWorld t{{FixturesDir() / "engine/platform/sdl/fixtures"}};
    const std::vector<Measure> cases = {
        {"", "Hola mamá", 40},
        {"", "Hola mamá", 64},
        {"fonts/Andika-Bold.ttf", "Hola mamá", 64},
        {"", "pentágono", 40.4f},
        {"", "pentágono", 170},
        {"fonts/Andika-Bold.ttf", "uña", 17.6f},
        {"", "", 48},
    };
    auto fontOf = [&](const Measure& m) -> const engine::Font* {
        return *m.font ? t.world.Assets().LoadFont(m.font) : nullptr;
    };
    std::vector<float> alone, aloneHeight;
    for (const Measure& m : cases) {
        engine::SdlTextMetrics fresh(t.world.Assets());
        alone.push_back(fresh.Width(fontOf(m), m.text, m.size));
        aloneHeight.push_back(fresh.LineHeight(fontOf(m), m.size));
    }
    engine::SdlTextMetrics shared(t.world.Assets());
    for (int round = 0; round < 3; ++round)
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const Measure& m = cases[i];
            EXPECT_FLOAT_EQ(shared.Width(fontOf(m), m.text, m.size), alone[i])
                << m.font << " '" << m.text << "' at " << m.size << ", round " << round;
            EXPECT_FLOAT_EQ(shared.LineHeight(fontOf(m), m.size), aloneHeight[i])
                << m.font << " at " << m.size << ", round " << round;
        }
    // Real measures, not the estimates: larger text is wider and taller, bold wider than regular.
    EXPECT_GT(alone[1], alone[0]);
    EXPECT_GT(aloneHeight[4], aloneHeight[3]);
    EXPECT_GT(alone[2], alone[1]);
    EXPECT_EQ(alone[6], 0.0f);
    EXPECT_TRUE(t.DiagnosticLines().empty()) << ::testing::PrintToString(t.DiagnosticLines());
}

}  // namespace
}  // namespace test
