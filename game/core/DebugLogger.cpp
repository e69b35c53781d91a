/*
 * Copies the flag set in scene data into the engine-wide log switch on Awake.
 */
#include "game/core/DebugLogger.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

void DebugLogger::Awake() {
    engine::Log::SetEnabled(logEnabled);
}

void DebugLogger::Describe(engine::TypeBuilder<DebugLogger>& t) {
    t.Field("logEnabled", &DebugLogger::logEnabled);
}
