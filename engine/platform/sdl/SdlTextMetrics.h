#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/ui/TextMetrics.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class AssetStore;

// Text measured with the real font, so the UI's layout and the drawn text wrap at the same
// words. Fonts open at whole pixel sizes, one per (file, size), kept for the run.
class SdlTextMetrics final : public TextMetrics {
public:
    static constexpr const char* kDefaultFont = "fonts/Andika-Regular.ttf";

    explicit SdlTextMetrics(const AssetStore& assets);
    ~SdlTextMetrics() override;
    SdlTextMetrics(const SdlTextMetrics&) = delete;
    SdlTextMetrics& operator=(const SdlTextMetrics&) = delete;

    float Width(const Font* font, std::string_view text, float size) const override;
    float LineHeight(const Font* font, float size) const override;

    // The font for a file at a pixel size. A file that is missing or cannot draw is reported
    // once and replaced by the default font, and that by the built-in face.
    TTF_Font* Open(const std::string& assetPath, int pixels) const;
    static std::string PathOf(const Font* font);

private:
    TTF_Font* OpenFile(const std::string& assetPath, int pixels, std::string& problem) const;
    TTF_Font* OpenBuiltin(int pixels) const;

    const AssetStore& assets;
    bool initialised = false;
    // By (file, size); the built-in face under an empty file name.
    mutable std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    mutable std::set<std::string> unusable;
    EstimatedTextMetrics fallback;
};

}  // namespace engine
