#pragma once

#include <vector>

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass {
class TitleData;
class TitleDataArray;
}  // namespace Tumbalo::NewClass

class ParentalCollissionObject;

// The parental gate: three shapes and a written instruction naming two of them to be joined. A
// requester installs the action it wants as the trigger event just before showing the gate; the
// first contact between two shapes runs it when they are the named pair, and in every case
// forgets it and closes the gate. It hides itself when created; each showing draws a new pair.
class SetupParental : public engine::SceneComponent {
public:
    // Which two shapes to join, as `options` holds it.
    enum class Options : int { circleSquare = 0, circleTriangle = 1, squareTriangle = 2 };
    static constexpr int kOptionCount = 3;

    // The gate, set when it is created; a destroyed one reads as empty.
    static engine::Ref<SetupParental> instance;

    // The waiting action.
    engine::ConfigurableEvent<> triggerEvent;
    // Raised when an attempt ends; scene data hides the gate with it.
    engine::ConfigurableEvent<> closeEvent;
    std::vector<engine::Ref<ParentalCollissionObject>> parentalCollissionObjects;
    int options = 0;
    bool circleJoin = false;
    bool squareJoin = false;
    bool triangleJoin = false;
    engine::Ref<engine::Text> forParentText;
    engine::Ref<engine::Text> optionText;
    // Per language: the caption, and the instruction of each option in option order.
    std::vector<engine::Ref<Tumbalo::NewClass::TitleData>> forParentArrays;
    std::vector<engine::Ref<Tumbalo::NewClass::TitleDataArray>> titleDataArrays;

    const engine::ConfigurableEvent<>& TriggerEvent() const { return triggerEvent; }
    engine::ConfigurableEvent<>& TriggerEvent() { return triggerEvent; }
    void SetTriggerEvent(engine::ConfigurableEvent<> value) { triggerEvent = std::move(value); }

    // Caption and instruction in the current language.
    void ChangeLanguage();
    void CallTriggerEvent();
    void CallCloseEvent();
    // Shows the gate (a fresh attempt) by activating its object.
    void Show();

    static void Describe(engine::TypeBuilder<SetupParental>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    // However the gate is hidden (a contact, its close button), the attempt is over: the waiting
    // action is forgotten, so it can never run at a later showing nobody asked for.
    void OnDisable() override;
};
