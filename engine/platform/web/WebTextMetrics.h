#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/ui/TextMetrics.h"

namespace engine {

class AssetStore;

// Text measured by the browser with the font it draws with (the font assets, shared with the
// page as faces named by their asset paths), at whole pixel sizes as the desktop does, so layout
// and drawing wrap alike.
class WebTextMetrics final : public TextMetrics {
public:
    static constexpr const char* kDefaultFont = "fonts/Andika-Regular.ttf";

    explicit WebTextMetrics(const AssetStore& assets);

    float Width(const Font* font, std::string_view text, float size) const override;
    float LineHeight(const Font* font, float size) const override;

    // The font asset a label's font is drawn from, shared with the page; empty when not even
    // the default font is there (the browser's sans-serif then stands in).
    const std::string& FileOf(const Font* font) const;
    // Whole pixels above and below the baseline at a pixel size.
    std::pair<int, int> Extent(const std::string& file, int pixels) const;
    // Advance width in whole pixels of one line of text at a pixel size.
    int PixelWidth(const std::string& file, int pixels, std::string_view text) const;

private:
    const AssetStore& assets;
    mutable std::map<std::string, std::string, std::less<>> files;  // asset path -> the one drawn
    mutable std::map<std::pair<std::string, int>, std::pair<int, int>> extents;
};

}  // namespace engine
