#include "engine/platform/sdl/SdlTextMetrics.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Font.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/platform/sdl/SdlBuiltinFont.h"

namespace engine {

SdlTextMetrics::SdlTextMetrics(const AssetStore& assets) : assets(assets) {
    // The library counts its users: each opener closes its own share.
    initialised = TTF_Init() == 0;
    if (!initialised) Log::Error(Str("no text: ", TTF_GetError()));
}

SdlTextMetrics::~SdlTextMetrics() {
    for (auto& [key, font] : fonts)
        if (font) TTF_CloseFont(font);
    if (initialised) TTF_Quit();
}

std::string SdlTextMetrics::PathOf(const Font* font) {
    return font ? font->Path() : kDefaultFont;
}

TTF_Font* SdlTextMetrics::Open(const std::string& assetPath, int pixels) const {
    if (!initialised) return nullptr;
    pixels = std::max(1, pixels);
    const auto key = std::make_pair(assetPath, pixels);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    // A file found unusable is not tried again: the next face down draws its text.
    if (!unusable.contains(assetPath)) {
        std::string problem;
        TTF_Font* font = OpenFile(assetPath, pixels, problem);
        if (font) {
            fonts.emplace(key, font);
            return font;
        }
        unusable.insert(assetPath);
        assets.ReportUnusable(assetPath,
                              Str(problem, "; text is drawn with ",
                                  assetPath == kDefaultFont ? std::string("the built-in face")
                                                            : std::string(kDefaultFont),
                                  " instead"));
    }
    return assetPath != kDefaultFont ? Open(kDefaultFont, pixels) : OpenBuiltin(pixels);
}

TTF_Font* SdlTextMetrics::OpenFile(const std::string& assetPath, int pixels,
                                   std::string& problem) const {
    const auto file = assets.Resolve(assetPath);
    if (!file) {
        problem = "no such font";
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(file->string().c_str(), pixels);
    if (!font) {
        problem = Str("not a readable font (", TTF_GetError(), ")");
        return nullptr;
    }
    // A file cut short may open and still draw nothing: it must draw a few letters.
    SDL_Surface* probe = TTF_RenderUTF8_Blended(font, "Aa", SDL_Color{255, 255, 255, 255});
    if (!probe || TTF_FontHeight(font) <= 0) {
        problem = Str("not a readable font (it draws no letters: ", TTF_GetError(), ")");
        if (probe) SDL_FreeSurface(probe);
        TTF_CloseFont(font);
        return nullptr;
    }
    SDL_FreeSurface(probe);
    return font;
}

TTF_Font* SdlTextMetrics::OpenBuiltin(int pixels) const {
    const auto key = std::make_pair(std::string(), pixels);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    const BuiltinFont face = GetBuiltinFont();
    TTF_Font* font =
        TTF_OpenFontRW(SDL_RWFromConstMem(face.data, static_cast<int>(face.size)), 1, pixels);
    if (!font) Log::Error(Str("no face to draw text with: ", TTF_GetError()));
    fonts.emplace(key, font);
    return font;
}

float SdlTextMetrics::Width(const Font* font, std::string_view text, float size) const {
    TTF_Font* f = Open(PathOf(font), static_cast<int>(std::lround(size)));
    if (!f) return fallback.Width(font, text, size);
    int w = 0;
    TTF_SizeUTF8(f, std::string(text).c_str(), &w, nullptr);
    return static_cast<float>(w) * size / static_cast<float>(std::max(1L, std::lround(size)));
}

float SdlTextMetrics::LineHeight(const Font* font, float size) const {
    TTF_Font* f = Open(PathOf(font), static_cast<int>(std::lround(size)));
    if (!f) return fallback.LineHeight(font, size);
    return static_cast<float>(TTF_FontHeight(f)) * size /
           static_cast<float>(std::max(1L, std::lround(size)));
}

}  // namespace engine
