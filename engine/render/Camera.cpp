/*
 * Chooses the world's main camera and converts between world space and screen pixels. World points
 * pass through the view matrix and the projection to reach pixels; the way back undoes the
 * projection by hand and then applies the inverse view matrix. Rays are built from that inverse
 * path.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <numbers>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"

namespace engine {

Camera* Camera::Main(const World& world) {
    Camera* first = nullptr;
    Camera* main = nullptr;
    world.ForEachComponent(false, [&](SceneComponent& c) {
        auto* camera = ComponentCast<Camera>(&c);
        if (!camera || !camera->Enabled()) return true;
        if (!first) first = camera;
        if (camera->isMain) main = camera;
        // Turns false at the first camera marked main, so a later marked one does not replace it;
        // until then `first` remembers the fallback.
        return main == nullptr;
    });
    return main ? main : first;
}

float Camera::Aspect() const {
    const Screen& s = GetWorld().GetScreen();
    // A screen without height gets a square aspect instead of a division by zero.
    return s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 1.0f;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    // Camera space looks down -z (the projection's convention); the object looks down +z.
    Matrix4x4 flip;
    flip.m[2][2] = -1.0f;
    const Transform& t = GetTransform();
    // The object's scale is left out on purpose: scaling a camera's object must not zoom its view.
    return flip * Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3::One()).Inverse();
}

Matrix4x4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    if (orthographic)
        return Matrix4x4::Ortho(-orthographicSize * aspect, orthographicSize * aspect,
                                -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
    return Matrix4x4::Perspective(fieldOfView, aspect, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Screen& s = GetWorld().GetScreen();
    const Vector3 view = WorldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector3 ndc = ProjectionMatrix().MultiplyPoint(view);
    // Maps -1..1 to pixels: on an 800 wide screen, x = 0 lands at 400. View z is negative in front
    // of the camera, so negating it gives the forward distance.
    return {(ndc.x + 1.0f) * 0.5f * static_cast<float>(s.width),
            (ndc.y + 1.0f) * 0.5f * static_cast<float>(s.height), -view.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Screen& s = GetWorld().GetScreen();
    const float nx = screen.x / static_cast<float>(s.width) * 2.0f - 1.0f;
    const float ny = screen.y / static_cast<float>(s.height) * 2.0f - 1.0f;
    Vector3 view;
    if (orthographic) {
        view = {nx * orthographicSize * Aspect(), ny * orthographicSize, -screen.z};
    } else {
        // Dividing by 360 takes half the angle and turns it into radians: 60 degrees gives
        // tan(30°), about 0.577, so at distance 10 the view reaches 5.77 above its centre.
        const float halfHeight = std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f);
        view = {nx * halfHeight * Aspect() * screen.z, ny * halfHeight * screen.z, -screen.z};
    }
    return WorldToCameraMatrix().Inverse().MultiplyPoint3x4(view);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    // A depth is needed here because in perspective every pixel at depth 0 falls on the camera's
    // own position.
    const Vector3 onNear = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    // Orthographic rays all run parallel to the camera's forward axis; perspective rays fan out
    // from its position.
    const Vector3 direction = orthographic ? GetTransform().Rotation() * Vector3{0, 0, 1}
                                           : (onNear - GetTransform().Position()).Normalized();
    return {onNear, direction.Normalized()};
}

void Camera::Describe(TypeBuilder<Camera>& t) {
    t.OnePerObject();
    t.Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("isMain", &Camera::isMain)
        .Field("depth", &Camera::depth)
        .Property("Orthographic", &Camera::Orthographic, &Camera::SetOrthographic);
}

}  // namespace engine
