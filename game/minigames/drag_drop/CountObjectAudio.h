#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "game/core/DataFaults.h"

namespace engine {
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass {
class TitleDataArray;
}

namespace Tumbalo::NewClass::DragAndDropMiniGames {

// Speaks the running count ("one", "two", ...) in the current language. The count words wrap
// around after `limit` of them.
class CountObjectAudio : public engine::SceneComponent {
public:
    std::int32_t limit = 0;
    std::int32_t counter = 0;
    // One list per language; entry i of its titles is the word for count position i.
    std::vector<engine::Ref<TitleDataArray>> numbersAudioArray;
    engine::Ref<engine::AudioSource> audioSource;

    void ResetCounter() { counter = 0; }
    // Counted in 64 bits: an authored count at the top of the range wraps to 0 like any other.
    void IncreaseCount() { counter = std::int64_t{counter} + 1 < limit ? counter + 1 : 0; }
    void PlayVoiceCounter();

    static void Describe(engine::TypeBuilder<CountObjectAudio>& t);

private:
    game::DataFaults faults;
};

}  // namespace Tumbalo::NewClass::DragAndDropMiniGames
