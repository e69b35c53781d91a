#pragma once

#include "engine/scene/Asset.h"

namespace engine {

// A TrueType font file under the assets folder.
class Font final : public Asset {
public:
    static constexpr AssetKind kAssetKind = AssetKind::Font;
    AssetKind Kind() const override { return AssetKind::Font; }
};

}  // namespace engine
