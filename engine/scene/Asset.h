#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace engine {

enum class AssetKind { Sprite, AudioClip, Font, DataAsset, Template };

// Something loaded from a file under the assets folder and owned by the asset store.
class Asset : public Object {
public:
    const std::string& Path() const { return path; }
    virtual AssetKind Kind() const = 0;

protected:
    friend class AssetStore;
    std::string path;
};

}  // namespace engine
