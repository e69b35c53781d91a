#pragma once

namespace engine {

// A loader of the assets layer that the world owns (the asset store, the scene manager): the
// world finishes what is due at the end of every frame and keeps running frames while it has
// work, without knowing the loader's type.
class WorldLoader {
public:
    virtual ~WorldLoader() = default;
    // Frame step 9: finish the loads that are due.
    virtual void ProcessDue() = 0;
    virtual bool HasPending() const = 0;
};

}  // namespace engine
