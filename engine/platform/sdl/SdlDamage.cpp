/*
 * Tracks which tiles of a pixel area need drawing again and pairs up two frames' element sequences
 * to find what changed. Reset lays the grid and must come before Add or AddAll, which mark tiles;
 * Regions then reads the marks without clearing them. MatchInOrder shares no state with the grid:
 * its flags tell a caller which old and new elements to pass to Add.
 */
#include "engine/platform/sdl/SdlDamage.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace engine {

PixelRect PixelRect::Intersection(const PixelRect& o) const {
    const int left = std::max(x, o.x), top = std::max(y, o.y);
    const int right = std::min(x + w, o.x + o.w), bottom = std::min(y + h, o.y + o.h);
    // Rectangles that merely touch end up here too, so a result has either positive sides or is
    // all zeros.
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

void SdlDamage::Reset(PixelRect value) {
    area = value;
    // Rounds up so a partial tile at the right or bottom edge counts: 1080 pixels give (1080 + 63)
    // / 64 = 17 rows, the last 56 pixels high.
    columns = area.Empty() ? 0 : (area.w + kTile - 1) / kTile;
    rows = area.Empty() ? 0 : (area.h + kTile - 1) / kTile;
    tiles.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0);
    marked = 0;
}

void SdlDamage::AddAll() {
    std::fill(tiles.begin(), tiles.end(), std::uint8_t{1});
    marked = columns * rows;
}

void SdlDamage::Add(const PixelRect& changed) {
    // Clipping first keeps the tile indices below inside the grid.
    const PixelRect r = changed.Intersection(area);
    if (r.Empty()) return;
    // The last pixel is x + w - 1, so a change at 0 that is 64 wide stays in column 0.
    const int c0 = (r.x - area.x) / kTile, c1 = (r.x + r.w - 1 - area.x) / kTile;
    const int r0 = (r.y - area.y) / kTile, r1 = (r.y + r.h - 1 - area.y) / kTile;
    for (int row = r0; row <= r1; ++row)
        for (int column = c0; column <= c1; ++column) {
            std::uint8_t& tile = tiles[static_cast<std::size_t>(row * columns + column)];
            // Counts a tile on its first marking, so overlapping changes don't inflate the total.
            marked += tile == 0;
            tile = 1;
        }
}

std::vector<SdlDamage::Region> SdlDamage::Regions(
    const std::function<std::uint32_t(const PixelRect&)>& keyOf) const {
    std::vector<Region> done;
    if (!Any()) return done;
    auto tileRect = [&](int row, int column) {
        return PixelRect{area.x + column * kTile, area.y + row * kTile, kTile, kTile}.Intersection(
            area);
    };
    // Rectangles still growing downwards, one per run of the row above.
    std::vector<Region> open, next;
    std::vector<std::uint32_t> keys(static_cast<std::size_t>(columns));
    // The extra pass at row == rows finds no runs, which moves the rectangles still open into
    // `done`.
    for (int row = 0; row <= rows; ++row) {
        next.clear();
        for (int column = 0; row < rows && column < columns; ++column)
            if (tiles[static_cast<std::size_t>(row * columns + column)])
                keys[static_cast<std::size_t>(column)] = keyOf(tileRect(row, column));
        for (int column = 0; row < rows && column < columns;) {
            const auto at = [&](int c) { return static_cast<std::size_t>(row * columns + c); };
            if (!tiles[at(column)]) {
                ++column;
                continue;
            }
            const int first = column;
            const std::uint32_t key = keys[static_cast<std::size_t>(column)];
            while (column < columns && tiles[at(column)] &&
                   keys[static_cast<std::size_t>(column)] == key)
                ++column;
            const PixelRect run{area.x + first * kTile, area.y + row * kTile,
                                (column - first) * kTile, kTile};
            // Open rectangles all end at the row above, so equal x, width and key are enough to
            // extend one.
            const auto above = std::find_if(open.begin(), open.end(), [&](const Region& o) {
                return o.rect.x == run.x && o.rect.w == run.w && o.key == key;
            });
            if (above != open.end()) {
                next.push_back({{run.x, above->rect.y, run.w, above->rect.h + kTile}, key});
                open.erase(above);
            } else {
                next.push_back({run, key});
            }
        }
        // These found no matching run in this row. They were grown in whole tiles, so they are cut
        // back to the area here.
        for (const Region& o : open)
            done.push_back({o.rect.Intersection(area), o.key});
        open.swap(next);
    }
    // Rectangles were finished in order of their bottom edge, not their top.
    std::sort(done.begin(), done.end(), [](const Region& a, const Region& b) {
        return a.rect.y != b.rect.y ? a.rect.y < b.rect.y : a.rect.x < b.rect.x;
    });
    return done;
}

void MatchInOrder(const std::vector<std::size_t>& oldHashes,
                  const std::vector<std::size_t>& newHashes,
                  const std::function<bool(std::size_t, std::size_t)>& same,
                  std::vector<bool>& oldUnmatched, std::vector<bool>& newUnmatched) {
    constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    const std::size_t n = oldHashes.size(), m = newHashes.size();
    oldUnmatched.assign(n, true);
    newUnmatched.assign(m, true);
    // Where each hash occurs, made on the first mismatch (most frames have none).
    using Positions = std::unordered_map<std::size_t, std::vector<std::size_t>>;
    Positions oldAt, newAt;
    bool indexed = false;
    auto index = [](const std::vector<std::size_t>& hashes, Positions& at) {
        for (std::size_t k = 0; k < hashes.size(); ++k)
            at[hashes[k]].push_back(k);
    };
    // The first position from `from` on whose element `matches`.
    auto next = [&](const Positions& at, std::size_t hash, std::size_t from, auto matches) {
        const auto it = at.find(hash);
        if (it == at.end()) return kNone;
        // Positions were indexed in ascending order, which this binary search needs.
        for (auto k = std::lower_bound(it->second.begin(), it->second.end(), from);
             k != it->second.end(); ++k)
            if (matches(*k)) return *k;
        return kNone;
    };

    std::size_t i = 0, j = 0;
    while (i < n && j < m) {
        if (oldHashes[i] == newHashes[j] && same(i, j)) {
            oldUnmatched[i++] = false;
            newUnmatched[j++] = false;
            continue;
        }
        if (!indexed) {
            index(oldHashes, oldAt);
            index(newHashes, newAt);
            indexed = true;
        }
        // Looks ahead for the nearest partner of each current element. For old A B C and new B C,
        // a is 1 and b is none, so A is skipped and stays flagged. A found position lies past the
        // current one, as the current pair just failed, so the loop always advances.
        const std::size_t a =
            next(oldAt, newHashes[j], i, [&](std::size_t k) { return same(k, j); });
        const std::size_t b =
            next(newAt, oldHashes[i], j, [&](std::size_t k) { return same(i, k); });
        if (a == kNone && b == kNone) {  // changed in place
            ++i;
            // The shorter skip wins, and a tie skips old elements: A B against B A pairs B and
            // leaves both A's flagged.
            ++j;
        } else if (b == kNone || (a != kNone && a - i <= b - j)) {
            i = a;  // old elements before `a` are gone
        } else {
            j = b;  // new elements before `b` were added
        }
    }
}

}  // namespace engine
