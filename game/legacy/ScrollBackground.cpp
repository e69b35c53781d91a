/*
 * Scrolls a picture by shifting its UV window a little each frame.
 */
#include "game/legacy/ScrollBackground.h"

#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RawImage.h"

namespace Tumbalo::OldClass {

void ScrollBackground::Update() {
    engine::RawImage* raw = image.Get();
    if (!raw) return;
    engine::Rect window = raw->UvRect();
    // Scaling by frame time keeps the pace independent of frame rate: speed 0.5 over a 0.02 s
    // frame adds 0.01.
    window.x += GetTime().deltaTime * speed;
    window.y = 0;
    raw->SetUvRect(window);
}

void ScrollBackground::Describe(engine::TypeBuilder<ScrollBackground>& t) {
    t.Field("speed", &ScrollBackground::speed).Field("image", &ScrollBackground::image);
}

}  // namespace Tumbalo::OldClass
