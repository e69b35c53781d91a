#include "engine/assets/PngPlain.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

#include <libdeflate.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

#if defined(__SSE2__)
namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t Big32(const unsigned char* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 |
           std::uint32_t{p[3]};
}

// Chunks that leave the pixels as they are (the baker writes bKGD and iTXt).
bool LeavesPixels(std::string_view type) {
    for (std::string_view kept : {"bKGD", "iTXt", "tEXt", "zTXt", "tIME", "pHYs", "sRGB"})
        if (type == kept) return true;
    return false;
}

// One inflater per thread, kept for the next picture.
struct Inflater {
    libdeflate_decompressor* state = libdeflate_alloc_decompressor();
    ~Inflater() {
        if (state) libdeflate_free_decompressor(state);
    }
};

std::int32_t Load32(const unsigned char* p) {
    std::int32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// A pixel's four bytes as 16-bit lanes, and back.
__m128i Widen(std::int32_t bytes) {
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(bytes), _mm_setzero_si128());
}
std::int32_t Narrow(__m128i lanes) {
    return _mm_cvtsi128_si32(_mm_packus_epi16(lanes, lanes));
}

__m128i Abs16(__m128i v) {
    return _mm_max_epi16(v, _mm_sub_epi16(_mm_setzero_si128(), v));
}

// The predictor of filter 4: of left, up and up-left, the one nearest left + up - up-left (ties
// to left, then up).
__m128i Paeth(__m128i a, __m128i b, __m128i c) {
    const __m128i pa = Abs16(_mm_sub_epi16(b, c)), pb = Abs16(_mm_sub_epi16(a, c));
    const __m128i pc = Abs16(_mm_add_epi16(_mm_sub_epi16(b, c), _mm_sub_epi16(a, c)));
    const __m128i notA = _mm_or_si128(_mm_cmpgt_epi16(pa, pb), _mm_cmpgt_epi16(pa, pc));
    const __m128i notB = _mm_cmpgt_epi16(pb, pc);
    const __m128i bOrC = _mm_or_si128(_mm_andnot_si128(notB, b), _mm_and_si128(notB, c));
    return _mm_or_si128(_mm_andnot_si128(notA, a), _mm_and_si128(notA, bOrC));
}

// One row unfiltered into `out` (four bytes a pixel, in `order`), from its filtered bytes
// (`Bpp` a pixel, R G B [A]) and the row above as it came out (nothing for the first row).
// The filters work on each channel apart, so they run on the channels already reordered.
// False for an unknown filter.
template <int Bpp>
bool UnfilterRow(int filter, const unsigned char* in, int width, const unsigned char* up,
                 unsigned char* out, PixelOrder order) {
    const bool swap = order == PixelOrder::Bgra;
    constexpr bool alpha = Bpp == 4;
    auto reorder = [&](__m128i lanes) {
        if (swap) lanes = _mm_shufflelo_epi16(lanes, _MM_SHUFFLE(3, 0, 1, 2));
        return lanes;
    };
    const __m128i opaque = _mm_set_epi16(0, 0, 0, 0, 255, 0, 0, 0);
    const __m128i colours = _mm_set_epi16(0, 0, 0, 0, 0, -1, -1, -1);
    const __m128i bytes = _mm_set1_epi16(0xff);
    auto finish = [&](__m128i lanes) {
        lanes = _mm_and_si128(lanes, bytes);
        return alpha ? lanes : _mm_or_si128(_mm_and_si128(lanes, colours), opaque);
    };
    if (filter > 4) return false;
    // No filter, or Up: four pixels at a time.
    int x = 0;
    if (alpha && (filter == 0 || (filter == 2 && up))) {
        const __m128i low = _mm_set1_epi32(0xff), high = _mm_set1_epi32(0xff0000);
        for (; x + 4 <= width; x += 4) {
            __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x * 4));
            if (swap)
                v = _mm_or_si128(_mm_andnot_si128(_mm_or_si128(low, high), v),
                                 _mm_or_si128(_mm_and_si128(_mm_srli_epi32(v, 16), low),
                                              _mm_and_si128(_mm_slli_epi32(v, 16), high)));
            if (filter == 2)
                v = _mm_add_epi8(v, _mm_loadu_si128(reinterpret_cast<const __m128i*>(up + x * 4)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x * 4), v);
        }
    }
    __m128i a = x > 0 ? Widen(Load32(out + (x - 1) * 4)) : _mm_setzero_si128();
    __m128i c = x > 0 && up ? Widen(Load32(up + (x - 1) * 4)) : _mm_setzero_si128();
    for (; x < width; ++x) {
        std::int32_t raw = 0;
        std::memcpy(&raw, in + x * Bpp, Bpp);
        const __m128i f = reorder(Widen(raw));
        const __m128i b = up ? Widen(Load32(up + x * 4)) : _mm_setzero_si128();
        __m128i v = f;
        switch (filter) {
            case 1:
                v = _mm_add_epi16(f, a);
                break;
            case 2:
                v = _mm_add_epi16(f, b);
                break;
            case 3:
                v = _mm_add_epi16(f, _mm_srli_epi16(_mm_add_epi16(a, b), 1));
                break;
            case 4:
                v = _mm_add_epi16(f, Paeth(a, b, c));
                break;
            default:
                break;
        }
        v = finish(v);
        const std::int32_t pixel = Narrow(v);
        std::memcpy(out + x * 4, &pixel, sizeof pixel);
        a = v;
        c = b;
    }
    return true;
}

}  // namespace

