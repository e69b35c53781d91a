#pragma once

#include <string>

namespace engine {

class AssetStore;
class Diagnostics;

// The pack the page downloaded while the program's code was on its way (web/page.js): moved
// into the program's memory and searched after the store's folders, under `name` in its
// diagnostics. One that did not arrive or is not a whole pack is named in one diagnostic, and
// the game goes on with the folders.
void AddPagePack(AssetStore& assets, Diagnostics& diagnostics, const std::string& name);

}  // namespace engine
