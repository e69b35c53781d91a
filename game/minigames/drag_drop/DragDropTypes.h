#pragma once

namespace game {

// Registers the drag-and-drop counting game's components for scene data.
void RegisterDragDropTypes();

}  // namespace game
