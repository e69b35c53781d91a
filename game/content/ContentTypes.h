#pragma once

namespace game {
// Registers the content record types (data assets) for scene and content data.
void RegisterContentTypes();
}  // namespace game
