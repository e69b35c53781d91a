#pragma once

#include <string>

#include "engine/base/Vector2.h"
#include "engine/scene/Asset.h"

namespace engine {

// A picture: a PNG under the assets folder. Size is read from the file, and so is the name the
// picture gives itself (its "Title" text, UTF-8: file names stay ASCII while the name may be a
// word with accents); the pivot (0..1 of the size) and pixels per world unit place it in the
// world.
class Sprite final : public Asset {
public:
    static constexpr AssetKind kAssetKind = AssetKind::Sprite;
    AssetKind Kind() const override { return AssetKind::Sprite; }

    int width = 0;
    int height = 0;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    std::string title;  // empty when the file names nothing

    // The picture's name: its title, or else its file name without folder and extension.
    std::string Name() const;
};

}  // namespace engine
