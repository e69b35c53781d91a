#pragma once

#include <string>

namespace engine {

// Names a loadable template by its asset path. Its load state (whether it holds a load, how
// many instances exist) is kept by the asset store, per path.
struct AssetReference {
    std::string path;

    bool IsSet() const { return !path.empty(); }
    bool operator==(const AssetReference&) const = default;
};

}  // namespace engine
