#pragma once

#include <string>

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::NewClass {

// The rating link: it sends the parent to the app's page in the store, but only once the
// parental gate has been passed, and at most once per request.
class RateUs : public engine::SceneComponent {
public:
    RateUs();

    // The listing address: the setting's built-in value when constructed, the configured one
    // (StoreListing) just before it is opened.
    std::string androidRateURL;
    // Raised to show the gate (bound in scene data).
    engine::ConfigurableEvent<> callParental;

    // Asks for the gate and makes OpenURL its only waiting action.
    void Action();
    // Hands the listing address to the platform to open outside the program.
    void OpenURL();
    // True exactly on Android.
    bool IsPlayServicesAvailable() const;

    static void Describe(engine::TypeBuilder<RateUs>& t);
};

}  // namespace Tumbalo::NewClass
