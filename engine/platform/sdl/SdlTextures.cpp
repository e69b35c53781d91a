#include "engine/platform/sdl/SdlTextures.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>

#include <SDL.h>
#include <sys/mman.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Color.h"
#include "engine/base/Text.h"
#include "engine/platform/sdl/SdlMasks.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

// In one pass over a 32-bit surface (alpha in its top byte): the smallest rectangle holding every
// pixel whose alpha is not zero, and one pixel around it (`entry.visible`), and unless the
// picture is too tall for them, whether all of it is opaque and the opaque rows of each strip.
void MeasurePixels(const SDL_Surface* surface, SdlTexture& entry) {
    const int w = surface->w, h = surface->h;
    const int strips = (w + SdlTexture::kStrip - 1) / SdlTexture::kStrip;
    const bool rows = h < 65535;
    std::vector<int> runStart;
    if (rows) {
        entry.opaqueRows.assign(static_cast<std::size_t>(strips), {});
        runStart.assign(static_cast<std::size_t>(strips), 0);
        entry.opaque = true;
    }
    // A strip's run of opaque rows ends before row y.
    auto endRun = [&](int k, int y) {
        int& run = runStart[static_cast<std::size_t>(k)];
        SdlTexture::Rows& best = entry.opaqueRows[static_cast<std::size_t>(k)];
        if (y - run > best.bottom - best.top)
            best = {static_cast<std::uint16_t>(run), static_cast<std::uint16_t>(y)};
        run = y + 1;
    };
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        int first = -1, last = -1;
        for (int k = 0; k < strips; ++k) {
            const int begin = k * SdlTexture::kStrip;
            const int end = std::min(w, begin + SdlTexture::kStrip);
            std::uint32_t all = ~0u, any = 0;
            for (int x = begin; x < end; ++x)
                all &= row[x], any |= row[x];
            if (any >> 24) {
                if (first < 0) first = k;
                last = k;
            }
            if (rows && all >> 24 != 0xff) {
                entry.opaque = false;
                endRun(k, y);
            }
        }
        if (first < 0) continue;
        int x = first * SdlTexture::kStrip;
        while (!(row[x] >> 24))
            ++x;
        x0 = std::min(x0, x);
        x = std::min(w, (last + 1) * SdlTexture::kStrip) - 1;
        while (!(row[x] >> 24))
            --x;
        x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = y;
    }
    if (rows)
        for (int k = 0; k < strips; ++k)
            endRun(k, h);
    if (x1 < 0) {
        entry.visible = {0, 0, 0, 0};
        return;
    }
    x0 = std::max(0, x0 - 1), y0 = std::max(0, y0 - 1);
    x1 = std::min(w - 1, x1 + 1), y1 = std::min(h - 1, y1 + 1);
    entry.visible = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

std::atomic<std::int64_t> decodedPixels{0};

// Large pixel images (decoded pictures, pictures at their size on the screen) take memory of
// their own in large pages: fresh memory is paid for page by page when first written, and that,
// not the decoding or the scaling, was most of the time they took. Marked by their userdata.
constexpr std::size_t kLargePage = std::size_t{2} << 20;
const char kOwnMemory = 0;

// Left as it was: every caller writes all of the picture it keeps there.
SDL_Surface* NewPixels(int width, int height) {
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (size >= kLargePage) {
        const std::size_t rounded = (size + kLargePage - 1) / kLargePage * kLargePage;
        if (void* memory = std::aligned_alloc(kLargePage, rounded)) {
            madvise(memory, rounded, MADV_HUGEPAGE);
            if (SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
                    memory, width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888)) {
                surface->userdata = const_cast<char*>(&kOwnMemory);
                return surface;
            }
            std::free(memory);
        }
    }
    return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
}

// SDL_FreeSurface, and the memory of NewPixels' own when its last user lets it go.
void FreePixels(SDL_Surface* surface) {
    if (!surface) return;
    void* own =
        surface->userdata == &kOwnMemory && surface->refcount == 1 ? surface->pixels : nullptr;
    SDL_FreeSurface(surface);
    std::free(own);
}

}  // namespace

SDL_Color ToSdl(const Color& c) {
    auto byte = [](float v) {
        return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Surface* native = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, native ? native : surface);
    if (native) SDL_FreeSurface(native);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

SDL_Texture* TextureOf(SDL_Renderer* renderer, const SdlTexture& picture) {
    if (picture.texture || !picture.pixels) return picture.texture;
    // Only the picture's part of its pixels (a scaled one may sit in a larger image).
    SDL_Surface* view =
        SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels->pixels, picture.width, picture.height,
                                           32, picture.pixels->pitch, SDL_PIXELFORMAT_ARGB8888);
    if (!view) return nullptr;
    picture.texture = SDL_CreateTextureFromSurface(renderer, view);
    SDL_FreeSurface(view);
    if (picture.texture) SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    return picture.texture;
}

