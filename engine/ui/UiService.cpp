/*
 * Runs a world's UI from the registry of enabled canvases to the draw list. The constructor hooks
 * the service into the renderer, the input and the world's work probe. Before each frame Prepare
 * scales and lays out the canvases, takes a snapshot of them in draw order and updates the button
 * tints. The renderer then calls one draw source per sorting order, which walks the snapshot.
 * Drawing and raycasting go down the object tree in the same order and compose the same matrices,
 * so the graphic that catches a press is the one seen on top.
 */
#include "engine/ui/UiService.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentWalk.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"

namespace engine {
namespace {

// Drops the references whose object is gone, so that the walks after it may dereference what is
// left.
template <class T>
void Prune(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
}

template <class T>
void RemoveFrom(std::vector<Ref<T>>& list, const T& item) {
    // Dead references go in the same sweep as the item itself.
    std::erase_if(list, [&](const Ref<T>& r) { return !r || r.Get() == &item; });
}

// Children are fitted before their parent, so a fitter around other fitters measures sizes that
// are already settled.
void FitPass(SceneObject& object, const TextMetrics& metrics) {
    if (!object.ActiveInHierarchy()) return;
    for (int i = 0; i < object.ChildCount(); ++i)
        FitPass(object.Child(i), metrics);
    ForEachComponentOf<ContentSizeFitter>(object, [&](ContentSizeFitter& f) {
        if (f.Enabled()) f.Fit(metrics);
    });
}

// Parents go before children here, the reverse of FitPass: a group sets its children's rectangles,
// and only then can a child's own group divide up its space.
void ArrangePass(SceneObject& object, const TextMetrics& metrics) {
    if (!object.ActiveInHierarchy()) return;
    ForEachComponentOf<LayoutGroup>(object, [&](LayoutGroup& g) {
        if (g.Enabled()) g.Rebuild(metrics);
    });
    // Its own rectangle is final by now (its parent's groups placed it).
    ForEachComponentOf<Text>(object, [&](Text& t) {
        if (t.bestFit) t.FitToRect(metrics);
    });
    for (int i = 0; i < object.ChildCount(); ++i)
        ArrangePass(object.Child(i), metrics);
}

// The alpha under an object's enabled canvas groups.
float GroupAlpha(const SceneObject& object, float alpha) {
    ForEachComponentOf<const CanvasGroup>(object, [&](const CanvasGroup& g) {
        // Under a parent alpha of 0.5, a group of 0.5 gives 0.25; with ignoreParentGroups it gives
        // 0.5.
        if (g.Enabled()) alpha = g.ignoreParentGroups ? g.alpha : alpha * g.alpha;
    });
    return alpha;
}

// An object's placement on the screen from its parent's, as the walks go down the tree.
Matrix4x4 WorldOf(const SceneObject& object, const Matrix4x4& parent) {
    const Transform& t = object.GetTransform();
    return parent * Matrix4x4::TRS(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
}

// Where the walk of a canvas starts: above its root, if the root has a parent at all.
Matrix4x4 AboveRoot(const SceneObject& root) {
    const Transform* p = root.GetTransform().Parent();
    return p ? p->LocalToWorldMatrix() : Matrix4x4{};
}

// Screen pixels per unit of a canvas: its own scale (the scaler's) and what lies above it.
float CanvasScale(const SceneObject& root) {
    // The absolute value keeps the scale positive for a canvas that is mirrored vertically.
    return std::abs(root.GetTransform().LossyScale().y);
}

void DrawObject(const SceneObject& object, float alpha, const Matrix4x4& parentWorld,
                float canvasScale, std::uint64_t step, DrawList& out) {
    // An inactive object hides its whole subtree, since the walk never reaches the children.
    if (!object.ActiveInHierarchy()) return;
    alpha = GroupAlpha(object, alpha);
    GraphicContext context;
    context.world = WorldOf(object, parentWorld);
    context.canvasScale = canvasScale;
    ForEachComponentOf<const Graphic>(object, [&](const Graphic& g) {
        if (!g.Enabled()) return;
        // The group alpha scales only the alpha channel. The step is the number UpdateTints
        // stamped on the tint during this frame's Prepare.
        context.multiply = g.Tint(step) * Color{1, 1, 1, alpha};
        g.AppendDrawItems(context, out);
    });
    // Children are appended after their parent's graphics and so cover them; later siblings cover
    // earlier ones.
    for (int i = 0; i < object.ChildCount(); ++i)
        DrawObject(object.Child(i), alpha, context.world, canvasScale, step, out);
}

// Whether the screen point lies in the graphic's rectangle as placed (turned or scaled too):
// on the inner side of its four edges. A rectangle squashed to nothing contains nothing.
bool Contains(const Graphic& graphic, const Matrix4x4& world, Vector2 p) {
    const RectTransform* rect = graphic.GetRectTransform();
    if (!rect) return false;
    const Rect r = rect->GetRect();
    const Vector3 c[4] = {world.MultiplyPoint3x4({r.x, r.y, 0}),
                          world.MultiplyPoint3x4({r.x, r.y + r.height, 0}),
                          world.MultiplyPoint3x4({r.x + r.width, r.y + r.height, 0}),
                          world.MultiplyPoint3x4({r.x + r.width, r.y, 0})};
    // The sign of each cross product tells on which side of an edge the point lies. For corners
    // (0,0), (0,2), (2,2), (2,0) the point (1,1) gives -2 four times and is inside; (3,1) gives -6
    // on the first edge and 2 on the third, so it is outside. A mirrored rectangle flips all the
    // signs, hence either sign will do as long as they agree. A point exactly on an edge gives 0
    // and counts as inside.
    bool anyPositive = false, anyNegative = false;
    for (int i = 0; i < 4; ++i) {
        const Vector3& a = c[i];
        const Vector3& b = c[(i + 1) % 4];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        anyPositive = anyPositive || cross > 0;
        anyNegative = anyNegative || cross < 0;
    }
    // Twice the signed area, from the diagonals. Without this test a rectangle shrunk to a point
    // would give four zero cross products and contain every point.
    const float area =
        (c[2].x - c[0].x) * (c[1].y - c[3].y) - (c[2].y - c[0].y) * (c[1].x - c[3].x);
    return area != 0 && !(anyPositive && anyNegative);
}

// Keeps the last raycast target under the point in draw order: the one drawn on top.
void RaycastObject(SceneObject& object, Vector2 screen, bool blocks, const Matrix4x4& parentWorld,
                   Graphic*& top) {
    if (!object.ActiveInHierarchy()) return;
    const Matrix4x4 world = WorldOf(object, parentWorld);
    ForEachComponentOf<const CanvasGroup>(object, [&](const CanvasGroup& g) {
        if (g.Enabled())
            blocks = g.ignoreParentGroups ? g.blocksRaycasts : blocks && g.blocksRaycasts;
    });
    // With blocks false only this object's graphics are passed over. The walk still goes on to the
    // children, because a group further down with ignoreParentGroups can switch blocking back on.
    if (blocks)
        ForEachComponentOf<Graphic>(object, [&](Graphic& g) {
            if (g.Enabled() && g.raycastTarget && Contains(g, world, screen)) top = &g;
        });
    for (int i = 0; i < object.ChildCount(); ++i)
        RaycastObject(object.Child(i), screen, blocks, world, top);
}

}  // namespace

// Starts with the estimate, so Metrics() has something to return before the platform installs its
// own.
UiService::UiService(World& world)
    : world(world), metrics(std::make_unique<EstimatedTextMetrics>()) {
    world.GetService<Renderer>().AddPreparation([this] { Prepare(); });
    Input& input = world.GetService<Input>();
    input.AddPointerListener([this](const PointerEvent& e) { OnPointer(e); });
    // A press the UI routes to one of its raycast targets is the UI's alone.
    input.SetPointerCover([this](Vector2 p) { return RoutingEnabled() && Raycast(p).graphic; });
    // A tint still fading needs frames even when nothing else moves.
    world.AddWorkProbe([this] { return this->world.GetTime().unscaledTime < fadeEnd; });
}

// Defined here because the header only forward-declares TextMetrics, and the unique_ptr needs the
// complete type to delete it.
UiService::~UiService() = default;

void UiService::SetTextMetrics(std::unique_ptr<TextMetrics> value) {
    // Null is ignored, which keeps the metrics pointer valid for Metrics() and Layout().
    if (value) metrics = std::move(value);
}

// ---- Registry ---------------------------------------------------------------------------------

void UiService::AddCanvas(Canvas& canvas) {
    // Removing first keeps a canvas from being listed twice, and one that is enabled again moves
    // to the end, on top of others with the same sorting order.
    RemoveFrom(canvases, canvas);
    canvases.emplace_back(canvas);
}
void UiService::RemoveCanvas(Canvas& canvas) {
    RemoveFrom(canvases, canvas);
}
void UiService::AddButton(Button& button) {
    RemoveFrom(buttons, button);
    buttons.emplace_back(button);
}
void UiService::RemoveButton(Button& button) {
    RemoveFrom(buttons, button);
    // Switched off, it forgets the pointer: no hover, selection or press comes back with it.
    if (hovered == &button) hovered = nullptr;
    if (selected == &button) selected = nullptr;
    // Only the button is let go: the press stays active, so a scroll rect that shares it can carry
    // on.
    if (press.button == &button) press.button = nullptr;
}
void UiService::AddEventSystem(EventSystem& system) {
    RemoveFrom(eventSystems, system);
    eventSystems.emplace_back(system);
}
void UiService::RemoveEventSystem(EventSystem& system) {
    RemoveFrom(eventSystems, system);
}

std::vector<Canvas*> UiService::Canvases() const {
    std::vector<Canvas*> list;
    // Nested canvases are left out, as their graphics are reached by the walk from the root
    // canvas.
    for (const Ref<Canvas>& c : canvases)
        if (Canvas* canvas = c.Get();
            canvas && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas())
            list.push_back(canvas);
    // The sort must be stable, since ties keep the order of enabling: A(1), B(0), C(1) becomes B,
    // A, C.
    std::stable_sort(list.begin(), list.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return list;
}

// With no live event system registered the UI still routes; it stops only when there are some and
// none of them is active and enabled.
bool UiService::RoutingEnabled() const {
    bool any = false;
    for (const Ref<EventSystem>& s : eventSystems) {
        if (!s) continue;
        if (s->IsActiveAndEnabled()) return true;
        any = true;
    }
    return !any;
}

float UiService::DragThreshold() const {
    // The first active event system in the list decides.
    for (const Ref<EventSystem>& s : eventSystems)
        if (s && s->IsActiveAndEnabled()) return s->dragThreshold;
    return EventSystem::kDefaultDragThreshold;
}

// ---- Render step ------------------------------------------------------------------------------

void UiService::RebuildLayouts() {
    const Screen& screen = world.GetScreen();
    // All canvases are scaled before any is laid out, so no layout works with the scale of an
    // earlier frame.
    for (Canvas* c : Canvases())
        c->ApplyScaler(screen);
    for (Canvas* c : Canvases())
        Layout(c->GetSceneObject());
}

// Sizes settle from the leaves up, then positions from the root down; the arranging pass relies on
// the fitted sizes.
void UiService::Layout(SceneObject& root) {
    FitPass(root, *metrics);
    ArrangePass(root, *metrics);
}

void UiService::Prepare() {
    // Must come before UpdateTints, which stamps the tints with this number for Draw to ask for.
    ++renderStep;
    Prune(canvases);
    RebuildLayouts();
    drawn.clear();
    for (Canvas* c : Canvases()) {
        EnsureSource(c->sortingOrder);
        // Draw goes by this snapshot, so all sources of a frame share one list and one order.
        drawn.emplace_back(*c);
    }
    UpdateTints();
}

void UiService::UpdateTints() {
    const double now = world.GetTime().unscaledTime;
    // Worked out afresh at each step as the latest end of all fades. With fades ending at 3.2 and
    // 3.5 it becomes 3.5, and the work probe asks for frames until the unscaled time gets there.
    fadeEnd = 0;
    Prune(buttons);
    for (const Ref<Button>& ref : buttons) {
        Button& b = *ref;
        fadeEnd = std::max(fadeEnd, b.UpdateTint(now));
        if (Graphic* g = b.TargetGraphic()) g->SetTint(b.CurrentTint(now), renderStep);
    }
}

void UiService::EnsureSource(int sortingOrder) {
    // The insertion fails for an order seen before, so each order gets a single source. It stays
    // registered, and adds nothing in frames where no canvas has that order.
    if (!sourceOrders.insert(sortingOrder).second) return;
    world.GetService<Renderer>().AddSource(
        Renderer::kOverlayLayer + sortingOrder,
        [this, sortingOrder](DrawList& out) { Draw(sortingOrder, out); });
}

void UiService::Draw(int sortingOrder, DrawList& out) {
    // Drawing only reads the rectangles: each is worked out once.
    const RectTransform::ReadOnlyWalk readOnly;
    for (const Ref<Canvas>& ref : drawn) {
        // A canvas may have been destroyed since Prepare, so the reference is checked again.
        const Canvas* c = ref.Get();
        if (c && c->sortingOrder == sortingOrder)
            DrawObject(c->GetSceneObject(), 1.0f, AboveRoot(c->GetSceneObject()),
                       CanvasScale(c->GetSceneObject()), renderStep, out);
    }
}

// ---- Raycasts ---------------------------------------------------------------------------------

UiService::Hit UiService::Raycast(Vector2 screen) const {
    const std::vector<Canvas*> list = Canvases();
    // Goes through the draw order backwards: the top-most canvas with a hit wins, and those below
    // it are not searched.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        Graphic* top = nullptr;
        SceneObject& root = (*it)->GetSceneObject();
        RaycastObject(root, screen, true, AboveRoot(root), top);
        if (top) return {top, *it};
    }
    return {};
}

}  // namespace engine
