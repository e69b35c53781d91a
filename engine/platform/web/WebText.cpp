#include "engine/platform/web/WebText.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/assets/Font.h"
#include "engine/base/Text.h"
#include "engine/platform/web/WebBridge.h"
#include "engine/platform/web/WebTextMetrics.h"
#include "engine/platform/web/WebTextures.h"

namespace engine {
namespace {

std::string CacheKey(const DrawText& text, int boxWidth) {
    std::string key = Str(text.font ? text.font->Path() : "", '|', boxWidth, '|', text.scale, '|',
                          static_cast<int>(text.alignment), '|', text.wrap);
    for (const TextRun& r : text.runs)
        key += Str('|', r.size, ',', r.color.r, ',', r.color.g, ',', r.color.b, ',', r.color.a, ':',
                   r.text.size(), ':', r.text);
    return key;
}

int HorizontalOffset(TextAlignment a, int free) {
    switch (a) {
        case TextAlignment::UpperCenter:
        case TextAlignment::MiddleCenter:
        case TextAlignment::LowerCenter:
            return free / 2;
        case TextAlignment::UpperRight:
        case TextAlignment::MiddleRight:
        case TextAlignment::LowerRight:
            return free;
        default:
            return 0;
    }
}

int Byte(float v) {
    return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

WebText::WebText(const WebTextMetrics& metrics) : metrics(metrics) {}

WebText::~WebText() {
    for (auto& [key, c] : cache)
        if (c.block.texture) glDeleteTextures(1, &c.block.texture);
}

WebText::Block WebText::Render(const DrawText& text, int boxWidth) {
    const std::string key = CacheKey(text, boxWidth);
    if (auto it = cache.find(key); it != cache.end()) {
        it->second.used = true;
        return it->second.block;
    }
    const std::string& file = metrics.FileOf(text.font);
    const float scale = text.scale > 0 ? text.scale : 1.0f;
    auto pixels = [&](float size) {
        return std::max(1, static_cast<int>(std::lround(size * scale)));
    };

    // Lines break in text units, as the UI measured them; glyphs are drawn at screen pixels.
    const auto lines = BreakLines(text.runs, text.font,
                                  text.wrap ? static_cast<float>(boxWidth) / scale : 0.0f, metrics);
    struct Laid {
        int width = 0, ascent = 0, descent = 0;
    };
    std::vector<Laid> laid(lines.size());
    int width = 0, height = 0;
    const float firstSize = text.runs.empty() ? 0.0f : text.runs.front().size;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Laid& l = laid[i];
        for (const TextRun& run : lines[i].runs) {
            const auto [ascent, descent] = metrics.Extent(file, pixels(run.size));
            l.width += metrics.PixelWidth(file, pixels(run.size), run.text);
            l.ascent = std::max(l.ascent, ascent);
            l.descent = std::max(l.descent, descent);
        }
        if (l.ascent == 0 && firstSize > 0)  // an empty line keeps the height of the first size
            std::tie(l.ascent, l.descent) = metrics.Extent(file, pixels(firstSize));
        width = std::max(width, l.width);
        height += l.ascent + l.descent;
    }
    Block block;
    if (width > 0 && height > 0) {
        tumbalo_text_begin(width, height);
        int y = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            int x = HorizontalOffset(text.alignment, width - laid[i].width);
            for (const TextRun& run : lines[i].runs) {
                const int px = pixels(run.size);
                if (run.text.find_first_not_of(' ') != std::string::npos)
                    tumbalo_text_draw(file.c_str(), px, Byte(run.color.r), Byte(run.color.g),
                                      Byte(run.color.b), Byte(run.color.a), x, y + laid[i].ascent,
                                      run.text.c_str());
                x += metrics.PixelWidth(file, px, run.text);
            }
            y += laid[i].ascent + laid[i].descent;
        }
        const KeepTextureBinding keep;
        block.texture = WebTextures::MakeTexture();
        tumbalo_text_upload(block.texture);
        block.width = width;
        block.height = height;
    }
    cache[key] = {block, true};
    return block;
}

void WebText::Sweep() {
    for (auto it = cache.begin(); it != cache.end();) {
        if (!it->second.used) {
            if (it->second.block.texture) glDeleteTextures(1, &it->second.block.texture);
            it = cache.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace engine
