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
    TTF_Font* font = nullptr;
    // The file is read once; every size opens its face from those bytes, which stay alive as
    // long as the fonts.
    auto face = faces.find(assetPath);
    if (face == faces.end()) face = faces.emplace(assetPath, assets.Read(assetPath)).first;
    if (const auto& bytes = face->second)
        font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data, static_cast<int>(bytes->size)), 1,
                              pixels);
    if (!font && assetPath != kDefaultFont) return Open(kDefaultFont, pixels);
    if (!font) Log::Warning(Str("no font to draw text with ('", assetPath, "'): ", TTF_GetError()));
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
