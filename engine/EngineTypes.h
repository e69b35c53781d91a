#pragma once

namespace engine {
// Registers every engine type that scene data can name; safe to call more than once.
void RegisterEngineTypes();
}  // namespace engine
