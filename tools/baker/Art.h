#pragma once

#include <string>

#include "Catalog.h"

namespace tumbalo::baker {

// SVG sources of everything the baker draws itself. Each returns a complete SVG document.

// A flat shape ("circle", "square", "triangle", "rectangle", "diamond", "oval", "heart",
// "pentagon", "hexagon", "star", "zigzag") in `fill` with a darker rim, on a 100×100 view box.
std::string ShapeSvg(const std::string& shape, const std::string& fill);
bool IsKnownShape(const std::string& shape);

// A numeral in the text font, in a colour of its own.
std::string NumeralSvg(int n);

// A ball drawn small (0), big (1) or medium (2) inside the same frame, so the size shows.
std::string SizeSvg(int size);

// One piece of UI art at its own size in pixels.
std::string UiSvg(const UiArt& art, const std::string& emojiSvg);
bool IsKnownUiKind(const std::string& kind);

// An emoji's drawing placed inside a box of another SVG (its root element's content nested in
// an <svg> with the emoji's view box).
std::string NestSvg(const std::string& svg, double x, double y, double w, double h);

// A colour made darker (factor < 1) or lighter (factor > 1), as #RRGGBB.
std::string Shade(const std::string& hex, double factor);

}  // namespace tumbalo::baker
