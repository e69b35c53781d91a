#include "Jigsaw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tumbalo::baker {

namespace {

struct Point {
    double x, y;
};

struct Cubic {
    Point c1, c2, to;
};

struct Edge {
    Point from;
    std::vector<Cubic> segments;

    Edge Reversed() const {
        Edge r;
        r.from = segments.empty() ? from : segments.back().to;
        for (size_t i = segments.size(); i-- > 0;) {
            const Point start = i == 0 ? from : segments[i - 1].to;
            r.segments.push_back({segments[i].c2, segments[i].c1, start});
        }
        return r;
    }
};

// The tab on a unit edge from (0,0) to (1,0), bulging towards +v: a narrow neck, then a knob.
const Cubic kTab[] = {
    {{0.25, 0.00}, {0.52, 0.02}, {0.43, 0.08}},
    {{0.34, 0.14}, {0.33, 0.26}, {0.50, 0.26}},
    {{0.67, 0.26}, {0.66, 0.14}, {0.57, 0.08}},
    {{0.48, 0.02}, {0.75, 0.00}, {1.00, 0.00}},
};
constexpr double kTabHeight = 0.27;

Edge TabEdge(Point a, Point b, int side) {
    const Point d{b.x - a.x, b.y - a.y}, n{-d.y * side, d.x * side};
    auto map = [&](Point p) {
        return Point{a.x + p.x * d.x + p.y * n.x, a.y + p.x * d.y + p.y * n.y};
    };
    Edge e{a, {}};
    for (const Cubic& c : kTab)
        e.segments.push_back({map(c.c1), map(c.c2), map(c.to)});
    return e;
}

Edge Straight(Point a, Point b) {
    return Edge{a, {{a, b, b}}};
}

// Which way each inner edge's tab points: a fixed, mixed pattern, the same on every bake.
int Side(int a, int b, int orientation) {
    uint32_t h =
        uint32_t(a) * 73856093u ^ uint32_t(b) * 19349663u ^ uint32_t(orientation) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h & 1) ? 1 : -1;
}

std::string Fmt(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}

}  // namespace

std::vector<JigsawPiece> CutJigsaw(const JigsawLayout& L) {
    const double cw = double(L.width) / L.cols, ch = double(L.height) / L.rows;
    // Corners on whole pixels: edges traced both ways then rasterise to complementary coverage.
    auto corner = [&](int c, int r) { return Point{std::round(c * cw), std::round(r * ch)}; };
    // Inner edges: horizontal ones below row r, vertical ones right of column c, traced
    // left to right and top to bottom.
    auto horizontal = [&](int r, int c) {
        return TabEdge(corner(c, r + 1), corner(c + 1, r + 1), Side(r, c, 0));
    };
    auto vertical = [&](int r, int c) {
        return TabEdge(corner(c + 1, r), corner(c + 1, r + 1), Side(r, c, 1));
    };

    std::vector<JigsawPiece> pieces;
    const double pad = kTabHeight * std::max(cw, ch) + 2;
    for (int r = 0; r < L.rows; ++r)
        for (int c = 0; c < L.cols; ++c) {
            const Point tl = corner(c, r), tr = corner(c + 1, r), br = corner(c + 1, r + 1),
                        bl = corner(c, r + 1);
            const Edge edges[4] = {
                r == 0 ? Straight(tl, tr) : horizontal(r - 1, c),
                c == L.cols - 1 ? Straight(tr, br) : vertical(r, c),
                r == L.rows - 1 ? Straight(br, bl) : horizontal(r, c).Reversed(),
                c == 0 ? Straight(bl, tl) : vertical(r, c - 1).Reversed(),
            };
            JigsawPiece p;
            p.col = c, p.row = r;
            p.x = std::max(0, int(std::floor(tl.x - pad)));
            p.y = std::max(0, int(std::floor(tl.y - pad)));
            p.width = std::min(L.width, int(std::ceil(br.x + pad))) - p.x;
            p.height = std::min(L.height, int(std::ceil(br.y + pad))) - p.y;
            // Appended, not "M" + ...: g++ 12 at -O3 warns falsely on a literal plus a temporary
            // string.
            std::string d = "M";
            d += Fmt(tl.x) + " " + Fmt(tl.y);
            for (const Edge& e : edges)
                for (const Cubic& s : e.segments)
                    d += " C" + Fmt(s.c1.x) + " " + Fmt(s.c1.y) + " " + Fmt(s.c2.x) + " " +
                         Fmt(s.c2.y) + " " + Fmt(s.to.x) + " " + Fmt(s.to.y);
            p.path = d + " Z";
            pieces.push_back(std::move(p));
        }
    return pieces;
}

namespace {

std::string Open(const JigsawPiece& p) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(p.width) +
           "\" height=\"" + std::to_string(p.height) + "\" viewBox=\"" + std::to_string(p.x) + " " +
           std::to_string(p.y) + " " + std::to_string(p.width) + " " + std::to_string(p.height) +
           "\">";
}

}  // namespace

std::string PieceMaskSvg(const JigsawPiece& p) {
    return Open(p) + "<path d=\"" + p.path + "\" fill=\"#FFFFFF\"/></svg>";
}

std::string PieceBorderSvg(const JigsawPiece& p) {
    return Open(p) + "<path d=\"" + p.path +
           "\" fill=\"none\" stroke=\"#1B2A5C\" stroke-width=\"4\" "
           "stroke-linejoin=\"round\"/></svg>";
}

}  // namespace tumbalo::baker
