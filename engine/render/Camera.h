#pragma once

#include "engine/base/Color.h"
#include "engine/base/Matrix4x4.h"
#include "engine/base/Ray.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/scene/SceneComponent.h"

namespace engine {

template <class T>
class TypeBuilder;

// A camera looking along its object's +z. Orthographic: `orthographicSize` is half the view's
// height in world units; perspective: `fieldOfView` is the vertical angle in degrees. Screen
// points are pixels of the world's screen, origin bottom left; a screen point's z is the
// distance from the camera along its forward axis.
class Camera : public SceneComponent {
public:
    bool orthographic = true;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.53f, 0.81f, 0.98f, 1.0f};
    // The main camera is the first active camera marked main, else the first active camera.
    bool isMain = true;
    int depth = 0;

    static Camera* Main(const World& world);

    bool Orthographic() const { return orthographic; }
    void SetOrthographic(bool value) { orthographic = value; }
    float Aspect() const;

    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 ProjectionMatrix() const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // The ray through a screen point, starting on the near plane.
    Ray ScreenPointToRay(Vector2 screen) const;

    static void Describe(TypeBuilder<Camera>& t);
};

}  // namespace engine
