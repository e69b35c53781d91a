#pragma once

namespace engine {
// Registers the audio source for scene data.
void RegisterAudioTypes();
}  // namespace engine