void MeasurePicture(const SDL_Surface* surface, SdlTexture& entry) {
    entry.width = surface->w;
    entry.height = surface->h;
    entry.visible = {0, 0, surface->w, surface->h};
    if (surface->format->BytesPerPixel == 4 && surface->format->Amask == 0xff000000u)
        MeasurePixels(surface, entry);
}

std::unique_ptr<SdlTexture> MakePicture(SDL_Renderer* renderer, SDL_Surface* surface,
                                        bool software) {
    auto entry = std::make_unique<SdlTexture>();
    MeasurePicture(surface, *entry);
    return AdoptPicture(renderer, surface, software, std::move(entry));
}

std::unique_ptr<SdlTexture> AdoptPicture(SDL_Renderer* renderer, SDL_Surface* surface,
                                         bool software, std::unique_ptr<SdlTexture> measured) {
    if (software) {
        // Pixels already in the canvas's layout are shared, not copied.
        if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
            ++surface->refcount;
            measured->pixels = surface;
        } else {
            measured->pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        }
        if (!measured->pixels) return nullptr;
    } else {
        measured->texture = MakeTexture(renderer, surface);
        if (!measured->texture) return nullptr;
    }
    return measured;
}

void FreePicture(SdlTexture& picture) {
    if (picture.texture) SDL_DestroyTexture(picture.texture);
    FreePixels(picture.pixels);
    picture.texture = nullptr;
    picture.pixels = nullptr;
}

