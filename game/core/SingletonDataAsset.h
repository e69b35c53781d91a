#pragma once

#include <typeinfo>

#include "engine/scene/DataAsset.h"
#include "engine/scene/Ref.h"

namespace Tumbalo::NewClass {

namespace detail {
// The one loaded data asset that `matches` accepts, searched among everything loaded (in scenes
// or not) and kept loaded from then on; nothing, with a debug line naming `type`, when there are
// none or several.
engine::DataAsset* FindSingleLoaded(bool (*matches)(const engine::DataAsset&),
                                    const std::type_info& type);
}  // namespace detail

// Base of a data asset that exists exactly once: `T::Instance()` finds it on first use and
// remembers it. A failed search is not remembered, so the next access searches again.
template <class T>
class SingletonDataAsset : public engine::DataAsset {
public:
    static T* Instance() {
        if (T* found = _instance.Get()) return found;
        engine::DataAsset* found = detail::FindSingleLoaded(
            [](const engine::DataAsset& asset) {
                return dynamic_cast<const T*>(&asset) != nullptr;
            },
            typeid(T));
        T* single = static_cast<T*>(found);
        _instance = single;
        return single;
    }

protected:
    SingletonDataAsset() = default;

private:
    // A Ref, so an asset unloaded with its world reads as not found rather than dangling.
    inline static engine::Ref<T> _instance;
};

}  // namespace Tumbalo::NewClass
