/*
 * Links a drawing region to its neighbours of the same colorID, so that setting the colour of one
 * also reaches the others. SetupDrawElement starts a task that waits a second, then links the
 * parent, the children and finally the caller's event, with a frame between the steps.
 */
#include "game/minigames/colouring/DrawElement.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/minigames/colouring/DrawGroup.h"

namespace Tumbalo::NewClass::ColorMiniGame {

void DrawElement::SetupDrawElement(engine::ConfigurableEvent<> newEvent) {
    // Moved into the task, which keeps its own event through the waits, after the caller's
    // argument is gone.
    StartTask(SetupDrawElementTask(std::move(newEvent)));
}

DrawElement* DrawElement::SameColoured(const engine::SceneObject* object) const {
    auto* region = object ? object->GetComponent<DrawElement>() : nullptr;
    return region && region->colorID == colorID ? region : nullptr;
}

engine::FrameTask DrawElement::SetupDrawElementTask(engine::ConfigurableEvent<> newEvent) {
    co_await engine::WaitForSeconds(1.0f);
    // Only the direct parent is tried; an object without a parent gives null and adds no listener.
    if (DrawElement* parent = SameColoured(GetSceneObject().Parent())) {
        SetColorEvent.AddListener(*parent, [parent] { parent->CallSetColorEvent(); });
        SetColorEvent.AddListener(*parent, [parent] { parent->CanCallSetFalse(); });
    }
    co_await engine::NextFrame();
    LinkChildren(GetSceneObject());
    co_await engine::NextFrame();
    AsignEvent();
    co_await engine::NextFrame();
    AddNewEvent(newEvent);
}

// Down through same-coloured children only: a child of another colour ends that branch.
void DrawElement::LinkChildren(const engine::SceneObject& object) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        DrawElement* child = SameColoured(&object.Child(i));
        if (!child) continue;
        // Every descendant found is attached to this region's own event: a child and a grandchild
        // of the same colour add four listeners here.
        SetColorEvent.AddListener(*child, [child] { child->SetLastColor(); });
        SetColorEvent.AddListener(*child, [child] { child->CanCallSetFalse(); });
        LinkChildren(child->GetSceneObject());
    }
}

void DrawElement::Describe(engine::TypeBuilder<DrawElement>& t) {
    using D = DrawElement;
    t.Base<SetColor>()
        .Field("colorID", &D::colorID)
        .Field("drawGroup", &D::drawGroup)
        .Property("ColorID", &D::ColorID, &D::SetColorID)
        .Property("DrawGroup", &D::GetDrawGroup, &D::SetDrawGroup);
}

}  // namespace Tumbalo::NewClass::ColorMiniGame
