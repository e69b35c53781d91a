#pragma once

#include <string>

#include "engine/scene/DataAsset.h"

namespace engine {
class World;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass {

// The app's page in the Android store, which the rating link opens: a setting, read from
// settings/store_listing.json when the assets hold one, else the built-in address.
class StoreListing : public engine::DataAsset {
public:
    static constexpr const char* kBuiltInAddress =
        "https://play.google.com/store/apps/details?id=com.tumbalo.game";
    static constexpr const char* kSettingsFile = "settings/store_listing.json";

    std::string androidRateURL = kBuiltInAddress;

    // The configured address, read once per world. One that is not a secure address with a
    // host is refused with a diagnostic, and the built-in one is used.
    static const std::string& Address(engine::World& world);

    static void Describe(engine::TypeBuilder<StoreListing>& t);
};

}  // namespace Tumbalo::NewClass
