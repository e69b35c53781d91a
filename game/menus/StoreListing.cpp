#include "game/menus/StoreListing.h"

#include "engine/assets/AssetStore.h"
#include "engine/base/Text.h"
#include "engine/platform/Device.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"

namespace Tumbalo::NewClass {

std::string StoreListing::Address(engine::World& world) {
    if (!world.Assets().Resolve(kSettingsFile)) return kBuiltInAddress;
    engine::DataAsset* loaded = world.Assets().LoadDataAsset(kSettingsFile);
    auto* settings = dynamic_cast<StoreListing*>(loaded);
    if (!settings) {
        // A file that does not load has been reported by the loader.
        if (loaded)
            world.GetDiagnostics().Add({kSettingsFile, "", "", "type",
                                        "is not a Tumbalo::NewClass::StoreListing; the built-in "
                                        "listing address is used"});
        return kBuiltInAddress;
    }
    if (engine::Device::IsOpenableAddress(settings->androidRateURL))
        return settings->androidRateURL;
    if (!settings->refusalReported) {
        settings->refusalReported = true;
        world.GetDiagnostics().Add(
            {kSettingsFile, "", "Tumbalo::NewClass::StoreListing", "androidRateURL",
             engine::Str("'", settings->androidRateURL,
                         "' is not an https address with a host; the built-in listing address "
                         "is used")});
    }
    return kBuiltInAddress;
}

void StoreListing::Describe(engine::TypeBuilder<StoreListing>& t) {
    t.Field("androidRateURL", &StoreListing::androidRateURL);
}

}  // namespace Tumbalo::NewClass
