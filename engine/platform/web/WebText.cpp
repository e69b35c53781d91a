/*
 * Turns a rich text into one texture and caches it under a key made from the text and its box
 * width. On a miss, Render measures through BrowserFont, lays the runs out, has the page draw them
 * and uploads the result. Each Render marks its entry as used and Sweep deletes the unmarked ones,
 * so Sweep belongs after a frame's texts have been rendered.
 */
#include "engine/platform/web/WebText.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/platform/web/WebBridge.h"
#include "engine/platform/web/WebTextMetrics.h"
#include "engine/platform/web/WebTextures.h"
#include "engine/ui/TextBlockLayout.h"

namespace engine {
namespace {

// The font a block is drawn with, as the browser measures it.
class BrowserFont final : public PixelFont {
public:
    BrowserFont(const WebTextMetrics& metrics, const std::string& file)
        : metrics(metrics), file(file) {}

    // An empty text has no width but keeps the font's ascent and descent.
    Extent Measure(const std::string& text, int pixels) const override {
        const auto [ascent, descent] = metrics.Extent(file, pixels);
        return {text.empty() ? 0 : metrics.PixelWidth(file, pixels, text), ascent, descent};
    }

private:
    const WebTextMetrics& metrics;
    // Held by reference, so the name must outlive this object.
    const std::string& file;
};

int Byte(float v) {
    // Adding a half rounds to nearest: 0.5 gives 128, and values outside 0 to 1 end at 0 or 255.
    return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

WebText::WebText(const WebTextMetrics& metrics) : metrics(metrics) {
    // Stays 0 if the query sets nothing, and the limits then keep their defaults.
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (largest > 0)
        maxWidth = std::min(maxWidth, largest), maxHeight = std::min(maxHeight, largest);
}

WebText::~WebText() {
    for (auto& [key, c] : cache)
        if (c.block.texture) glDeleteTextures(1, &c.block.texture);
}

WebText::Block WebText::Render(const DrawText& text, int boxWidth) {
    const std::string key = TextBlockKey(text, boxWidth);
    if (auto it = cache.find(key); it != cache.end()) {
        it->second.used = true;
        return it->second.block;
    }
    const std::string& file = metrics.FileOf(text.font);
    const TextBlockLayout laid =
        LayOutTextBlock(text, boxWidth, metrics, BrowserFont(metrics, file));
    const int width = laid.width, height = laid.height;
    Block block;
    // A block too large is said once: the empty block is kept like any other.
    if (TextBlockFits(laid, text, maxWidth, maxHeight) && width > 0 && height > 0) {
        tumbalo_text_begin(width, height);
        for (const TextBlockLayout::Run& r : laid.runs) {
            const Color& c = r.run.color;
            tumbalo_text_draw(file.c_str(), r.pixels, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a),
                              r.x, r.baseline, r.run.text.c_str());
        }
        const KeepTextureBinding keep;
        block.texture = WebTextures::MakeTexture();
        tumbalo_text_upload(block.texture);
        block.width = width;
        block.height = height;
    }
    cache[key] = {block, true};
    // The texture still belongs to the cache, and the caller must not delete it.
    return block;
}

void WebText::Sweep() {
    for (auto it = cache.begin(); it != cache.end();) {
        if (!it->second.used) {
            if (it->second.block.texture) glDeleteTextures(1, &it->second.block.texture);
            it = cache.erase(it);
        } else {
            // A text drawn in this frame survives this sweep with its mark cleared; if the next
            // frame does not draw it, the next sweep deletes it.
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace engine
