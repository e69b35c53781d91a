/*
 * Copies, blends, tints and fills rectangles of 32-bit pixels in memory, with alpha in the top
 * byte. Each row is found through its pitch in bytes, and the blending loops take four pixels at a
 * time where SSE2 is there, leaving the rest of the row to the scalar helpers. Plain blending
 * divides by 256 with a shift while tinted blending divides by 255, so the two round differently
 * and are not interchangeable. In both, the scalar and SSE2 forms must agree bit for bit, or a
 * pixel's value would depend on its column.
 */
#include "engine/platform/sdl/SdlPixels.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

template <class T>
T* Row(T* base, int pitch, int y) {
    using Byte = std::conditional_t<std::is_const_v<T>, const std::uint8_t, std::uint8_t>;
    // The pitch counts bytes, so the step is made on a byte pointer: with a pitch of 16, row 2
    // starts 32 bytes in, where adding 32 to a pixel pointer would go 128. Widening y first keeps
    // the product from overflowing an int.
    return reinterpret_cast<T*>(reinterpret_cast<Byte*>(base) +
                                static_cast<std::ptrdiff_t>(y) * pitch);
}

inline std::uint32_t Blend(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    if (a == 0) return d;
    // Without this an opaque pixel would darken, since (255 * 255) >> 8 is 254.
    if (a == 255) return s;
    const std::uint32_t na = 255 - a;
    // The shifts round down: with a = 128 over an opaque pixel the alpha becomes 127 + 126 = 253,
    // and a colour of 200 over 100 becomes 100 + 49 = 149.
    std::uint32_t out = ((a * 255) >> 8) + (((d >> 24) * na) >> 8);
    out <<= 24;
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t sc = (s >> shift) & 0xff, dc = (d >> shift) & 0xff;
        out |= (((sc * a) >> 8) + ((dc * na) >> 8)) << shift;
    }
    return out;
}

// x / 255 rounded down, for x up to 255 * 255.
inline std::uint32_t Div255(std::uint32_t x) {
    // For 65025: 65026 + 254 = 65280, and shifted down that is 255. For 254 the sum stays 255 and
    // gives 0.
    ++x;
    return (x + (x >> 8)) >> 8;
}

// Multiplies all four channels, alpha too, so the tint must have the pixel's channel order; a
// channel of 255 in the tint changes nothing.
inline std::uint32_t Tinted(std::uint32_t s, std::uint32_t tint) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= Div255(((s >> shift) & 0xff) * ((tint >> shift) & 0xff)) << shift;
    return out;
}

inline std::uint32_t BlendTinted(std::uint32_t s, std::uint32_t d, std::uint32_t tint) {
    s = Tinted(s, tint);
    // The alpha is taken after tinting, so a translucent tint fades the whole pixel. An opaque
    // destination stays opaque: a + (255 - a) = 255.
    const std::uint32_t a = s >> 24, na = 255 - a;
    std::uint32_t out = (a + Div255(na * (d >> 24))) << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t sc = Div255(((s >> shift) & 0xff) * a), dc = (d >> shift) & 0xff;
        out |= (sc + Div255(na * dc)) << shift;
    }
    return out;
}

#if defined(__SSE2__)
// The largest product, 65025, reaches 65280 at most on the way, so it fits an unsigned 16-bit
// lane; the shifts must be logical ones.
inline __m128i Div255x8(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(1));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Two pixels as 16-bit lanes: tinted, then blended as SDL's general blitter does.
inline __m128i BlendTinted2(__m128i s16, __m128i d16, __m128i tint16) {
    s16 = Div255x8(_mm_mullo_epi16(s16, tint16));
    // Each pixel's alpha in its four lanes.
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xff), 0xff);
    const __m128i na = _mm_sub_epi16(_mm_set1_epi16(255), a);
    // Colours times alpha; the alpha lane keeps its alpha.
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    // Alpha is left out of the multiplication because it would otherwise be squared.
    const __m128i premultiplied =
        _mm_or_si128(_mm_andnot_si128(alphaLanes, Div255x8(_mm_mullo_epi16(s16, a))),
                     _mm_and_si128(alphaLanes, s16));
    return _mm_add_epi16(premultiplied, Div255x8(_mm_mullo_epi16(d16, na)));
}

// Two pixels' channels as 16-bit lanes times their multipliers, shifted down.
inline __m128i Mix(__m128i s16, __m128i d16, __m128i mul, __m128i inv) {
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s16, mul), 8),
                         _mm_srli_epi16(_mm_mullo_epi16(d16, inv), 8));
}

