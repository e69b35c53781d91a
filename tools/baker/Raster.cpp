/*
 * Turns SVG text into PNG bytes, puts a title into a finished PNG, and reads a PNG back into plain
 * pixels. Rendering and decoding stay in memory: cairo hands over or asks for data in pieces, and
 * the stream callbacks append to a byte vector or copy out of one. The title is spliced in as
 * bytes with its own checksum, so the image is not encoded again. Library objects sit in owning
 * pointers, so a throw part way still releases them.
 */
#include "Raster.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <cairo.h>
#include <librsvg/rsvg.h>

namespace tumbalo::baker {

namespace {

struct CairoSurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct GObjectDeleter {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter>;
using ContextPtr = std::unique_ptr<cairo_t, CairoDeleter>;
using HandlePtr = std::unique_ptr<RsvgHandle, GObjectDeleter>;

// Takes over the error: the message is copied before the GError is freed, so the caller must not
// use the pointer afterwards.
std::string TakeError(GError* error) {
    std::string message = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    return message;
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<Bytes*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// The position in a PNG being decoded. It borrows the bytes, which must outlive the read.
struct ReadCursor {
    const Bytes* bytes;
    size_t at;
};

cairo_status_t ReadBytes(void* closure, unsigned char* data, unsigned int length) {
    auto* cur = static_cast<ReadCursor*>(closure);
    // A request that runs past the end fails as a whole, so a truncated PNG becomes an error in
    // DecodePng.
    if (cur->at + length > cur->bytes->size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, cur->bytes->data() + cur->at, length);
    cur->at += length;
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Bytes RenderSvgToPng(const std::string& svg, int width, int height, Fit fit, double margin) {
    GError* error = nullptr;
    HandlePtr handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle) throw std::runtime_error("SVG not readable: " + TakeError(error));

    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    ContextPtr cr(cairo_create(surface.get()));

    RsvgRectangle viewport{0, 0, double(width), double(height)};
    if (fit == Fit::Ink) {
        // Measure what the document draws in a square reference viewport, then map that onto the
        // canvas, so every picture fills its tile the same way whatever its view box.
        const double ref = 1000;
        RsvgRectangle refView{0, 0, ref, ref}, ink{}, logical{};
        if (!rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &refView, &ink, &logical,
                                                &error))
            throw std::runtime_error("SVG not measurable: " + TakeError(error));
        // An empty ink box would put a zero under the divisions below.
        if (ink.width <= 0 || ink.height <= 0) throw std::runtime_error("SVG draws nothing");
        const double room = 1.0 - 2.0 * margin;
        // The tighter side decides, which keeps the proportions. On a 512 by 512 canvas with
        // margin 0.04, room is 0.92, and ink of 500 by 250 gives the smaller of 0.942 and 1.884,
        // so it is drawn about 471 by 236.
        const double scale = std::min(width * room / ink.width, height * room / ink.height);
        // Cairo applies these to the drawing last to first: the ink's centre moves to the origin,
        // is scaled there, then lands on the canvas centre.
        cairo_translate(cr.get(), width / 2.0, height / 2.0);
        cairo_scale(cr.get(), scale, scale);
        cairo_translate(cr.get(), -(ink.x + ink.width / 2.0), -(ink.y + ink.height / 2.0));
        // The document must be drawn in the viewport it was measured in, or the ink box would not
        // match.
        viewport = refView;
    }
    if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error))
        throw std::runtime_error("SVG not drawable: " + TakeError(error));
    cairo_surface_flush(surface.get());

    Bytes png;
    if (cairo_surface_write_to_png_stream(surface.get(), AppendBytes, &png) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("PNG could not be written");
    return png;
}

namespace {

uint32_t Crc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // Zero minus the low bit is either all ones or zero, so the polynomial is mixed in just
        // when the bit shifted out is 1.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutBigEndian32(Bytes& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(v >> shift));
}

}  // namespace

Bytes WithPngTitle(const Bytes& png, const std::string& title) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    constexpr size_t kHeaderEnd = 8 + 8 + 13 + 4;  // signature, then the whole IHDR chunk
    if (png.size() < kHeaderEnd || !std::equal(kSignature, kSignature + 8, png.begin()) ||
        std::memcmp(png.data() + 12, "IHDR", 4) != 0)
        throw std::runtime_error("not a PNG");
    // Keyword, no compression (flag and method 0), no language, no translated keyword, text.
    Bytes chunk = {'i', 'T', 'X', 't', 'T', 'i', 't', 'l', 'e', 0, 0, 0, 0, 0};
    chunk.insert(chunk.end(), title.begin(), title.end());
    Bytes out(png.begin(), png.begin() + kHeaderEnd);
    // The length counts the chunk's data without its 4 type bytes, while the checksum covers both.
    // A title of 3 bytes makes a 17-byte chunk here and a length of 13.
    PutBigEndian32(out, uint32_t(chunk.size() - 4));
    out.insert(out.end(), chunk.begin(), chunk.end());
    PutBigEndian32(out, Crc32(chunk.data(), chunk.size()));
    out.insert(out.end(), png.begin() + kHeaderEnd, png.end());
    return out;
}

Image DecodePng(const Bytes& png) {
    ReadCursor cursor{&png, 0};
    SurfacePtr surface(cairo_image_surface_create_from_png_stream(ReadBytes, &cursor));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("not a PNG");
    Image img;
    img.width = cairo_image_surface_get_width(surface.get());
    img.height = cairo_image_surface_get_height(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const bool hasAlpha = cairo_image_surface_get_format(surface.get()) == CAIRO_FORMAT_ARGB32;
    img.rgba.resize(size_t(img.width) * img.height * 4);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            uint32_t px;
            // Cairo keeps a pixel as one 32-bit word in the machine's byte order, so it is copied
            // whole and split by shifts. Rows lie stride bytes apart, which can be more than width
            // times 4.
            std::memcpy(&px, data + size_t(y) * stride + size_t(x) * 4, 4);
            const uint8_t a = hasAlpha ? uint8_t(px >> 24) : 255;
            auto un = [&](int shift) {
                // Divides the alpha back out of a premultiplied colour: with alpha 128, a stored
                // 64 becomes 64 * 255 / 128 = 127. Alpha 0 leaves no colour to recover and gives
                // 0.
                const int v = (px >> shift) & 0xFF;
                return uint8_t(a ? std::min(255, v * 255 / a) : 0);
            };
            uint8_t* o = &img.rgba[(size_t(y) * img.width + x) * 4];
            o[0] = un(16), o[1] = un(8), o[2] = un(0), o[3] = a;
        }
    return img;
}

}  // namespace tumbalo::baker
