#pragma once

namespace engine {

struct DrawList;
class World;

// The world layer of the draw list: every visible sprite, masked sprite and particle of the
// active objects, projected through the main camera to screen quads and appended back to front.
//
// Order: sorting layer, then order (a sorting group's for its members, which sort as one unit
// and then among themselves by the same rule), then distance to the camera (farther first:
// along the view axis for an orthographic camera, straight-line for a perspective one), then
// hierarchy order. Each masked sprite carries the enabled masks of its own sorting group.
// Without a main camera nothing is appended; items behind the camera, beyond its far plane or
// wholly off the screen are left out.
void AppendWorldItems(const World& world, DrawList& list);

}  // namespace engine