// Four pixels.
inline __m128i Blend4(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i a32 = _mm_srli_epi32(s, 24);
    const __m128i transparent = _mm_cmpeq_epi32(a32, zero);
    const __m128i opaque = _mm_cmpeq_epi32(a32, _mm_set1_epi32(255));
    // Each pixel's alpha in its four 16-bit lanes; the alpha lane's multiplier is 255.
    const __m128i a2 = _mm_or_si128(a32, _mm_slli_epi32(a32, 16));
    const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i all255 = _mm_set1_epi16(255);
    const __m128i aLo = _mm_unpacklo_epi32(a2, a2), aHi = _mm_unpackhi_epi32(a2, a2);
    const __m128i mulLo = _mm_or_si128(_mm_and_si128(aLo, colourLanes), alphaLane);
    const __m128i mulHi = _mm_or_si128(_mm_and_si128(aHi, colourLanes), alphaLane);
    const __m128i lo = Mix(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), mulLo,
                           _mm_sub_epi16(all255, aLo));
    const __m128i hi = Mix(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), mulHi,
                           _mm_sub_epi16(all255, aHi));
    const __m128i mixed = _mm_packus_epi16(lo, hi);
    // Wholly transparent or opaque pixels bypass the mixed result, as Blend's early returns do;
    // the shifts would lower their channels.
    const __m128i keep = _mm_or_si128(transparent, opaque);
    return _mm_or_si128(_mm_andnot_si128(keep, mixed),
                        _mm_or_si128(_mm_and_si128(transparent, d), _mm_and_si128(opaque, s)));
}
#endif

}  // namespace

void CopyPixels(const std::uint32_t* from, int fromPitch, std::uint32_t* to, int toPitch, int width,
                int height) {
    // A negative width would turn into a huge size in the memcpy below.
    if (width <= 0) return;
    for (int y = 0; y < height; ++y)
        std::memcpy(Row(to, toPitch, y), Row(from, fromPitch, y),
                    static_cast<std::size_t>(width) * sizeof(std::uint32_t));
}

void BlendPixels(const std::uint32_t* from, int fromPitch, std::uint32_t* to, int toPitch,
                 int width, int height) {
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* s = Row(from, fromPitch, y);
        std::uint32_t* d = Row(to, toPitch, y);
        int x = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128(), ones = _mm_set1_epi32(-1);
        for (; x + 4 <= width; x += 4) {
            const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
            const __m128i a32 = _mm_srli_epi32(sv, 24);
            // Runs of transparent or opaque pixels (most of a picture) skip the arithmetic.
            const int none = _mm_movemask_epi8(_mm_cmpeq_epi32(a32, zero));
            if (none == 0xffff) continue;
            auto* dv = reinterpret_cast<__m128i*>(d + x);
            // With the colour bits forced on, a pixel is all ones only if its alpha is 255.
            const __m128i full =
                _mm_cmpeq_epi32(_mm_or_si128(sv, _mm_set1_epi32(0x00ffffff)), ones);
            if (_mm_movemask_epi8(full) == 0xffff) {
                _mm_storeu_si128(dv, sv);
                continue;
            }
            _mm_storeu_si128(dv, Blend4(sv, _mm_loadu_si128(dv)));
        }
#endif
        // The up to three pixels left over, or the whole row without SSE2.
        for (; x < width; ++x)
            d[x] = Blend(s[x], d[x]);
    }
}

void BlendPixelsTinted(const std::uint32_t* from, int fromPitch, std::uint32_t* to, int toPitch,
                       int width, int height, std::uint32_t tint) {
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* s = Row(from, fromPitch, y);
        std::uint32_t* d = Row(to, toPitch, y);
        int x = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        // The tint widened to 16-bit lanes for two pixels, to match the halves unpacked below.
        const __m128i t = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(tint)), zero);
        const bool white = tint == 0xffffffffu;
        for (; x + 4 <= width; x += 4) {
            const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
            // Transparent pixels leave the destination as it is (d * 255 / 255); opaque ones of
            // an untinted copy replace it.
            const __m128i a32 = _mm_srli_epi32(sv, 24);
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(a32, zero)) == 0xffff) continue;
            auto* dv = reinterpret_cast<__m128i*>(d + x);
            // Only a white tint permits this shortcut: any other changes the colours or alpha of
            // an opaque source.
            if (white && _mm_movemask_epi8(_mm_cmpeq_epi32(a32, _mm_set1_epi32(255))) == 0xffff) {
                _mm_storeu_si128(dv, sv);
                continue;
            }
            const __m128i dd = _mm_loadu_si128(dv);
            const __m128i lo =
                BlendTinted2(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(dd, zero), t);
            const __m128i hi =
                BlendTinted2(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(dd, zero), t);
            _mm_storeu_si128(dv, _mm_packus_epi16(lo, hi));
        }
#endif
        for (; x < width; ++x)
            d[x] = BlendTinted(s[x], d[x], tint);
    }
}

// Replaces the destination, alpha included, with the tinted source; nothing is blended.
void CopyPixelsTinted(const std::uint32_t* from, int fromPitch, std::uint32_t* to, int toPitch,
                      int width, int height, std::uint32_t tint) {
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* s = Row(from, fromPitch, y);
        std::uint32_t* d = Row(to, toPitch, y);
        for (int x = 0; x < width; ++x)
            d[x] = Tinted(s[x], tint);
    }
}

// Writes the value as it is, alpha byte included, and leaves any bytes between the width and the
// pitch alone.
void FillPixels(std::uint32_t* to, int toPitch, int width, int height, std::uint32_t value) {
    if (width <= 0) return;
    for (int y = 0; y < height; ++y)
        std::fill_n(Row(to, toPitch, y), width, value);
}

}  // namespace engine
