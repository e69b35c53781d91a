#pragma once

namespace engine {

// How an animation repeats: from the start again, back and forth, or onwards from where the
// last loop ended.
enum class LoopType { Restart, Yoyo, Incremental };

}  // namespace engine
