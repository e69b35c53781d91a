#pragma once

#include <string_view>

namespace engine {

class AssetStore;

// The page's text is drawn by the browser, so each font asset goes to the page as a font face
// of its own, named by its asset path (the name the text calls hand the page): the bytes come
// from the assets, wherever they are kept (the pack in memory, a folder).

// Hands the font's bytes to the page, once; false when the assets have no such file.
bool ShareFont(const AssetStore& assets, std::string_view assetPath);

// Shares every font of the assets (fonts/*.ttf, *.otf), then calls `ready` once the page has
// loaded them all (or given up on one it cannot use), so the first layout measures with the
// faces it is drawn with.
void ShareFontsThen(const AssetStore& assets, void (*ready)());

}  // namespace engine
