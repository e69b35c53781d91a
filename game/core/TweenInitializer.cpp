/*
 * Hands one fixed set of tween settings to the world's tween service on Awake; no field is
 * registered, so scene data cannot change them.
 */
#include "game/core/TweenInitializer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenService.h"

void TweenInitializer::Awake() {
    engine::TweenSettings settings;
    settings.recycleTweens = false;
    settings.safeMode = true;
    settings.logLevel = engine::TweenLogLevel::ErrorsOnly;
    GetWorld().GetService<engine::TweenService>().Initialize(settings);
}

void TweenInitializer::Describe(engine::TypeBuilder<TweenInitializer>&) {}
