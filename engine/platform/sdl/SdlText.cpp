#include "engine/platform/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Font.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

struct Piece {
    std::string text;
    TTF_Font* font;
    SDL_Color color;
    int width = 0;
    bool space = false;
};

struct Line {
    std::vector<Piece> pieces;
    int width = 0;
    int ascent = 0;
    int descent = 0;
};

SDL_Color ToSdl(const Color& c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

std::string CacheKey(const DrawText& text, int boxWidth) {
    std::string key = Str(text.font ? text.font->Path() : "", '|', boxWidth, '|', text.scale, '|',
                          static_cast<int>(text.alignment), '|', text.wrap);
    for (const TextRun& r : text.runs)
        key += Str('|', r.size, ',', r.color.r, ',', r.color.g, ',', r.color.b, ',', r.color.a, ':',
                   r.text.size(), ':', r.text);
    return key;
}

// Splits a run into words, spaces and line breaks.
std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> tokens;
    std::string current;
    for (char ch : text) {
        if (ch == ' ' || ch == '\n') {
            if (!current.empty()) tokens.push_back(std::move(current));
            current.clear();
            tokens.emplace_back(1, ch);
        } else {
            current += ch;
        }
    }
    if (!current.empty()) tokens.push_back(std::move(current));
    return tokens;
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
        case TextAlignment::LowerCenter: return free / 2;
        case TextAlignment::UpperRight:
        case TextAlignment::MiddleRight:
        case TextAlignment::LowerRight: return free;
        default: return 0;
    }
}

}  // namespace

SdlText::SdlText(SDL_Renderer* renderer, const AssetStore& assets)
    : renderer(renderer), assets(assets) {}

SdlText::~SdlText() {
    for (auto& [key, c] : cache) SDL_DestroyTexture(c.block.texture);
    for (auto& [key, f] : fonts)
        if (f) TTF_CloseFont(f);
}

TTF_Font* SdlText::FontFor(const std::string& assetPath, int pixelSize) {
    const auto key = std::make_pair(assetPath, pixelSize);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    TTF_Font* font = nullptr;
    if (const auto file = assets.Resolve(assetPath)) font = TTF_OpenFont(file->string().c_str(), pixelSize);
    if (!font && assetPath != kDefaultFont) return FontFor(kDefaultFont, pixelSize);
    if (!font) Log::Warning(Str("no font to draw text with ('", assetPath, "'): ", TTF_GetError()));
    fonts.emplace(key, font);
    return font;
}

SdlText::Block SdlText::Render(const DrawText& text, int boxWidth) {
    const std::string key = CacheKey(text, boxWidth);
    if (auto it = cache.find(key); it != cache.end()) {
        it->second.used = true;
        return it->second.block;
    }
    const std::string fontPath = text.font ? text.font->Path() : kDefaultFont;

    std::vector<Line> lines(1);
    for (const TextRun& run : text.runs) {
        const int pixels = std::max(1, static_cast<int>(std::lround(run.size * text.scale)));
        TTF_Font* font = FontFor(fontPath, pixels);
        if (!font) continue;
        for (std::string& token : Tokens(run.text)) {
            if (token == "\n") {
                lines.emplace_back();
                continue;
            }
            Piece piece{token, font, ToSdl(run.color), 0, token == " "};
            TTF_SizeUTF8(font, piece.text.c_str(), &piece.width, nullptr);
            Line* line = &lines.back();
            if (text.wrap && !piece.space && !line->pieces.empty() &&
                line->width + piece.width > boxWidth) {
                while (!line->pieces.empty() && line->pieces.back().space) {
                    line->width -= line->pieces.back().width;
                    line->pieces.pop_back();
                }
                lines.emplace_back();
                line = &lines.back();
            }
            if (piece.space && line->pieces.empty() && lines.size() > 1) continue;
            line->width += piece.width;
            line->ascent = std::max(line->ascent, TTF_FontAscent(font));
            line->descent = std::max(line->descent, -TTF_FontDescent(font));
            line->pieces.push_back(std::move(piece));
        }
    }
    int width = 0, height = 0;
    for (Line& line : lines) {
        if (line.pieces.empty() && line.ascent == 0 && !text.runs.empty()) {
            // An empty line keeps the height of the text's first size.
            if (TTF_Font* f = FontFor(fontPath, std::max(1, static_cast<int>(std::lround(
                                                                text.runs.front().size * text.scale))))) {
                line.ascent = TTF_FontAscent(f);
                line.descent = -TTF_FontDescent(f);
            }
        }
        width = std::max(width, line.width);
        height += line.ascent + line.descent;
    }
    Block block;
    if (width > 0 && height > 0) {
        SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(canvas, nullptr, 0);
        int y = 0;
        for (const Line& line : lines) {
            int x = HorizontalOffset(text.alignment, width - line.width);
            for (const Piece& piece : line.pieces) {
                if (!piece.space) {
                    if (SDL_Surface* glyphs =
                            TTF_RenderUTF8_Blended(piece.font, piece.text.c_str(), piece.color)) {
                        BlendOver(glyphs, canvas, x, y + line.ascent - TTF_FontAscent(piece.font));
                        SDL_FreeSurface(glyphs);
                    }
                }
                x += piece.width;
            }
            y += line.ascent + line.descent;
        }
        block.texture = SDL_CreateTextureFromSurface(renderer, canvas);
        if (block.texture) SDL_SetTextureBlendMode(block.texture, SDL_BLENDMODE_BLEND);
        block.width = width;
        block.height = height;
        SDL_FreeSurface(canvas);
    }
    cache[key] = {block, true};
    return block;
}

void SdlText::Sweep() {
    for (auto it = cache.begin(); it != cache.end();) {
        if (!it->second.used) {
            SDL_DestroyTexture(it->second.block.texture);
            it = cache.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace engine
