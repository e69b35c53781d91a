/*
 * Passes font files from the asset store to the page byte for byte, then asks the page to report
 * when they are ready.
 */
#include "engine/platform/web/WebFonts.h"

#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/platform/web/WebBridge.h"

namespace engine {

bool ShareFont(const AssetStore& assets, std::string_view assetPath) {
    const auto bytes = assets.Read(assetPath);
    if (!bytes) return false;
    // The copy adds the terminating null that a string_view need not have.
    tumbalo_font_add(std::string(assetPath).c_str(), bytes->data, bytes->size);
    return true;
}

void ShareFontsThen(const AssetStore& assets, void (*ready)()) {
    for (const char* extension : {".ttf", ".otf"})
        for (const std::string& path : assets.ListFiles("fonts", extension))
            ShareFont(assets, path);
    tumbalo_fonts_ready(ready);
}

}  // namespace engine
