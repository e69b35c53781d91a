#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/scene/ObjectId.h"

namespace engine {

class Font;
class Sprite;

enum class BlendMode : std::uint8_t { Alpha, Additive, Multiply };
// int-sized so scene data can hold it (a label's `alignment`).
enum class TextAlignment : int {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A quad on the screen: four corners in screen pixels (origin bottom left, y up) in the order
// bottom left, top left, top right, bottom right of the picture: a mirrored or rotated picture
// has them wherever its corners went (and a perspective view need not keep it a rectangle).
struct ScreenQuad {
    Vector2 corners[4];
    bool operator==(const ScreenQuad&) const = default;
};

// A sprite shape that clips what is drawn: visible only where the mask sprite is opaque.
struct DrawMask {
    const Sprite* sprite = nullptr;
    ScreenQuad quad;
    bool operator==(const DrawMask&) const = default;
};

// A textured (or solid, when there is no sprite) quad.
struct DrawQuad {
    ScreenQuad quad;
    const Sprite* sprite = nullptr;
    std::string texturePath;  // a raw image's texture when there is no sprite
    Rect uv{0, 0, 1, 1};      // the part of the picture shown
    Color color;
    BlendMode blend = BlendMode::Alpha;
    // Visible only inside the union of these masks (empty: not masked); with `invertMasks`
    // only outside it.
    std::vector<DrawMask> masks;
    bool invertMasks = false;
    bool operator==(const DrawQuad&) const = default;
};

// One styled run of a text: rich-text tags already resolved.
struct TextRun {
    std::string text;  // may hold line breaks
    Color color;
    float size = 0;
    bool operator==(const TextRun&) const = default;
};

// A text laid out by the backend inside its rectangle (it owns the glyphs and their caches).
// The runs are laid out in a box of `size` text units at `scale` pixels per unit, and that box is
// drawn where the rectangle is placed: a point (x, y) of the box, in text units from its bottom
// left corner, lands at quad.corners[0] + unitX * x + unitY * y. So a label scaled, turned or
// mirrored with its object keeps its glyphs laid out as at rest and is only drawn smaller or
// turned, without laying it out or rasterising it again.
struct DrawText {
    ScreenQuad quad;                   // the text's rectangle on the screen
    Vector2 size;                      // the rectangle in text units
    Vector2 unitX{1, 0}, unitY{0, 1};  // one text unit along the rectangle's edges, on the screen
    const Font* font = nullptr;
    std::vector<TextRun> runs;
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wrap = true;
    float scale = 1;  // pixels per text unit the glyphs are rasterised at
    ObjectId object;  // the label's scene object, so a record of the run can name what it shows
    bool operator==(const DrawText&) const = default;
};

struct DrawItem {
    enum class Kind : std::uint8_t { Quad, Text } kind = Kind::Quad;
    DrawQuad quad;
    DrawText text;
    bool operator==(const DrawItem&) const = default;
};

// What one frame shows, back to front. Built in the frame's render step by the draw sources
// (world sprites, then the overlay canvases); a backend only draws it. Comparing two lists
// tells whether a frame needs drawing at all.
struct DrawList {
    Color clearColor{0, 0, 0, 1};
    std::vector<DrawItem> items;
    bool operator==(const DrawList&) const = default;
};

}  // namespace engine
