#pragma once

namespace game {

// The parental gate.
void RegisterParentalTypes();

}  // namespace game
