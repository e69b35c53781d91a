/*
 * Overlap and containment tests for circles and polygons in the plane. SetCircle or SetPolygon
 * fixes the kind and the bounds; Overlaps then rejects by bounds before choosing the exact test
 * for the pair of kinds. Polygon tests rest on the sign of a cross product, circle tests on
 * squared distances, which avoids square roots.
 */
#include "engine/physics/Shape2D.h"

#include <algorithm>
#include <cstddef>

namespace engine {
namespace {

// Twice the signed area of triangle o, a, b, and zero when they are collinear. For (0,0), (1,0),
// (0,1) it is 1; swapping a and b gives -1.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Only a bounding box check, so it is valid just for a p already known to be collinear with a and
// b.
bool OnSegment(Vector2 p, Vector2 a, Vector2 b) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

int Sign(float v) {
    return (v > 0.0f) - (v < 0.0f);
}

// Closed segments, touching ends and collinear overlaps included.
bool SegmentsIntersect(Vector2 p1, Vector2 p2, Vector2 q1, Vector2 q2) {
    const int d1 = Sign(Cross(q1, q2, p1));
    const int d2 = Sign(Cross(q1, q2, p2));
    const int d3 = Sign(Cross(p1, p2, q1));
    const int d4 = Sign(Cross(p1, p2, q2));
    // Each segment's ends lie strictly on opposite sides of the other's line. Zero signs fall
    // through to the touching cases.
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    return (d1 == 0 && OnSegment(p1, q1, q2)) || (d2 == 0 && OnSegment(p2, q1, q2)) ||
           (d3 == 0 && OnSegment(q1, p1, p2)) || (d4 == 0 && OnSegment(q2, p1, p2));
}

float SqrDistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len = ab.SqrMagnitude();
    // Clamping keeps the nearest point on the segment: for p (3,4) and the segment (0,0)-(2,0), t
    // is 6/4, cut to 1, and the result is 17. A zero-length segment is treated as the point a.
    const float t = len > 0.0f ? std::clamp(Vector2::Dot(p - a, ab) / len, 0.0f, 1.0f) : 0.0f;
    return (a + ab * t - p).SqrMagnitude();
}

// Even-odd rule, so concave outlines work; points on an edge count as inside.
bool PolygonContains(const std::vector<Vector2>& poly, Vector2 p) {
    bool inside = false;
    const std::size_t n = poly.size();
    // j trails i by one and starts at the last point, so the closing edge is included.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vector2 a = poly[i];
        const Vector2 b = poly[j];
        if (Cross(a, b, p) == 0.0f && OnSegment(p, a, b)) return true;
        // The uneven comparison counts a vertex shared by two edges once and skips horizontal
        // edges, which also keeps the divisor from being zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// Neither outline may be empty, because a[0] and b[0] are read; Overlaps checks the sizes first.
bool PolygonsOverlap(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
    for (std::size_t i = 0, pi = a.size() - 1; i < a.size(); pi = i++)
        for (std::size_t j = 0, pj = b.size() - 1; j < b.size(); pj = j++)
            if (SegmentsIntersect(a[pi], a[i], b[pj], b[j])) return true;
    // No edges cross: either one lies wholly inside the other, or they are apart.
    return PolygonContains(b, a[0]) || PolygonContains(a, b[0]);
}

bool CirclePolygonOverlap(Vector2 c, float r, const std::vector<Vector2>& poly) {
    // Catches a circle wholly inside the polygon, too far from every edge for the loop to find.
    if (PolygonContains(poly, c)) return true;
    const float rr = r * r;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        if (SqrDistanceToSegment(c, poly[j], poly[i]) <= rr) return true;
    return false;
}

}  // namespace

void Shape2D::SetCircle(Vector2 c, float r) {
    kind = Kind::Circle;
    center = c;
    radius = r;
    points.clear();
    min = {c.x - r, c.y - r};
    max = {c.x + r, c.y + r};
}

void Shape2D::SetPolygon() {
    kind = Kind::Polygon;
    // Starting from the first point keeps the origin out of the bounds unless the outline reaches
    // it.
    min = max = points.empty() ? Vector2{} : points[0];
    for (const Vector2 p : points) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
}

bool Shape2D::Contains(Vector2 p) const {
    if (kind == Kind::Circle) return (p - center).SqrMagnitude() <= radius * radius;
    return points.size() >= 3 && PolygonContains(points, p);
}

bool Shape2D::Overlaps(const Shape2D& o) const {
    if (!BoundsOverlap(o)) return false;
    if (kind == Kind::Circle && o.kind == Kind::Circle) {
        // Radii 1 and 2 with centers 3 apart give 9 <= 9, so circles that just touch overlap.
        const float r = radius + o.radius;
        return (center - o.center).SqrMagnitude() <= r * r;
    }
    if (kind == Kind::Circle)
        return o.points.size() >= 3 && CirclePolygonOverlap(center, radius, o.points);
    if (points.size() < 3) return false;
    if (o.kind == Kind::Circle) return CirclePolygonOverlap(o.center, o.radius, points);
    return o.points.size() >= 3 && PolygonsOverlap(points, o.points);
}

}  // namespace engine
