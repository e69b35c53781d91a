#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// A rectangle of canvas pixels: x right, y down, from the top left corner.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;

    bool Empty() const { return w <= 0 || h <= 0; }
    std::int64_t Area() const { return Empty() ? 0 : std::int64_t{w} * h; }
    bool Contains(const PixelRect& o) const {
        return o.x >= x && o.y >= y && o.x + o.w <= x + w && o.y + o.h <= y + h;
    }
    bool Overlaps(const PixelRect& o) const {
        return !Empty() && !o.Empty() && o.x < x + w && x < o.x + o.w && o.y < y + h &&
               y < o.y + o.h;
    }
    PixelRect Intersection(const PixelRect& o) const;
    bool operator==(const PixelRect&) const = default;
};

// The parts of the canvas that must be drawn again, kept as a grid of tiles over an area: a
// change marks the tiles it touches, and the marked tiles come back as few rectangles (runs of a
// row, merged with the same runs of the rows below). Tiles trade a few extra pixels for far
// fewer draw calls than exact rectangles would take.
class SdlDamage {
public:
    static constexpr int kTile = 64;

    // A rectangle of marked tiles that share a key.
    struct Region {
        PixelRect rect;
        std::uint32_t key = 0;
    };

    // Clears the grid over `area` (the screen's part of the canvas).
    void Reset(PixelRect area);
    void Add(const PixelRect& changed);
    void AddAll();
    bool Any() const { return marked > 0; }
    // The marked tiles as rectangles inside the area, top to bottom, each made of tiles for
    // which `keyOf(tile)` gives the same key.
    std::vector<Region> Regions(const std::function<std::uint32_t(const PixelRect&)>& keyOf) const;

private:
    PixelRect area;
    int columns = 0, rows = 0;
    std::vector<std::uint8_t> tiles;
    int marked = 0;
};

// Matches two sequences in order, element for element, the way a frame's drawing is matched with
// the last one: equal elements (same hash, then `same(old, new)`) are paired without crossing,
// and whatever stays unpaired is flagged. Items changed in place, inserted, removed or moved
// cost only themselves; the pairing need not be the largest possible.
void MatchInOrder(const std::vector<std::size_t>& oldHashes,
                  const std::vector<std::size_t>& newHashes,
                  const std::function<bool(std::size_t, std::size_t)>& same,
                  std::vector<bool>& oldUnmatched, std::vector<bool>& newUnmatched);

}  // namespace engine
