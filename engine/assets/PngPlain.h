#pragma once

#include <span>

#include "engine/assets/Png.h"

namespace engine {

// The pictures the baker writes, decoded without the general decoder: 8-bit RGB or RGBA, not
// interlaced, no chunk that changes the pixels (no gamma, no transparent colour), every chunk
// whole with its checksum right and the compressed pixels whole with theirs. Those are inflated
// in one call and unfiltered straight into `memory`. False, with nothing asked of `memory`, for
// any other file or one damaged anywhere: the general decoder then reads it and says what is
// wrong.
bool DecodePlainPng(std::span<const unsigned char> bytes, PixelOrder order,
                    const PictureMemory& memory);

}  // namespace engine
