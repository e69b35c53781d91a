#pragma once

#include <cstdint>

namespace game {

// Counts one call: true, with `count` back at 0, once it reaches `limit`. An authored count at
// the top of the range would overflow; it already meets any limit.
inline bool CountToLimit(std::int32_t& count, std::int32_t limit) {
    if (count < INT32_MAX) ++count;
    if (count < limit) return false;
    count = 0;
    return true;
}

}  // namespace game
