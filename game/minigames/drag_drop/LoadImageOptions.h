#pragma once

#include <cstdint>

namespace Tumbalo::NewClass::DragAndDropMiniGames {

// What the counting game loads into its objects at each layout.
enum class LoadImageOptions : std::int32_t {
    None = 0,
    SameImage = 1,       // one random picture of one random group, the same on every object
    Different = 2,       // nothing: the objects keep their authored pictures
    SetColor = 3,        // a different colour on every object
    SetupOneObject = 4,  // a farm, a domestic and a wild animal, with their voices
};

}  // namespace Tumbalo::NewClass::DragAndDropMiniGames
