/*
 * Supplies the store address from an optional settings asset. Address asks the world for a
 * ListingAddress service, whose constructor loads the asset, checks its type and its address, and
 * copies the address out.
 */
#include "game/menus/StoreListing.h"

#include "engine/assets/AssetStore.h"
#include "engine/base/Text.h"
#include "engine/platform/Device.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"

namespace Tumbalo::NewClass {
namespace {

// The address of a run, read from the settings once, with its problems reported once.
class ListingAddress final : public engine::WorldService {
public:
    explicit ListingAddress(engine::World& world) {
        engine::AssetStore& assets = world.Assets();
        // An absent file is a normal case, so it falls back without a diagnostic.
        if (!assets.Exists(StoreListing::kSettingsFile)) return;
        // A file that does not load has been reported by the loader.
        engine::DataAsset* loaded = assets.LoadDataAsset(StoreListing::kSettingsFile);
        if (!loaded) return;
        // The cast finds a file that loaded well but describes another kind of asset.
        const auto* settings = dynamic_cast<const StoreListing*>(loaded);
        if (!settings) {
            world.GetDiagnostics().Add({StoreListing::kSettingsFile, "", "", "type",
                                        "is not a Tumbalo::NewClass::StoreListing; the built-in "
                                        "listing address is used"});
            return;
        }
        if (!engine::Device::IsOpenableAddress(settings->androidRateURL)) {
            world.GetDiagnostics().Add(
                {StoreListing::kSettingsFile, "", "Tumbalo::NewClass::StoreListing",
                 "androidRateURL",
                 engine::Str("'", settings->androidRateURL,
                             "' is not an https address with a host; the built-in listing "
                             "address is used")});
            return;
        }
        address = settings->androidRateURL;
    }

    // Member initialisers run before the constructor body, so each early return there leaves the
    // built-in address in place.
    std::string address = StoreListing::kBuiltInAddress;
};

}  // namespace

const std::string& StoreListing::Address(engine::World& world) {
    // The reference points into the service, so it is valid only as long as that object lives.
    return world.GetService<ListingAddress>().address;
}

void StoreListing::Describe(engine::TypeBuilder<StoreListing>& t) {
    t.Field("androidRateURL", &StoreListing::androidRateURL);
}

}  // namespace Tumbalo::NewClass
