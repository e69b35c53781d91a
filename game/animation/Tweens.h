#pragma once

#include "engine/scene/SceneComponent.h"
#include "engine/tween/TweenService.h"

namespace game {

// The tween service of the component's world.
inline engine::TweenService& Tweens(const engine::SceneComponent& c) {
    return c.GetWorld().GetService<engine::TweenService>();
}

}  // namespace game
