/*
 * Answers layout's questions about text width and line height by asking the page's own text
 * measurement. A font is first resolved to a file shared with the page, then the size is rounded
 * to whole pixels, measured, and scaled back to the fractional size. Resolved files and vertical
 * extents are cached in mutable maps, so const calls fill them; widths are asked for anew each
 * time.
 */
#include "engine/platform/web/WebTextMetrics.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Font.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/platform/web/WebBridge.h"
#include "engine/platform/web/WebFonts.h"

namespace engine {

WebTextMetrics::WebTextMetrics(const AssetStore& assets) : assets(assets) {}

const std::string& WebTextMetrics::FileOf(const Font* font) const {
    const std::string path = font ? font->Path() : kDefaultFont;
    if (auto it = files.find(path); it != files.end()) return it->second;
    std::string file;
    if (ShareFont(assets, path)) file = path;
    if (file.empty() && path != kDefaultFont) {
        Log::Warning(Str("no font '", path, "' to draw text with; the default font stands in"));
        // The nested call stores the default font's own entry first, and its result is copied
        // here. Map references survive later insertions, so returned references stay valid.
        file = FileOf(nullptr);
    } else if (file.empty()) {
        Log::Warning(Str("no font to draw text with ('", path, "'); the browser's font stands in"));
    }
    // Failures are stored too, so a path warns once.
    return files.emplace(path, file).first->second;
}

std::pair<int, int> WebTextMetrics::Extent(const std::string& file, int pixels) const {
    const auto key = std::make_pair(file, pixels);
    if (auto it = extents.find(key); it != extents.end()) return it->second;
    int ascent = 0, descent = 0;
    tumbalo_font_extent(file.c_str(), pixels, &ascent, &descent);
    return extents.emplace(key, std::make_pair(ascent, descent)).first->second;
}

int WebTextMetrics::PixelWidth(const std::string& file, int pixels, std::string_view text) const {
    return static_cast<int>(
        std::lround(tumbalo_text_width(file.c_str(), pixels, std::string(text).c_str())));
}

// Measured at the whole pixel size the text is drawn at, then scaled to the size asked for.
float WebTextMetrics::Width(const Font* font, std::string_view text, float size) const {
    // The floor of 1 keeps the division below from dividing by zero: size 0.3 rounds to 0 and is
    // measured at 1. Size 12.4 is measured at 12, so 60 pixels become 60 * 12.4 / 12 = 62.
    const int pixels = std::max(1, static_cast<int>(std::lround(size)));
    return static_cast<float>(PixelWidth(FileOf(font), pixels, text)) * size /
           static_cast<float>(pixels);
}

float WebTextMetrics::LineHeight(const Font* font, float size) const {
    const int pixels = std::max(1, static_cast<int>(std::lround(size)));
    const auto [ascent, descent] = Extent(FileOf(font), pixels);
    return static_cast<float>(ascent + descent) * size / static_cast<float>(pixels);
}

}  // namespace engine
