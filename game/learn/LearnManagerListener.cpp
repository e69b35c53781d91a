/*
 * Passes calls bound in scene data on to the LearnManager held in `learnManager`. The option,
 * object and number operations ask Active() first and do nothing when it returns nullptr.
 * CallHorizontalLayoutToOrigin reads the reference directly, and SearchObjects fills it.
 */
#include "game/learn/LearnManagerListener.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/learn/ButtonOption.h"
#include "game/learn/LearnManager.h"
#include "game/practice/SceneObject.h"

namespace Tumbalo::NewClass::Learn {

// Evaluated anew at each call, so a manager switched off between two presses stops receiving them
// without this component being told.
LearnManager* LearnManagerListener::Active() const {
    LearnManager* manager = learnManager.Get();
    return manager && manager->GetSceneObject().ActiveInHierarchy() ? manager : nullptr;
}

void LearnManagerListener::SelectedOption(engine::Ref<ButtonOption> selectedButton) {
    if (LearnManager* manager = Active()) manager->SelectedOption(selectedButton);
}

void LearnManagerListener::SelectedOptionIndex(int index) {
    if (LearnManager* manager = Active()) manager->SelectedOptionIndex(index);
}

void LearnManagerListener::SelectedObject(engine::Ref<SceneObject> selectedObject, bool scale) {
    if (LearnManager* manager = Active()) manager->SelectedObject(selectedObject, scale);
}

void LearnManagerListener::DisplayObjects() {
    if (LearnManager* manager = Active()) manager->DisplayObjects();
}

void LearnManagerListener::UpdateObjectsNumbers(int numberIndex) {
    if (LearnManager* manager = Active()) manager->UpdateObjectsNumbers(numberIndex);
}

// Skips Active(), so the event is raised even while the manager's object is inactive.
void LearnManagerListener::CallHorizontalLayoutToOrigin() {
    if (LearnManager* manager = learnManager.Get()) manager->horizontalLayoutToOriginEvent.Invoke();
}

// Overwrites a manager assigned in scene data with the search result.
void LearnManagerListener::SearchObjects() {
    learnManager = GetWorld().FindFirstObjectByType<LearnManager>();
}

void LearnManagerListener::Describe(engine::TypeBuilder<LearnManagerListener>& t) {
    using L = LearnManagerListener;
    // The private operations can be bound because Describe is a member and may take their
    // addresses.
    t.Field("learnManager", &L::learnManager)
        .Operation("SelectedOption", &L::SelectedOption)
        .Operation("SelectedOptionIndex", &L::SelectedOptionIndex)
        .Operation("SelectedObject", &L::SelectedObject)
        .Operation("DisplayObjects", &L::DisplayObjects)
        .Operation("UpdateObjectsNumbers", &L::UpdateObjectsNumbers)
        .Operation("CallHorizontalLayoutToOrigin", &L::CallHorizontalLayoutToOrigin)
        .Operation("SearchObjects", &L::SearchObjects);
}

}  // namespace Tumbalo::NewClass::Learn
