#pragma once

#include <cstdint>

namespace engine {

// Copies, blends and fills of 32-bit pixels (ARGB8888, alpha in the top byte) between images
// in memory, for the software canvas. Pitches are in bytes. A blend gives exactly the pixels
// SDL's software blitter gives for an unmodulated blended copy: a transparent pixel leaves the
// destination, an opaque one replaces it, any other mixes each colour as
// (s * a >> 8) + (d * (255 - a) >> 8) and the alpha as (a * 255 >> 8) + (da * (255 - a) >> 8).
void CopyPixels(const std::uint32_t* from, int fromPitch, std::uint32_t* to, int toPitch, int width,
                int height);
void BlendPixels(const std::uint32_t* from, int fromPitch, std::uint32_t* to, int toPitch,
                 int width, int height);
// The blend SDL's general blitter does (a scaled or tinted copy): each colour of the source
// times its tint, its alpha times the tint's alpha, then d = s * a / 255 + d * (255 - a) / 255
// (the alpha: a + da * (255 - a) / 255), every division rounded down.
void BlendPixelsTinted(const std::uint32_t* from, int fromPitch, std::uint32_t* to, int toPitch,
                       int width, int height, std::uint32_t tint);
// A copy without blending of the tinted source (each channel times its tint / 255).
void CopyPixelsTinted(const std::uint32_t* from, int fromPitch, std::uint32_t* to, int toPitch,
                      int width, int height, std::uint32_t tint);
void FillPixels(std::uint32_t* to, int toPitch, int width, int height, std::uint32_t value);

}  // namespace engine
