// Rich text: the tags parsed, the runs laid out and drawn with the game's font.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/assets/AssetStore.h"
#include "engine/platform/sdl/SdlText.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextMetrics.h"
#include "tests/fuzz/FuzzTargets.h"
#include "tests/fuzz/FuzzWorld.h"

namespace test::fuzz {
namespace {

// Without a pack, the font the baker takes it from.
void ProvideFont(const engine::AssetStore& assets) {
    static const bool provided = [&] {
        if (assets.Exists(engine::SdlTextMetrics::kDefaultFont)) return true;
        std::error_code error;
        std::filesystem::create_directories(Scratch() / "fonts", error);
        std::filesystem::copy_file("/usr/share/fonts/truetype/andika/Andika-Regular.ttf",
                                   Scratch() / engine::SdlTextMetrics::kDefaultFont, error);
        return !error;
    }();
    (void)provided;
}

}  // namespace

void RichTextTarget(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::Color white{1, 1, 1, 1};
    const auto runs = engine::ParseRichText(text, white, 36.0f);
    // What a reader sees is what is drawn: the runs hold the text without its tags.
    std::string shown;
    for (const auto& run : runs)
        shown += run.text;
    if (shown != engine::StripRichText(text)) {
        std::fprintf(stderr, "the runs show '%s' but the text without its tags is '%s'\n",
                     shown.c_str(), engine::StripRichText(text).c_str());
        std::abort();
    }
    engine::ParseTagColor(text);
    const engine::EstimatedTextMetrics estimate;
    for (float width : {0.0f, 1.0f, 400.0f})
        engine::MeasureText(runs, nullptr, width, estimate);

    static FuzzWorld fonts;
    ProvideFont(fonts.world.Assets());
    if (SDL_Renderer* renderer = SoftwareRenderer()) {
        engine::SdlText drawn(renderer, fonts.world.Assets());
        engine::DrawText label;
        label.runs = runs;
        drawn.Render(label, 400);
        label.wrap = false;
        drawn.Render(label, 400);
    }
}

}  // namespace test::fuzz
