#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "engine/assets/AssetData.h"
#include "engine/ui/TextMetrics.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class AssetStore;

// Text measured with the real font, so the UI's layout and the drawn text wrap at the same
// words. Each file is read and its face opened once, kept for the run, and set to the whole pixel
// size asked for; widths are remembered by (file, size, text) and line heights by (file, size), so
// measuring at sizes in turn every frame loads no glyphs and sets no size again.
class SdlTextMetrics final : public TextMetrics {
public:
    static constexpr const char* kDefaultFont = "fonts/Andika-Regular.ttf";

    explicit SdlTextMetrics(const AssetStore& assets);
    ~SdlTextMetrics() override;
    SdlTextMetrics(const SdlTextMetrics&) = delete;
    SdlTextMetrics& operator=(const SdlTextMetrics&) = delete;

    float Width(const Font* font, std::string_view text, float size) const override;
    float LineHeight(const Font* font, float size) const override;

    // The font for a file set to a pixel size, until the next call. A file that is missing or
    // cannot draw is reported once and replaced by the default font, and that by the built-in
    // face.
    TTF_Font* Open(const std::string& assetPath, int pixels) const;
    static std::string PathOf(const Font* font);

private:
    struct Face {
        std::optional<AssetData> bytes;  // alive as long as the face
        TTF_Font* font = nullptr;
        int pixels = 0;
    };
    TTF_Font* OpenFile(const std::string& assetPath, int pixels, std::string& problem) const;
    TTF_Font* OpenBuiltin(int pixels) const;
    TTF_Font* SetSize(Face& face, int pixels) const;

    static constexpr std::size_t kRememberedWidths = 4096;

    const AssetStore& assets;
    bool initialised = false;
    mutable bool builtinFailed = false;
    // By file; the built-in face under an empty file name.
    mutable std::map<std::string, Face, std::less<>> faces;
    mutable std::set<std::string> unusable;
    mutable std::map<std::tuple<std::string, int, std::string>, float, std::less<>> widths;
    mutable std::map<std::pair<std::string, int>, float, std::less<>> heights;
    EstimatedTextMetrics fallback;
};

}  // namespace engine
