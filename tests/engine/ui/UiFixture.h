#pragma once

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/Rect.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiService.h"
#include "tests/support/TestWorld.h"

namespace test {

// A 1920x1080 screen with one canvas at scale 1, and helpers to put rectangles on it.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() { canvas.match = 0.5f; }

    // A rectangle under `parent` (the canvas when null): centred anchors and pivot unless given.
    engine::SceneObject& Box(const std::string& name, engine::SceneObject* parent,
                             engine::Vector2 size, engine::Vector2 anchored = {},
                             engine::Vector2 pivot = {0.5f, 0.5f}) {
        engine::SceneObject& o = t.world.CreateObject(name, parent ? parent : &root, true);
        engine::RectTransform& r = *o.GetRectTransform();
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(anchored);
        r.SetPivot(pivot);
        return o;
    }

    // Where a rectangle lies in its parent's local units: left, bottom, width, height.
    static engine::Rect Bounds(const engine::SceneObject& o) {
        const engine::RectTransform& r = *o.GetRectTransform();
        const engine::Rect local = r.GetRect();
        const engine::Vector3 p = r.LocalPosition();
        return {p.x + local.x, p.y + local.y, local.width, local.height};
    }

    const engine::DrawList& Drawn() { return t.world.GetService<engine::Renderer>().Current(); }

    TestWorld t;
    engine::SceneObject& root = t.world.CreateObject("Canvas", nullptr, true);
    engine::Canvas& canvas = root.AddComponent<engine::Canvas>();
    engine::UiService& ui = t.world.GetService<engine::UiService>();
};

}  // namespace test

namespace engine {
inline std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}
inline std::ostream& operator<<(std::ostream& out, const Color& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
inline std::ostream& operator<<(std::ostream& out, const Vector2& v) {
    return out << "(" << v.x << ", " << v.y << ")";
}
}  // namespace engine
