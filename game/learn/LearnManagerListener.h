#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::NewClass {
class SceneObject;
}

namespace Tumbalo::NewClass::Learn {

class ButtonOption;
class LearnManager;

// Lets buttons and tiles of a learn screen reach its LearnManager from scene data. Calls go
// through only while the manager is set and its object is active; scene data finds the manager
// with SearchObjects, or assigns it.
class LearnManagerListener : public engine::SceneComponent {
public:
    engine::Ref<LearnManager> learnManager;

    void SelectedObject(engine::Ref<SceneObject> selectedObject, bool scale);
    void DisplayObjects();
    void UpdateObjectsNumbers(int numberIndex);
    // Raises the manager's event directly, whenever the manager is set.
    void CallHorizontalLayoutToOrigin();

    static void Describe(engine::TypeBuilder<LearnManagerListener>& t);

private:
    // Not public, still bound from scene data.
    void SelectedOption(engine::Ref<ButtonOption> selectedButton);
    void SelectedOptionIndex(int index);
    void SearchObjects();

    // The manager while it is set and active, else nullptr.
    LearnManager* Active() const;
};

}  // namespace Tumbalo::NewClass::Learn