std::size_t SdlTextures::ScaledKeyHash::operator()(const ScaledKey& k) const {
    std::size_t h = std::hash<const void*>()(k.source);
    for (const int v : {k.region.x, k.region.y, k.region.w, k.region.h, k.width, k.height})
        h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

SdlTextures::SdlTextures(SDL_Renderer* renderer, const AssetStore& assets, bool software)
    : renderer(renderer), assets(assets), software(software) {}

SdlTextures::~SdlTextures() {
    for (const Spare& spare : spares) {
        if (spare.texture) SDL_DestroyTexture(spare.texture);
        FreePixels(spare.pixels);
    }
    for (auto& [key, t] : scaled)
        FreePicture(*t);
    for (auto& [key, t] : derived)
        FreePicture(*t);
    for (auto& [key, t] : pictures)
        if (t) FreePicture(*t);
    for (auto& [key, s] : surfaces)
        FreePixels(s);
}

SDL_Surface* SdlTextures::Decode(const AssetStore& assets, const std::string& assetPath,
                                 std::string& problem) {
    const auto bytes = assets.Read(assetPath);
    if (!bytes) {
        problem = "no such picture to draw";
        return nullptr;
    }
    // Decoded straight into the surface, in the layout the canvas and the textures take.
    SDL_Surface* surface = nullptr;
    std::string error;
    const bool decoded = DecodePngInto(
        bytes->Bytes(), PixelOrder::Bgra,
        [&](int width, int height) {
            surface = NewPixels(width, height);
            return surface
                       ? PictureRows{static_cast<std::uint8_t*>(surface->pixels), surface->pitch}
                       : PictureRows{};
        },
        error);
    if (!decoded) {
        FreePixels(surface);
        problem = Str("cannot be drawn: ", error);
        return nullptr;
    }
    decodedPixels += std::int64_t{surface->w} * surface->h;
    return surface;
}

std::int64_t SdlTextures::DecodedPixels() {
    return decodedPixels;
}

SDL_Surface* SdlTextures::Surface(const std::string& assetPath) {
    if (auto it = surfaces.find(assetPath); it != surfaces.end()) return it->second;
    std::string problem;
    SDL_Surface* surface = Decode(assets, assetPath, problem);
    // Said once however often it is asked for (the store keeps one of each diagnostic).
    if (!surface) assets.ReportUnusable(assetPath, problem);
    surfaces.emplace(assetPath, surface);
    return surface;
}

bool OnScreen(const ScreenQuad& quad, int screenWidth, int screenHeight) {
    float x0 = quad.corners[0].x, x1 = x0, y0 = quad.corners[0].y, y1 = y0;
    for (const Vector2& c : quad.corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return x1 > 0 && y1 > 0 && x0 < static_cast<float>(screenWidth) &&
           y0 < static_cast<float>(screenHeight);
}

void SdlTextures::Prepare(const DrawList& list, int screenWidth, int screenHeight) {
    struct Wanted {
        long pixels;
        std::string path;
        bool drawn;  // drawn as it is (not only through masks): its picture is made too
        SDL_Surface* surface = nullptr;
        std::unique_ptr<SdlTexture> measured;
        std::string problem;
    };
    std::vector<Wanted> wanted;
    auto want = [&](const Sprite* sprite, const std::string& path, bool drawn) {
        if (path.empty() || surfaces.contains(path)) return;
        auto it = std::find_if(wanted.begin(), wanted.end(),
                               [&](const Wanted& w) { return w.path == path; });
        if (it != wanted.end()) {
            it->drawn = it->drawn || drawn;
            return;
        }
        wanted.push_back(
            {sprite ? long{sprite->width} * sprite->height : 0L, path, drawn, nullptr, {}, {}});
    };
    for (const DrawItem& item : list.items) {
        if (item.kind != DrawItem::Kind::Quad ||
            !OnScreen(item.quad.quad, screenWidth, screenHeight))
            continue;
        const Sprite* sprite = item.quad.sprite;
        const bool masked = !item.quad.masks.empty() || item.quad.invertMasks;
        want(sprite, sprite ? sprite->Path() : item.quad.texturePath, !masked);
        for (const DrawMask& mask : item.quad.masks)
            if (mask.sprite) want(mask.sprite, mask.sprite->Path(), false);
    }
    if (wanted.size() >= 2) {  // one picture: decoded where it is drawn
        // The largest first, so that the last to finish is a small one.
        std::stable_sort(wanted.begin(), wanted.end(),
                         [](const Wanted& a, const Wanted& b) { return a.pixels > b.pixels; });
        // The files are read, decoded and measured on worker threads (the store's reads, the
        // decoder and the surfaces touch nothing shared); the textures are made here.
        OnWorkers(wanted.size(), [&](std::size_t i) {
            Wanted& w = wanted[i];
            w.surface = Decode(assets, w.path, w.problem);
            if (w.surface && w.drawn) {
                w.measured = std::make_unique<SdlTexture>();
                MeasurePicture(w.surface, *w.measured);
            }
        });
        for (Wanted& w : wanted) {
            if (!w.surface) assets.ReportUnusable(w.path, w.problem);
            surfaces.emplace(w.path, w.surface);
            if (w.measured && !pictures.contains(w.path))
                pictures.emplace(
                    w.path, AdoptPicture(renderer, w.surface, software, std::move(w.measured)));
        }
    }
    // New pictures (a scene starting, a new round) bring new masked pieces; otherwise those
    // are made as they are drawn, and a frame pays nothing for looking for them.
    if (!wanted.empty()) PrepareMasked(*this, list, screenWidth, screenHeight);
}

void SdlTextures::OnWorkers(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next++) < count;)
            job(i);
    };
    const std::size_t helpers =
        count == 0 ? 0
                   : std::min<std::size_t>({count - 1, kDecodeThreads - 1,
                                            std::max(1u, std::thread::hardware_concurrency()) - 1});
    std::vector<std::thread> pool;
    for (std::size_t t = 0; t < helpers; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& t : pool)
        t.join();
}

const SdlTexture* SdlTextures::Picture(const std::string& assetPath) {
    if (auto it = pictures.find(assetPath); it != pictures.end()) return it->second.get();
    std::unique_ptr<SdlTexture> entry;
    if (SDL_Surface* surface = Surface(assetPath)) entry = MakePicture(renderer, surface, software);
    return pictures.emplace(assetPath, std::move(entry)).first->second.get();
}

const PixelBounds& SdlTextures::OpaqueBounds(const std::string& assetPath) {
    static const PixelBounds kNone;
    const SdlTexture* picture = Picture(assetPath);
    return picture ? picture->visible : kNone;
}

SDL_Texture* SdlTextures::Texture(const std::string& assetPath) {
    const SdlTexture* picture = Picture(assetPath);
    return picture ? TextureOf(renderer, *picture) : nullptr;
}

const SdlTexture* SdlTextures::Derived(const std::string& key) {
    auto it = derived.find(key);
    if (it == derived.end()) return nullptr;
    Touch(*it->second);
    return it->second.get();
}

const SdlTexture* SdlTextures::StoreDerived(const std::string& key, SDL_Surface* surface,
                                            std::unique_ptr<SdlTexture> measured) {
    auto made = measured ? AdoptPicture(renderer, surface, software, std::move(measured))
                         : MakePicture(renderer, surface, software);
    if (!made) return nullptr;
    auto& slot = derived[key];
    if (slot) FreePicture(*slot);
    slot = std::move(made);
    Touch(*slot);
    return slot.get();
}

