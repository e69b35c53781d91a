#pragma once

#include <string>

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/FrameTask.h"
#include "game/animation/SetColor.h"

namespace engine {
class SceneObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass::ColorMiniGame {

class DrawGroup;

// One region of a drawing: blank until painted with its own colour (`colorID`, the Spanish
// name of the palette colour). Once linked, painting it also paints its same-coloured parent
// (with everything the parent paints) and its same-coloured descendants, then runs the
// drawing's completeness check.
class DrawElement : public SetColor {
public:
    std::string colorID;
    engine::Ref<DrawGroup> drawGroup;

    const std::string& ColorID() const { return colorID; }
    void SetColorID(std::string value) { colorID = std::move(value); }
    const engine::Ref<DrawGroup>& GetDrawGroup() const { return drawGroup; }
    void SetDrawGroup(engine::Ref<DrawGroup> value) { drawGroup = value; }

    // Starts the link set-up; `newEvent` (the drawing's check) is raised last on every painting.
    void SetupDrawElement(engine::ConfigurableEvent<> newEvent);

    static void Describe(engine::TypeBuilder<DrawElement>& t);

private:
    engine::FrameTask SetupDrawElementTask(engine::ConfigurableEvent<> newEvent);
    void LinkChildren(const engine::SceneObject& object);
    // The region on `object` when it has this region's colour.
    DrawElement* SameColoured(const engine::SceneObject* object) const;
};

}  // namespace Tumbalo::NewClass::ColorMiniGame
