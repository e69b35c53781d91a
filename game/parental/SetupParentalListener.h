#pragma once

#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

// In the screens: reaches the parental gate through SetupParental::instance; nothing without one.
class SetupParentalListener : public engine::SceneComponent {
public:
    // The gate's caption and instruction in the current language (bound to language changes).
    void ChangeLanguage();
    // Shows the gate: a requester's event binds to it, as the gate lives on another object.
    void Show();

    static void Describe(engine::TypeBuilder<SetupParentalListener>& t);
};
