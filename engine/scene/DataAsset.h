#pragma once

#include "engine/scene/Asset.h"

namespace engine {

// A read-only record authored as data: content records, the game's settings. Loaded from a JSON
// file whose "type" names a registered data-asset type; fields by name.
class DataAsset : public Asset {
public:
    static constexpr AssetKind kAssetKind = AssetKind::DataAsset;
    AssetKind Kind() const override { return AssetKind::DataAsset; }

    // Kept loaded for the rest of the run even when nothing refers to it.
    void KeepLoaded() { keepLoaded = true; }
    bool IsKeptLoaded() const { return keepLoaded; }

private:
    bool keepLoaded = false;
};

}  // namespace engine
