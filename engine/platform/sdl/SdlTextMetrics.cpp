/*
 * Measures text with SDL_ttf and gives estimates when no face can be used. Width and LineHeight
 * turn the font into a path and the size into whole pixels, then look in their maps; only a miss
 * goes on to Open, which walks from the asked file to the default font to the built-in face.
 * Remembered values are unscaled, so one entry serves each size that rounds to the same pixels. A
 * face has a single TTF_Font whose size is changed in place, so a pointer from Open must be used
 * before another size is asked for.
 */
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
    // Fonts must close before TTF_Quit, and while the bytes they read are still held by the map.
    for (auto& [path, face] : faces)
        if (face.font) TTF_CloseFont(face.font);
    if (initialised) TTF_Quit();
}

std::string SdlTextMetrics::PathOf(const Font* font) {
    return font ? font->Path() : kDefaultFont;
}

TTF_Font* SdlTextMetrics::Open(const std::string& assetPath, int pixels) const {
    if (!initialised) return nullptr;
    pixels = std::max(1, pixels);
    // An entry may hold a null font, since OpenBuiltin adds its own before opening. A failed
    // resize returns null here without trying the next face.
    if (auto it = faces.find(assetPath); it != faces.end() && it->second.font)
        return SetSize(it->second, pixels);
    // A file found unusable is not tried again: the next face down draws its text.
    if (!unusable.contains(assetPath)) {
        std::string problem;
        if (TTF_Font* font = OpenFile(assetPath, pixels, problem)) return font;
        unusable.insert(assetPath);
        assets.ReportUnusable(assetPath,
                              Str(problem, "; text is drawn with ",
                                  assetPath == kDefaultFont ? std::string("the built-in face")
                                                            : std::string(kDefaultFont),
                                  " instead"));
    }
    // Recurses once at most: the default path goes on to the built-in face.
    return assetPath != kDefaultFont ? Open(kDefaultFont, pixels) : OpenBuiltin(pixels);
}

TTF_Font* SdlTextMetrics::OpenFile(const std::string& assetPath, int pixels,
                                   std::string& problem) const {
    // The face reads the file's bytes as it goes, so they stay with it.
    auto bytes = assets.Read(assetPath);
    if (!bytes) {
        problem = "no such font";
        return nullptr;
    }
    // The 1 hands the stream to SDL_ttf to close, even on failure; the memory under it stays ours.
    TTF_Font* font =
        TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data, static_cast<int>(bytes->size)), 1, pixels);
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
    // Open comes here only when this path has no open font, so the assignment leaks none.
    faces[assetPath] = {std::move(bytes), font, pixels};
    return font;
}

TTF_Font* SdlTextMetrics::OpenBuiltin(int pixels) const {
    Face& face = faces[std::string()];
    if (face.font) return SetSize(face, pixels);
    if (builtinFailed) return nullptr;
    const BuiltinFont builtin = GetBuiltinFont();
    // The face's `bytes` stay empty: the font reads this data in place, so it must outlive the
    // face.
    face.font =
        TTF_OpenFontRW(SDL_RWFromConstMem(builtin.data, static_cast<int>(builtin.size)), 1, pixels);
    face.pixels = pixels;
    if (!face.font) {
        // Said once: text then has no face, and the estimates lay it out.
        Log::Error(Str("no face to draw text with: ", TTF_GetError()));
        builtinFailed = true;
    }
    return face.font;
}

TTF_Font* SdlTextMetrics::SetSize(Face& face, int pixels) const {
    // Setting a size discards the font's cached glyphs, so an unchanged size is left alone.
    if (face.pixels == pixels) return face.font;
    if (TTF_SetFontSize(face.font, pixels) != 0) {
        Log::Error(Str("text cannot be set at ", pixels, " px: ", TTF_GetError()));
        return nullptr;
    }
    face.pixels = pixels;
    return face.font;
}

float SdlTextMetrics::Width(const Font* font, std::string_view text, float size) const {
    const int pixels = static_cast<int>(std::lround(size));
    // Size 15.4 is measured at 15 pixels, so a width of 90 becomes 92.4. Size 0.3 rounds to 0,
    // which Open raises to 1, hence the same max here.
    const float scale = size / static_cast<float>(std::max(1, pixels));
    auto key = std::make_tuple(PathOf(font), pixels, std::string(text));
    if (auto it = widths.find(key); it != widths.end()) return it->second * scale;
    TTF_Font* f = Open(std::get<0>(key), pixels);
    // Estimates are not remembered.
    if (!f) return fallback.Width(font, text, size);
    int w = 0;
    // Measured from the key's copy, because a string_view need not end in a null.
    TTF_SizeUTF8(f, std::get<2>(key).c_str(), &w, nullptr);
    // Bounded: texts that keep changing (a counter) do not grow it for the whole run.
    if (widths.size() >= kRememberedWidths) widths.clear();
    widths.emplace(std::move(key), static_cast<float>(w));
    return static_cast<float>(w) * scale;
}

float SdlTextMetrics::LineHeight(const Font* font, float size) const {
    const int pixels = static_cast<int>(std::lround(size));
    const float scale = size / static_cast<float>(std::max(1, pixels));
    auto key = std::make_pair(PathOf(font), pixels);
    if (auto it = heights.find(key); it != heights.end()) return it->second * scale;
    TTF_Font* f = Open(key.first, pixels);
    if (!f) return fallback.LineHeight(font, size);
    const auto height = static_cast<float>(TTF_FontHeight(f));
    // Needs no bound like that of `widths`: the key holds no text, only path and pixel size.
    heights.emplace(std::move(key), height);
    return height * scale;
}

}  // namespace engine
