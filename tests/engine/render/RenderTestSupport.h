#pragma once

// Shared by the render tests: a world with the render fixtures, a camera 10 units back looking
// at the origin (orthographic, 5 units half height: 108 pixels a unit on the 1920x1080 screen,
// the origin at pixel 960, 540), and the draw list read back by the names of what drew it.

#include <ostream>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/TestWorld.h"

namespace engine {
// Readable failures: corners in pixels rather than bytes.
inline void PrintTo(const ScreenQuad& q, std::ostream* out) {
    for (const Vector2& c : q.corners)
        *out << "(" << c.x << ", " << c.y << ")";
}
inline void PrintTo(const DrawMask& m, std::ostream* out) {
    *out << "mask ";
    PrintTo(m.quad, out);
}
}  // namespace engine

namespace test {

inline constexpr float kPixelsPerUnit = 108.0f;  // 1080 pixels over 10 units

inline std::string CameraJson(bool orthographic = true) {
    return std::string(R"({ "name": "Camera", "transform": { "position": [0, 0, -10] },
        "components": [ { "type": "engine::Camera", "orthographic": )") +
           (orthographic ? "true" : "false") + " } ] }";
}

// The scene's objects after the camera; `objects` is a comma-separated list of JSON objects.
inline std::string SceneJson(const std::string& objects, bool orthographic = true) {
    return R"({ "objects": [ )" + CameraJson(orthographic) + (objects.empty() ? "" : ", ") +
           objects + " ] }";
}

inline const engine::DrawList& Draw(TestWorld& t) {
    auto& renderer = t.world.GetService<engine::Renderer>();
    renderer.Build();
    return renderer.Current();
}

// Each quad of `list` by the name of the object whose renderer drew it (renderers of a test
// carry distinct colours); particles as "name*".
inline std::vector<std::string> NamesIn(TestWorld& t, const engine::DrawList& list) {
    std::vector<std::string> names;
    const auto renderers = t.world.FindObjectsByType<engine::SpriteRenderer>();
    const auto systems = t.world.FindObjectsByType<engine::ParticleSystem>();
    for (const engine::DrawItem& item : list.items) {
        std::string name = "?";
        for (const auto* r : renderers)
            if (r->DrawColor() == item.quad.color) name = r->GetSceneObject().Name();
        for (const auto* s : systems)
            if (s->startColor == item.quad.color) name = s->GetSceneObject().Name() + "*";
        names.push_back(name);
    }
    return names;
}

inline std::vector<std::string> DrawnNames(TestWorld& t) {
    return NamesIn(t, Draw(t));
}

// The quad `name` drew in a fresh list (valid until the next Draw); nullptr when it drew none.
inline const engine::DrawQuad* QuadOf(TestWorld& t, const std::string& name) {
    const engine::DrawList& list = Draw(t);
    const auto names = NamesIn(t, list);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return &list.items[i].quad;
    return nullptr;
}

}  // namespace test
