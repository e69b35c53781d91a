/*
 * Ties the AudioSource class to the component name "engine::AudioSource" in the type registry.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void RegisterAudioTypes() {
    TypeRegistry::Component<AudioSource>("engine::AudioSource");
}

}  // namespace engine
