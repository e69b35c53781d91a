/*
 * Walks a draw list in order, so later items land over earlier ones, and turns each item into SDL
 * render calls. Text, masked quads and plain pictures each come down to four corners and a source
 * region, which DrawPiece draws as a copy or as two triangles; a quad without a picture goes
 * straight to triangles. World corners are y-up while SDL counts y down, so y is flipped against
 * the screen height at the point where SDL gets it. Textures and text blocks come from caches that
 * are swept once the whole list is drawn.
 */
#include "engine/platform/sdl/SdlPlainDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <SDL.h>

#include "engine/assets/Sprite.h"
#include "engine/platform/sdl/SdlMasks.h"
#include "engine/platform/sdl/SdlQuads.h"
#include "engine/render/TextPlacement.h"

namespace engine {
namespace {

// Draws a texture region onto a quad, as a copy where the quad is a rectangle (ShapeOf).
void DrawPiece(SDL_Renderer* renderer, SDL_Texture* texture, const Vector2 c[4], SDL_FRect source,
               SDL_Color color, float screenHeight) {
    // ShapeOf gives nothing when the bottom or left edge is shorter than a thousandth of a pixel,
    // so such a piece is skipped.
    const std::optional<QuadShape> shape = ShapeOf(c);
    if (!shape) return;
    if (shape->rectangle) {
        // The tint is state kept on the texture, which other items may share. It is put back to
        // white after the copy so that it cannot leak into a later one.
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
        const SDL_Rect src = SourcePixels(source.x, source.y, source.w, source.h);
        if (shape->Upright()) {
            // SDL places a rectangle by its top left corner, which is c[1]. On a screen 600 high,
            // a corner at y 500 gives a target starting at y 100.
            const SDL_FRect target{c[1].x, screenHeight - c[1].y, shape->width, shape->height};
            SDL_RenderCopyF(renderer, texture, &src, &target);
        } else {
            // With no pivot given, SDL turns the target about its own centre. The unturned
            // rectangle is therefore laid around the quad's centre, the middle of the diagonal
            // from c[0] to c[2].
            const Vector2 centre = (c[0] + c[2]) * 0.5f;
            const SDL_FRect target{centre.x - shape->width * 0.5f,
                                   screenHeight - centre.y - shape->height * 0.5f, shape->width,
                                   shape->height};
            SDL_RenderCopyExF(renderer, texture, &src, &target, shape->angle, nullptr,
                              shape->mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        }
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        return;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    float tu[4], tv[4];
    // Here the tint travels in the vertex colours, so the texture's own tint is left alone.
    InsetTexCoords(source.x, source.y, source.w, source.h, static_cast<float>(w),
                   static_cast<float>(h), tu, tv);
    SDL_Vertex vertices[4];
    for (int k = 0; k < 4; ++k) {
        vertices[k].position = {c[k].x, screenHeight - c[k].y};
        vertices[k].color = color;
        vertices[k].tex_coord = {tu[k], tv[k]};
    }
    // The two triangles share the diagonal from corner 0 to corner 2.
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, vertices, 4, kIndices, 6);
}

}  // namespace

SdlPlainDrawer::SdlPlainDrawer(SDL_Renderer* renderer, const AssetStore& assets, int screenWidth,
                               int screenHeight)
    : renderer(renderer),
      width(screenWidth),
      height(screenHeight),
      textures(renderer, assets),
      text(renderer, assets) {}

void SdlPlainDrawer::Draw(const DrawList& list) {
    // Black bars around the letterboxed screen, the clear colour on the screen itself.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    // SDL_RenderClear fills the whole target, past the logical screen too. The clear colour
    // therefore needs its own fill, limited to the screen rectangle.
    SDL_RenderClear(renderer);
    const SDL_Color clear = ToSdl(list.clearColor);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, 255);
    // The fill must overwrite, whatever draw blend mode the last frame's untextured quads left on
    // the renderer.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    const SDL_Rect screen{0, 0, width, height};
    SDL_RenderFillRect(renderer, &screen);
    for (const DrawItem& item : list.items) {
        if (item.kind == DrawItem::Kind::Text)
            DrawTextItem(item.text);
        else if (!item.quad.masks.empty() || item.quad.invertMasks)
            DrawMasked(item.quad);
        else
            DrawQuad(item.quad);
    }
    // Sweeping waits until the last item is drawn because the items use cached blocks by
    // reference. A text missing from this list loses its block here and is rasterised again when
    // it returns.
    textures.Sweep();
    text.Sweep();
}

// The sprite wins over the texture path when both are set; with neither, the quad is a plain block
// of its colour.
void SdlPlainDrawer::DrawQuad(const engine::DrawQuad& quad) {
    const bool textured = quad.sprite || !quad.texturePath.empty();
    SDL_Texture* texture = quad.sprite ? textures.Texture(quad.sprite->Path())
                           : textured  ? textures.Texture(quad.texturePath)
                                       : nullptr;
    // A picture that was asked for but has no texture draws nothing, instead of falling through to
    // a solid block.
    if (textured && !texture) return;
    const SDL_Color color = ToSdl(quad.color);
    if (!texture) {
        // Without a texture, SDL blends by the renderer's draw mode; textured quads below use the
        // mode set on the texture.
        SDL_SetRenderDrawBlendMode(renderer, ToSdl(quad.blend));
        SDL_Vertex vertices[4];
        for (int k = 0; k < 4; ++k) {
            vertices[k].position = {quad.quad.corners[k].x,
                                    static_cast<float>(height) - quad.quad.corners[k].y};
            vertices[k].color = color;
            vertices[k].tex_coord = {0, 0};
        }
        static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer, nullptr, vertices, 4, kIndices, 6);
        return;
    }
    SDL_SetTextureBlendMode(texture, ToSdl(quad.blend));
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // Only sprites have their opaque part looked up. A picture given by path counts as visible all
    // over, so its pieces are not trimmed.
    const PixelBounds opaque =
        quad.sprite ? textures.OpaqueBounds(quad.sprite->Path()) : PixelBounds{0, 0, tw, th};
    ForEachPicturePiece(
        quad, static_cast<float>(tw), static_cast<float>(th), opaque,
        [&](const Vector2 corners[4], float x, float y, float w, float h) {
            DrawPiece(renderer, texture, corners, {x, y, w, h}, color, static_cast<float>(height));
        });
}

