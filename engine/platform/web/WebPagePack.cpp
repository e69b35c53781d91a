/*
 * Turns the pack bytes taken from the page into a Pack and adds it to the asset store, or reports
 * one diagnostic and leaves the store as it was.
 */
#include "engine/platform/web/WebPagePack.h"

#include <cstdlib>
#include <memory>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Pack.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Text.h"
#include "engine/platform/web/WebBridge.h"

namespace engine {

void AddPagePack(AssetStore& assets, Diagnostics& diagnostics, const std::string& name) {
    void* data = nullptr;
    char why[256] = {};
    // A negative size means there is no pack, and `why` then supplies the reason.
    const int size = tumbalo_pack_take(&data, why, sizeof why);
    std::string error = why;
    std::unique_ptr<Pack> pack;
    if (size >= 0) {
        // The page's copy went into memory the program allocated; the pack frees it.
        std::shared_ptr<const void> owner(data,
                                          [](const void* p) { std::free(const_cast<void*>(p)); });
        pack = Pack::FromBytes(
            {static_cast<const unsigned char*>(data), static_cast<std::size_t>(size), owner},
            error);
    }
    // Reached with no pack either way: nothing was taken, or FromBytes refused the bytes and
    // `error` is its own.
    if (!pack) {
        diagnostics.Add({name, "", "", "", Str("cannot read the pack: ", error)});
        return;
    }
    assets.AddPack(name, std::move(pack));
}

}  // namespace engine
