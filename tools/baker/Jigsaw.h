#pragma once

#include <string>
#include <vector>

namespace tumbalo::baker {

// A picture of width×height pixels cut into cols×rows pieces.
struct JigsawLayout {
    std::string name;  // "square" or "wide"
    int width = 0, height = 0, cols = 0, rows = 0;
};

struct JigsawPiece {
    int col = 0, row = 0;
    int x = 0, y = 0, width = 0, height = 0;  // the piece's box in picture pixels, tabs included
    std::string path;                         // its outline, SVG path data in picture pixels
};

// Cuts the picture. Neighbouring pieces share each edge's curve (one traces it backwards), so
// the pieces cover the picture exactly, without gaps or overlaps.
std::vector<JigsawPiece> CutJigsaw(const JigsawLayout& layout);

// The piece's mask (white where the piece is) and its outline, on the piece's own box.
std::string PieceMaskSvg(const JigsawPiece& piece);
std::string PieceBorderSvg(const JigsawPiece& piece);

}  // namespace tumbalo::baker