void SdlPlainDrawer::DrawMasked(const engine::DrawQuad& quad) {
    const SdlTexture* masked = MaskedPicture(textures, quad);
    if (!masked) return;
    // Only what the masks let through is drawn: a piece is a small part of its picture.
    const PixelBounds& opaque = masked->visible;
    // An empty visible part means that the masks hide the whole picture.
    if (opaque.w <= 0 || opaque.h <= 0) return;
    SDL_SetTextureBlendMode(masked->texture, ToSdl(quad.blend));
    Vector2 corners[4];
    // The corners are moved in to match the trimmed source, so the visible part stays where it
    // would lie in the full picture.
    VisibleCorners(quad.quad, opaque, masked->width, masked->height, corners);
    const SDL_FRect source{static_cast<float>(opaque.x), static_cast<float>(opaque.y),
                           static_cast<float>(opaque.w), static_cast<float>(opaque.h)};
    DrawPiece(renderer, masked->texture, corners, source, ToSdl(quad.color),
              static_cast<float>(height));
}

void SdlPlainDrawer::DrawTextItem(const DrawText& item) {
    // The block belongs to the text cache and stays valid until the sweep at the end of Draw. It
    // has no texture when there is nothing to show or the block is too large.
    const SdlTexture& block = text.Render(item, TextWrapWidth(item));
    if (!block.texture) return;
    const float w = static_cast<float>(block.width), h = static_cast<float>(block.height);
    const ScreenQuad placed = PlaceTextBlock(item, w, h);
    // The tint is white because each run's colour is already in the block's pixels.
    DrawPiece(renderer, block.texture, placed.corners, {0, 0, w, h}, SDL_Color{255, 255, 255, 255},
              static_cast<float>(height));
}

}  // namespace engine
