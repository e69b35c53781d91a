#pragma once

// The UI of a world: the canvases and what they show, their layouts and the pointer's way into
// them.
//
//   Registry   canvases, buttons and event systems add themselves while enabled
//   Render     each render step: canvas scalers, layouts (fitters children first, then
//              groups parents first), button tints, then one draw source per sorting order
//   Pointer    presses go to the top-most raycast target; buttons get their states and clicks,
//              scroll rects the drags that start on them, draggables the press that picks them up;
//              a press on nothing at all is told to those who answer it
//
// UiService.cpp holds the registry and the render step; UiService_Pointer.cpp the routing.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace engine {

class Button;
class Canvas;
class Draggable;
class EventSystem;
class Graphic;
class ScrollRect;
class SceneObject;
class TextMetrics;
struct DrawList;
struct PointerEvent;

class UiService final : public WorldService {
public:
    explicit UiService(World& world);
    ~UiService() override;

    // The platform's text measurement (takes ownership); the built-in estimate until then.
    void SetTextMetrics(std::unique_ptr<TextMetrics> metrics);
    const TextMetrics& Metrics() const { return *metrics; }

    // Enabled root canvases in draw order: sorting order, then the order they were enabled.
    std::vector<Canvas*> Canvases() const;
    // Scales the canvases and rebuilds what changed in their layouts now (the render step does
    // this before every frame is drawn).
    void RebuildLayouts();

    // The top-most graphic under a screen point that catches the pointer, or nothing.
    struct Hit {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;
    };
    Hit Raycast(Vector2 screen) const;
    // False while every event system created so far is switched off.
    bool RoutingEnabled() const;

    // Told of each press that nothing answers: no button, draggable or scroll rect on the
    // raycast target it lands on, or no raycast target and no collider under it (the screen
    // point is passed), after the press has gone wherever it goes, so that
    // a screen can tell the child what to touch. A listener may add or remove listeners; one
    // removed while the press is told hears nothing more. Returns the id to remove it by.
    int AddPressedNothingListener(std::function<void(Vector2)> listener);
    void RemovePressedNothingListener(int id);
    // Whether nothing would answer a press at this screen point.
    bool NothingUnder(Vector2 screen) const;

private:
    friend class Button;
    friend class Canvas;
    friend class EventSystem;

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    void AddButton(Button& button);
    void RemoveButton(Button& button);
    void AddEventSystem(EventSystem& system);
    void RemoveEventSystem(EventSystem& system);

    // Render step.
    void Prepare();
    void Layout(SceneObject& root);
    void UpdateTints();
    void Draw(int sortingOrder, DrawList& out);
    void EnsureSource(int sortingOrder);

    // Pointer.
    void OnPointer(const PointerEvent& event);
    void TellPressedNothing(Vector2 screen);
    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release(Vector2 position);
    void CancelPress();
    void SetHovered(Button* button);
    void Select(Button* button);
    Button* ButtonUnder(Vector2 position) const;
    float DragThreshold() const;

    World& world;
    std::unique_ptr<TextMetrics> metrics;
    std::vector<Ref<Canvas>> canvases;  // in the order they were enabled
    std::vector<Ref<Canvas>> drawn;     // the canvases of the current render step, in order
    std::vector<Ref<Button>> buttons;
    std::vector<Ref<EventSystem>> eventSystems;
    std::set<int> sourceOrders;
    std::uint64_t renderStep = 0;
    double fadeEnd = 0;  // real time when the last running tint fade ends

    struct PressState {
        bool active = false;
        Ref<Button> button;
        Ref<ScrollRect> scroll;
        Ref<Draggable> drag;
        Vector2 start;
        bool dragging = false;
        bool eligibleForClick = true;
    };
    PressState press;
    std::vector<std::pair<int, std::function<void(Vector2)>>> pressedNothing;
    int nextPressedNothingId = 1;
    Ref<Button> hovered;
    Ref<Button> selected;
};

}  // namespace engine
