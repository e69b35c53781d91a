#include "engine/platform/sdl/SdlText.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Font.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/platform/sdl/SdlTextures.h"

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

// Draws `source` over `target` at (x, y) with straight (not premultiplied) alpha, so glyphs of
// neighbouring words that overlap by a pixel blend instead of cutting each other.
void BlendOver(SDL_Surface* source, SDL_Surface* target, int x, int y) {
    SDL_Surface* src = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
    if (!src) return;
    for (int sy = 0; sy < src->h; ++sy) {
        const int ty = y + sy;
        if (ty < 0 || ty >= target->h) continue;
        const auto* s = static_cast<const Uint8*>(src->pixels) + sy * src->pitch;
        auto* t = static_cast<Uint8*>(target->pixels) + ty * target->pitch;
        for (int sx = 0; sx < src->w; ++sx) {
            const int tx = x + sx;
            if (tx < 0 || tx >= target->w) continue;
            const Uint8* sp = s + sx * 4;
            Uint8* tp = t + tx * 4;
            const float sa = sp[3] / 255.0f, da = tp[3] / 255.0f;
            const float oa = sa + da * (1.0f - sa);
            if (oa <= 0.0f) continue;
            for (int c = 0; c < 3; ++c)
                tp[c] = static_cast<Uint8>((sp[c] * sa + tp[c] * da * (1.0f - sa)) / oa + 0.5f);
            tp[3] = static_cast<Uint8>(oa * 255.0f + 0.5f);
        }
    }
    SDL_FreeSurface(src);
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

}  // namespace

SdlText::SdlText(SDL_Renderer* renderer, const AssetStore& assets, bool software)
    : renderer(renderer), metrics(assets), software(software) {
    SDL_RendererInfo info{};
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
    const std::string key = CacheKey(text, boxWidth);
    if (auto it = cache.find(key); it != cache.end()) {
        Touch(*it->second);
        return *it->second;
    }
    const std::string fontPath = SdlTextMetrics::PathOf(text.font);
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
            TTF_Font* font = metrics.Open(fontPath, pixels(run.size));
            if (!font) continue;
            int w = 0;
            TTF_SizeUTF8(font, run.text.c_str(), &w, nullptr);
            l.width += w;
            l.ascent = std::max(l.ascent, TTF_FontAscent(font));
            l.descent = std::max(l.descent, -TTF_FontDescent(font));
        }
        if (l.ascent == 0 && firstSize > 0)  // an empty line keeps the height of the first size
            if (TTF_Font* font = metrics.Open(fontPath, pixels(firstSize))) {
                l.ascent = TTF_FontAscent(font);
                l.descent = -TTF_FontDescent(font);
            }
        width = std::max(width, l.width);
        height += l.ascent + l.descent;
    }
    auto block = std::make_unique<SdlTexture>();
    if (width > maxWidth || height > maxHeight) {
        // A text this large (a size tag of thousands, a long word at a large size) could not
        // become one texture, and its canvas alone would take gigabytes.
        std::string words;
        for (const TextRun& run : text.runs)
            words += run.text;
        if (words.size() > 40) words = words.substr(0, 40) + "...";
        Log::Warning(Str("a text of ", width, " x ", height, " pixels is not drawn (at most ",
                         maxWidth, " x ", maxHeight, "): '", words, "'"));
    } else if (width > 0 && height > 0) {
        SDL_Surface* canvas =
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(canvas, nullptr, 0);
        int y = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            int x = HorizontalOffset(text.alignment, width - laid[i].width);
            for (const TextRun& run : lines[i].runs) {
                TTF_Font* font = metrics.Open(fontPath, pixels(run.size));
                if (!font) continue;
                int w = 0;
                TTF_SizeUTF8(font, run.text.c_str(), &w, nullptr);
                if (!run.text.empty() && run.text.find_first_not_of(' ') != std::string::npos) {
                    if (SDL_Surface* glyphs =
                            TTF_RenderUTF8_Blended(font, run.text.c_str(), ToSdl(run.color))) {
                        BlendOver(glyphs, canvas, x, y + laid[i].ascent - TTF_FontAscent(font));
                        SDL_FreeSurface(glyphs);
                    }
                }
                x += w;
            }
            y += laid[i].ascent + laid[i].descent;
        }
        if (auto made = MakePicture(renderer, canvas, software)) block = std::move(made);
        SDL_FreeSurface(canvas);
    }
    Touch(*block);
    return *(cache[key] = std::move(block));
}

void SdlText::Sweep() {
    for (auto it = cache.begin(); it != cache.end();) {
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
