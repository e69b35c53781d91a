#pragma once

namespace game {

// Menu screens, option buttons, the rating link and the camera projection switch.
void RegisterMenusTypes();

}  // namespace game