const SdlTexture* SdlTextures::AtSize(const SdlTexture& source, SdlRegion region, int width,
                                      int height) {
    const ScaledKey key{&source, region, width, height};
    if (auto it = scaled.find(key); it != scaled.end()) {
        Touch(*it->second);
        return it->second.get();
    }
    // The smallest spare the picture fits in, unless it would waste most of it.
    const std::int64_t area = std::int64_t{width} * height;
    auto fit = spares.end();
    for (auto it = spares.begin(); it != spares.end(); ++it)
        if (it->width >= width && it->height >= height &&
            std::int64_t{it->width} * it->height <= 2 * area + 4096 &&
            (fit == spares.end() ||
             std::int64_t{it->width} * it->height < std::int64_t{fit->width} * fit->height))
            fit = it;
    auto entry = std::make_unique<SdlTexture>();
    if (fit != spares.end()) {
        entry->texture = fit->texture;
        entry->pixels = fit->pixels;
        spareArea -= std::int64_t{fit->width} * fit->height;
        spares.erase(fit);
    } else {
        // Rounded up, so that the next size of a growing picture fits too.
        auto up = [](int v) { return (v + 15) / 16 * 16; };
        if (software)
            entry->pixels = NewPixels(up(width), up(height));
        else
            entry->texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_TARGET, up(width), up(height));
    }
    if (!entry->texture && !entry->pixels) return nullptr;
    const SDL_Rect from{region.x, region.y, region.w, region.h}, to{0, 0, width, height};
    if (software) {
        // The software renderer's own scaling of a copy: its blitter, nearest or linear as the
        // textures are.
        SDL_Surface* view =
            SDL_CreateRGBSurfaceWithFormatFrom(source.pixels->pixels, source.width, source.height,
                                               32, source.pixels->pitch, SDL_PIXELFORMAT_ARGB8888);
        const char* quality = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
        const bool linear =
            quality && (SDL_strcmp(quality, "linear") == 0 || SDL_strcmp(quality, "1") == 0 ||
                        SDL_strcmp(quality, "best") == 0 || SDL_strcmp(quality, "2") == 0);
        SDL_Rect target = to;
        if (view) {
            SDL_SetSurfaceBlendMode(view, SDL_BLENDMODE_NONE);
            if (linear)
                SDL_SoftStretchLinear(view, &from, entry->pixels, &target);
            else
                SDL_BlitScaled(view, &from, entry->pixels, &target);
            SDL_FreeSurface(view);
        }
    } else {
        SDL_Texture* target = SDL_GetRenderTarget(renderer);
        if (SDL_SetRenderTarget(renderer, entry->texture) != 0) {
            FreePicture(*entry);
            return nullptr;
        }
        // Every pixel of the scaled picture as it is, alpha included: blending happens when it
        // is drawn.
        SDL_SetTextureBlendMode(source.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(source.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(source.texture, 255);
        SDL_RenderCopy(renderer, source.texture, &from, &to);
        SDL_SetRenderTarget(renderer, target);
        SDL_SetTextureScaleMode(entry->texture, SDL_ScaleModeNearest);
    }
    scaledPixels += area;
    // The picture fills the top left corner of its image.
    entry->width = width;
    entry->height = height;
    entry->visible = {0, 0, width, height};
    entry->opaque = source.opaque;
    auto& slot = scaled[key];
    slot = std::move(entry);
    Touch(*slot);
    return slot.get();
}

void SdlTextures::Sweep() {
    // Spares beyond this many pixels are freed.
    constexpr std::int64_t kSpareArea = 4 << 20;
    for (auto it = scaled.begin(); it != scaled.end();) {
        SdlTexture& t = *it->second;
        if (t.lastUsed == frame) {
            ++it;
            continue;
        }
        // A spare is a render target or pixels: a texture made of pixels goes.
        if (t.pixels && t.texture) {
            SDL_DestroyTexture(t.texture);
            t.texture = nullptr;
        }
        int w = 0, h = 0;
        if (t.pixels)
            w = t.pixels->w, h = t.pixels->h;
        else
            SDL_QueryTexture(t.texture, nullptr, nullptr, &w, &h);
        if (spareArea + std::int64_t{w} * h <= kSpareArea) {
            spares.push_back({t.texture, t.pixels, w, h});
            spareArea += std::int64_t{w} * h;
            t.texture = nullptr;
            t.pixels = nullptr;
        } else {
            FreePicture(t);
        }
        it = scaled.erase(it);
    }
    for (auto it = derived.begin(); it != derived.end();) {
        if (it->second->lastUsed != frame) {
            FreePicture(*it->second);
            it = derived.erase(it);
        } else {
            ++it;
        }
    }
    ++frame;
}

}  // namespace engine