bool DecodePlainPng(std::span<const unsigned char> bytes, PixelOrder order,
                    const PictureMemory& memory) {
    if (bytes.size() < sizeof kSignature || std::memcmp(bytes.data(), kSignature, 8) != 0)
        return false;
    int width = 0, height = 0, bpp = 0;
    std::vector<std::span<const unsigned char>> parts;
    bool partsEnded = false, ended = false;
    for (std::size_t at = sizeof kSignature; !ended && bytes.size() - at >= 12;) {
        const unsigned char* chunk = bytes.data() + at;
        const std::uint32_t length = Big32(chunk);
        if (length > bytes.size() - at - 12) return false;
        const unsigned char* data = chunk + 8;
        if (libdeflate_crc32(0, chunk + 4, length + 4) != Big32(data + length)) return false;
        const std::string_view type(reinterpret_cast<const char*>(chunk + 4), 4);
        at += 12 + std::size_t{length};
        if (bpp == 0) {
            if (type != "IHDR" || length != 13) return false;
            const std::uint32_t w = Big32(data), h = Big32(data + 4);
            if (w == 0 || h == 0 || w > kLargestPicture || h > kLargestPicture) return false;
            // 8 bits, RGB or RGBA, the one compression and filter method, not interlaced.
            if (data[8] != 8 || (data[9] != 2 && data[9] != 6) || data[10] != 0 || data[11] != 0 ||
                data[12] != 0)
                return false;
            width = static_cast<int>(w), height = static_cast<int>(h);
            bpp = data[9] == 6 ? 4 : 3;
        } else if (type == "IDAT") {
            if (partsEnded) return false;
            parts.emplace_back(data, length);
        } else {
            partsEnded = !parts.empty();
            if (type == "IEND")
                ended = true;
            else if (!LeavesPixels(type))
                return false;
        }
    }
    if (!ended || parts.empty()) return false;

    std::vector<unsigned char> joined;
    std::span<const unsigned char> compressed = parts.front();
    if (parts.size() > 1) {
        for (const auto& part : parts)
            joined.insert(joined.end(), part.begin(), part.end());
        compressed = joined;
    }
    // Each row: its filter byte, then its pixels; four spare bytes so that the last pixel of an
    // RGB row may be read as four.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(bpp);
    const std::size_t size = (rowBytes + 1) * static_cast<std::size_t>(height);
    std::unique_ptr<unsigned char[]> filtered(new (std::nothrow) unsigned char[size + 4]);
    thread_local Inflater inflater;
    if (!filtered || !inflater.state) return false;
    std::size_t inflated = 0;
    if (libdeflate_zlib_decompress(inflater.state, compressed.data(), compressed.size(),
                                   filtered.get(), size, &inflated) != LIBDEFLATE_SUCCESS ||
        inflated != size)
        return false;
    for (int y = 0; y < height; ++y)
        if (filtered[static_cast<std::size_t>(y) * (rowBytes + 1)] > 4) return false;

    const PictureRows rows = memory(width, height);
    if (!rows.first || rows.stride < std::ptrdiff_t{width} * 4) return false;
    for (int y = 0; y < height; ++y) {
        const unsigned char* in = filtered.get() + static_cast<std::size_t>(y) * (rowBytes + 1);
        unsigned char* out = rows.first + y * rows.stride;
        const unsigned char* up = y > 0 ? out - rows.stride : nullptr;
        if (bpp == 4)
            UnfilterRow<4>(in[0], in + 1, width, up, out, order);
        else
            UnfilterRow<3>(in[0], in + 1, width, up, out, order);
    }
    return true;
}

#else

// Without the vector unit every picture takes the general decoder.
bool DecodePlainPng(std::span<const unsigned char>, PixelOrder, const PictureMemory&) {
    return false;
}

#endif

}  // namespace engine
