#pragma once

#include "engine/scene/SceneComponent.h"

// A marker scenes may carry; it has no behaviour.
class Configuration : public engine::SceneComponent {};
