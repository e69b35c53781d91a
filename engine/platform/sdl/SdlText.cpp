/*
 * Rasterises text blocks with SDL_ttf and caches them under a key made from the text and its wrap
 * width. On a miss, Render lays the text out, with TtfFont supplying the measurements, blends each
 * run onto one transparent surface and makes a picture of it. A frame counter ties the calls
 * together: Render and Touch stamp a block with it, and Sweep frees blocks with an older stamp,
 * then advances it. References handed out by Render end when Sweep drops their block.
 */
#include "engine/platform/sdl/SdlText.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/assets/AssetStore.h"
#include "engine/platform/sdl/SdlTextures.h"
#include "engine/ui/TextBlockLayout.h"

namespace engine {
namespace {

// Draws `source` over `target` at (x, y) with straight (not premultiplied) alpha, so glyphs of
// neighbouring words that overlap by a pixel blend instead of cutting each other.
void BlendOver(SDL_Surface* source, SDL_Surface* target, int x, int y) {
    // The conversion gives the bytes R, G, B, A in memory order, as the target must already have
    // them, so the loops can index channels directly.
    SDL_Surface* src = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
    if (!src) return;
    for (int sy = 0; sy < src->h; ++sy) {
        const int ty = y + sy;
        // Glyph rows and columns that fall outside the block are skipped, which keeps the writes
        // inside the target.
        if (ty < 0 || ty >= target->h) continue;
        const auto* s = static_cast<const Uint8*>(src->pixels) + sy * src->pitch;
        auto* t = static_cast<Uint8*>(target->pixels) + ty * target->pitch;
        for (int sx = 0; sx < src->w; ++sx) {
            const int tx = x + sx;
            if (tx < 0 || tx >= target->w) continue;
            const Uint8* sp = s + sx * 4;
            Uint8* tp = t + tx * 4;
            const float sa = sp[3] / 255.0f, da = tp[3] / 255.0f;
            // Colours are weighted by alpha and divided by the combined alpha. With both alphas at
            // a half, the result is 0.75, and 200 over 100 gives (100 + 25) / 0.75, about 167.
            const float oa = sa + da * (1.0f - sa);
            // Where both pixels are fully transparent, the division below would be by zero.
            if (oa <= 0.0f) continue;
            for (int c = 0; c < 3; ++c)
                tp[c] = static_cast<Uint8>((sp[c] * sa + tp[c] * da * (1.0f - sa)) / oa + 0.5f);
            tp[3] = static_cast<Uint8>(oa * 255.0f + 0.5f);
        }
    }
    SDL_FreeSurface(src);
}

// The font a block is drawn with, as SDL_ttf measures it.
class TtfFont final : public PixelFont {
public:
    // Both arguments are held by reference, so the path string must outlive this object.
    TtfFont(const SdlTextMetrics& metrics, const std::string& path)
        : metrics(metrics), path(path) {}

    Extent Measure(const std::string& text, int pixels) const override {
        TTF_Font* font = metrics.Open(path, pixels);
        if (!font) return {};
        // SDL_ttf reports the descent as a negative number, so it is negated into a distance.
        // Empty text has width 0 but keeps the font's ascent and descent.
        Extent e{0, TTF_FontAscent(font), -TTF_FontDescent(font)};
        if (!text.empty()) TTF_SizeUTF8(font, text.c_str(), &e.width, nullptr);
        return e;
    }

private:
    const SdlTextMetrics& metrics;
    const std::string& path;
};

}  // namespace

SdlText::SdlText(SDL_Renderer* renderer, const AssetStore& assets, bool software)
    : renderer(renderer), metrics(assets), software(software) {
    SDL_RendererInfo info{};
    // The renderer can only lower the limits. With no renderer, or one that reports 0, they stay
    // at their defaults.
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0) {
        if (info.max_texture_width > 0) maxWidth = std::min(maxWidth, info.max_texture_width);
        if (info.max_texture_height > 0) maxHeight = std::min(maxHeight, info.max_texture_height);
    }
}

SdlText::~SdlText() {
    for (auto& [key, block] : cache)
        FreePicture(*block);
}

const SdlTexture& SdlText::Render(const DrawText& text, int boxWidth) {
    const std::string key = TextBlockKey(text, boxWidth);
    if (auto it = cache.find(key); it != cache.end()) {
        Touch(*it->second);
        return *it->second;
    }
    const std::string fontPath = SdlTextMetrics::PathOf(text.font);
    const TextBlockLayout laid =
        LayOutTextBlock(text, boxWidth, metrics, TtfFont(metrics, fontPath));
    // The block starts without a texture and is cached even if it stays so. An empty or oversized
    // text is then not laid out again each frame.
    auto block = std::make_unique<SdlTexture>();
    if (TextBlockFits(laid, text, maxWidth, maxHeight) && laid.width > 0 && laid.height > 0) {
        SDL_Surface* canvas =
            SDL_CreateRGBSurfaceWithFormat(0, laid.width, laid.height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(canvas, nullptr, 0);
        for (const TextBlockLayout::Run& r : laid.runs) {
            TTF_Font* font = metrics.Open(fontPath, r.pixels);
            if (!font) continue;
            if (SDL_Surface* glyphs =
                    TTF_RenderUTF8_Blended(font, r.run.text.c_str(), ToSdl(r.run.color))) {
                // The glyph surface starts one ascent above its baseline: baseline 30 and ascent
                // 24 put its top at row 6. This lines up runs of different sizes.
                BlendOver(glyphs, canvas, r.x, r.baseline - TTF_FontAscent(font));
                SDL_FreeSurface(glyphs);
            }
        }
        if (auto made = MakePicture(renderer, canvas, software)) block = std::move(made);
        SDL_FreeSurface(canvas);
    }
    Touch(*block);
    // The map holds pointers, so the returned block keeps its address when later insertions rehash
    // the map.
    return *(cache[key] = std::move(block));
}

void SdlText::Sweep() {
    for (auto it = cache.begin(); it != cache.end();) {
        // A block stamped in frame 5 survives the sweep that ends frame 5. If nothing touches it
        // in frame 6, the next sweep frees it.
        if (it->second->lastUsed != frame) {
            FreePicture(*it->second);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
    ++frame;
}

}  // namespace engine
