#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/assets/AssetData.h"
#include "engine/ui/TextMetrics.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class AssetStore;

// Text measured with the real font, so the UI's layout and the drawn text wrap at the same
// words. Fonts open at whole pixel sizes, one per (file, size), kept for the run; each file is
// read once.
class SdlTextMetrics final : public TextMetrics {
public:
    static constexpr const char* kDefaultFont = "fonts/Andika-Regular.ttf";

    explicit SdlTextMetrics(const AssetStore& assets);
    ~SdlTextMetrics() override;
    SdlTextMetrics(const SdlTextMetrics&) = delete;
    SdlTextMetrics& operator=(const SdlTextMetrics&) = delete;

    float Width(const Font* font, std::string_view text, float size) const override;
    float LineHeight(const Font* font, float size) const override;

    // The font for a file (empty: the default font) at a pixel size; nothing if none opens.
    TTF_Font* Open(const std::string& assetPath, int pixels) const;
    static std::string PathOf(const Font* font);

private:
    const AssetStore& assets;
    bool initialised = false;
    mutable std::map<std::string, std::optional<AssetData>, std::less<>> faces;
    mutable std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    EstimatedTextMetrics fallback;
};

}  // namespace engine
