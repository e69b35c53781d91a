/*
 * Composes SVG text for shapes, numerals, size balls and UI art by joining strings; nothing is
 * rendered here. ShapeSvg, NumeralSvg and SizeSvg draw in a 100×100 view box, while UiSvg draws in
 * a view box equal to its pixel size. NestSvg joins the two worlds: it turns a whole document into
 * an inner element, which is how UiSvg takes in a shape or an emoji. Shade derives the rims from
 * the fill colours. The functions share no changing state, and the same arguments give the same
 * text.
 */
#include "Art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

namespace tumbalo::baker {

namespace {

// Fixed notation with two decimals keeps the markup short and free of exponents: 43.3013 becomes
// 43.30.
std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// Gives the `x,y x,y ` form of a `points` attribute; SVG accepts the space left at the end.
std::string Polygon(const std::vector<std::pair<double, double>>& pts) {
    std::string out;
    for (auto [x, y] : pts)
        out += Num(x) + "," + Num(y) + " ";
    return out;
}

// Corners of a regular polygon around (50, 54). SVG's y axis points down, so a start angle of -90
// puts the first corner at the top. The centre sits below the middle because a triangle or
// pentagon reaches less far down than up: with 3 sides and r 50, the top is at y 4 and the base at
// y 79.
std::vector<std::pair<double, double>> Regular(int sides, double r, double rotate = -90) {
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < sides; ++i) {
        // 360.0 makes the division floating point, so side counts that do not divide 360 still
        // close evenly.
        const double a = (rotate + 360.0 * i / sides) * M_PI / 180.0;
        pts.emplace_back(50 + r * std::cos(a), 54 + r * std::sin(a));
    }
    return pts;
}

// The tag is left open on purpose: each user must add its view box and the closing bracket.
const char* kSvgOpen = "<svg xmlns=\"http://www.w3.org/2000/svg\" ";

}  // namespace

// Up to 1 the factor scales each channel towards black; above 1 it moves the channel towards
// white, which it reaches at 2. Shade("#E53935", 0.7) turns 229, 57, 53 into 160, 39, 37, so
// "#A02725", with fractions cut off. A string that is not seven characters long counts as white.
std::string Shade(const std::string& hex, double factor) {
    unsigned r = 255, g = 255, b = 255;
    if (hex.size() == 7) std::sscanf(hex.c_str() + 1, "%02x%02x%02x", &r, &g, &b);
    auto f = [&](unsigned c) {
        const double v = factor <= 1 ? c * factor : c + (255 - c) * (factor - 1);
        // The clamp keeps each channel to two hex digits, so the result fits the eight bytes of
        // `buf` with its terminator.
        return unsigned(std::clamp(v, 0.0, 255.0));
    };
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", f(r), f(g), f(b));
    return buf;
}

// The list has to match the branches of ShapeSvg, which returns a frame with nothing in it for a
// name it does not know.
bool IsKnownShape(const std::string& s) {
    static const char* known[] = {"circle", "square",   "triangle", "rectangle", "diamond", "oval",
                                  "heart",  "pentagon", "hexagon",  "star",      "zigzag"};
    return std::find(std::begin(known), std::end(known), s) != std::end(known);
}

std::string ShapeSvg(const std::string& shape, const std::string& fill) {
    // The stroke is centred on the outline, so half its width of 3 falls outside. The circle of
    // radius 44 therefore reaches 45.5 from the centre and stays within the frame.
    const std::string rim = Shade(fill, 0.72);
    const std::string style =
        "fill=\"" + fill + "\" stroke=\"" + rim + "\" stroke-width=\"3\" stroke-linejoin=\"round\"";
    std::string body;
    if (shape == "circle")
        body = "<circle cx=\"50\" cy=\"50\" r=\"44\" " + style + "/>";
    else if (shape == "square")
        body = "<rect x=\"8\" y=\"8\" width=\"84\" height=\"84\" rx=\"4\" " + style + "/>";
    else if (shape == "rectangle")
        body = "<rect x=\"4\" y=\"24\" width=\"92\" height=\"52\" rx=\"3\" " + style + "/>";
    else if (shape == "triangle")
        body = "<polygon points=\"" + Polygon(Regular(3, 50, -90)) + "\" " + style + "/>";
    else if (shape == "diamond")
        body = "<polygon points=\"50,4 86,50 50,96 14,50\" " + style + "/>";
    else if (shape == "oval")
        body = "<ellipse cx=\"50\" cy=\"50\" rx=\"46\" ry=\"30\" " + style + "/>";
    else if (shape == "heart")
        body =
            "<path d=\"M50 90 C20 68 4 50 4 32 C4 16 16 6 29 6 C38 6 46 11 50 19 C54 11 62 6 71 "
            "6 C84 6 96 16 96 32 C96 50 80 68 50 90 Z\" " +
            style + "/>";
    else if (shape == "pentagon")
        body = "<polygon points=\"" + Polygon(Regular(5, 46)) + "\" " + style + "/>";
    else if (shape == "hexagon")
        body = "<polygon points=\"" + Polygon(Regular(6, 46, 0)) + "\" " + style + "/>";
    else if (shape == "star") {
        std::vector<std::pair<double, double>> pts;
        // Ten corners 36 degrees apart alternate between radius 48 for the tips and 20 for the
        // notches. The first is a tip at (50, 5) and the next a notch near (61.76, 36.82).
        for (int i = 0; i < 10; ++i) {
            const double a = (-90 + 36.0 * i) * M_PI / 180.0, r = i % 2 ? 20 : 48;
            pts.emplace_back(50 + r * std::cos(a), 53 + r * std::sin(a));
        }
        body = "<polygon points=\"" + Polygon(pts) + "\" " + style + "/>";
    } else if (shape == "zigzag") {
        // An open line has no area to fill, so the rim is a wider line drawn first. Widths 14 and
        // 8 leave 3 units of rim on each side. Both point lists must stay identical.
        body =
            "<polyline points=\"4,70 20,30 36,70 52,30 68,70 84,30 96,56\" fill=\"none\" "
            "stroke=\"" +
            rim +
            "\" stroke-width=\"14\" stroke-linejoin=\"round\" "
            "stroke-linecap=\"round\"/><polyline points=\"4,70 20,30 36,70 52,30 68,70 84,30 "
            "96,56\" fill=\"none\" stroke=\"" +
            fill +
            "\" stroke-width=\"8\" "
            "stroke-linejoin=\"round\" stroke-linecap=\"round\"/>";
    }
    return std::string(kSvgOpen) + "viewBox=\"0 0 100 100\">" + body + "</svg>";
}

std::string NumeralSvg(int n) {
    static const char* colours[] = {"#E53935", "#1E88E5", "#FDD835", "#43A047", "#FB8C00",
                                    "#8E24AA", "#EC407A", "#00ACC1", "#8D6E63", "#5E35B1"};
    // The last digit picks the colour, so 1 and 11 are both "#1E88E5"; abs keeps the index valid
    // for negative numbers.
    const std::string fill = colours[std::abs(n) % 10];
    return std::string(kSvgOpen) +
           "viewBox=\"0 0 100 100\"><text x=\"50\" y=\"82\" font-family=\"Andika\" "
           "font-weight=\"bold\" font-size=\"96\" text-anchor=\"middle\" fill=\"" +
           fill + "\" stroke=\"" + Shade(fill, 0.7) +
           "\" stroke-width=\"3\" stroke-linejoin=\"round\">" + std::to_string(n) + "</text></svg>";
}

// Any value other than 0 or 1 gives the medium ball.
std::string SizeSvg(int size) {
    const double r = size == 0 ? 15 : size == 1 ? 42 : 28;
    // All balls rest on the line y = 90, so they differ in size and not in footing. The big one
    // has its centre at 48 and its top at 6; the small one has them at 75 and 60.
    const double cy = 90 - r;
    return std::string(kSvgOpen) +
           "viewBox=\"0 0 100 100\"><defs><radialGradient id=\"g\" cx=\"0.35\" cy=\"0.3\" "
           "r=\"0.8\"><stop offset=\"0\" stop-color=\"#FF8A80\"/><stop offset=\"1\" "
           "stop-color=\"#C62828\"/></radialGradient></defs><ellipse cx=\"50\" cy=\"92\" rx=\"" +
           Num(r * 0.9) +
           "\" ry=\"2.5\" fill=\"#000\" fill-opacity=\"0.15\"/><circle cx=\"50\" cy=\"" + Num(cy) +
           "\" r=\"" + Num(r) +
           "\" fill=\"url(#g)\" stroke=\"#8E0000\" stroke-width=\"1.5\"/></svg>";
}

// Keeps only the root's content and view box; its other attributes are dropped. The result carries
// no xmlns, so it belongs inside an SVG that declares one. Ids in the content are carried over
// unchanged and share the outer document's namespace. Input without a complete root element gives
// an empty string, which draws nothing.
std::string NestSvg(const std::string& svg, double x, double y, double w, double h) {
    const size_t open = svg.find("<svg");
    const size_t openEnd = svg.find('>', open);
    // Searching from the end finds the root's own closing tag even when the content has nested svg
    // elements.
    const size_t close = svg.rfind("</svg>");
    if (open == std::string::npos || openEnd == std::string::npos || close == std::string::npos)
        return {};
    const std::string head = svg.substr(open, openEnd - open);
    std::string viewBox = "0 0 36 36";
    if (size_t vb = head.find("viewBox=\""); vb != std::string::npos) {
        // 9 is the length of `viewBox="`, so `start` is the first character of the value. Without
        // that attribute the 36×36 default stays.
        const size_t start = vb + 9;
        viewBox = head.substr(start, head.find('"', start) - start);
    }
    return "<svg x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(w) + "\" height=\"" +
           Num(h) + "\" viewBox=\"" + viewBox + "\">" +
           svg.substr(openEnd + 1, close - openEnd - 1) + "</svg>";
}

// A new kind needs an entry here and a branch in UiSvg. `scenery` passes this test but has no
// branch there, so UiSvg gives an empty frame for it.
bool IsKnownUiKind(const std::string& kind) {
    static const char* known[] = {"button", "panel", "gradient", "tick",   "cross",
                                  "bubble", "ring",  "dot",      "arrow",  "shape",
                                  "emoji",  "icon",  "iconOff",  "scenery"};
    return std::find(std::begin(known), std::end(known), kind) != std::end(known);
}

// Appends the pieces for one kind to a stream, with later pieces lying on top of earlier ones.
// `emojiSvg` is read only for `emoji`, `icon` and `iconOff`.
std::string UiSvg(const UiArt& a, const std::string& emojiSvg) {
    const double w = a.width, h = a.height, m = std::min(w, h);
    std::ostringstream s;
    s << kSvgOpen << "width=\"" << a.width << "\" height=\"" << a.height << "\" viewBox=\"0 0 "
      << a.width << " " << a.height << "\">";
    // Draws a rim disc with a smaller face raised by 2% of the short side, so more rim shows below
    // than above. At 100×100 the rim spans y 2 to 98 and the face 5 to 91. White gets a bluish rim
    // instead of Shade's plain grey, but only when written exactly as "#FFFFFF".
    auto roundButton = [&](const std::string& fill) {
        const std::string rim = fill == "#FFFFFF" ? "#C5D3E0" : Shade(fill, 0.7);
        s << "<circle cx=\"" << w / 2 << "\" cy=\"" << h / 2 << "\" r=\"" << m / 2 - 2
          << "\" fill=\"" << rim << "\"/><circle cx=\"" << w / 2 << "\" cy=\"" << h / 2 - m * 0.02
          << "\" r=\"" << m / 2 - m * 0.07 << "\" fill=\"" << fill << "\"/>";
    };
    if (a.kind == "button") {
        const std::string rim = a.colour == "#FFFFFF" ? "#C5D3E0" : Shade(a.colour, 0.7);
        // The limits keep small buttons' edges visible and large ones' corners moderate. For
        // 120×60, r is 18 and the inset 6: the face runs from y 3.6 to 50.4 inside a rim from 2 to
        // 58, which leaves a thick lip at the bottom. The last, translucent rectangle is a
        // highlight over the upper part of the face.
        const double r = std::min(m * 0.3, 48.0), inset = std::max(6.0, m * 0.05);
        s << "<rect x=\"2\" y=\"2\" width=\"" << w - 4 << "\" height=\"" << h - 4 << "\" rx=\"" << r
          << "\" fill=\"" << rim << "\"/><rect x=\"" << inset << "\" y=\"" << inset * 0.6
          << "\" width=\"" << w - 2 * inset << "\" height=\"" << h - inset * 2.2 << "\" rx=\""
          << r - inset * 0.6 << "\" fill=\"" << a.colour << "\"/><rect x=\"" << inset * 2
          << "\" y=\"" << inset * 1.2 << "\" width=\"" << w - 4 * inset << "\" height=\""
          << (h - inset * 2.2) * 0.38 << "\" rx=\"" << (r - inset) * 0.8
          << "\" fill=\"#FFFFFF\" fill-opacity=\"0.22\"/>";
    } else if (a.kind == "panel") {
        // The padding leaves room for the blurred shadow, which is drawn first and sits 0.6 of the
        // padding lower than the panel. For 600×400 the padding is 16, the panel starts at y 12.8
        // and the shadow at 22.4.
        const double pad = std::max(12.0, m * 0.04), r = std::min(m * 0.08, 40.0);
        s << "<defs><filter id=\"s\" x=\"-10%\" y=\"-10%\" width=\"120%\" height=\"120%\">"
          << "<feGaussianBlur stdDeviation=\"" << pad / 2.5 << "\"/></filter></defs>"
          << "<rect x=\"" << pad << "\" y=\"" << pad * 1.4 << "\" width=\"" << w - 2 * pad
          << "\" height=\"" << h - 2 * pad << "\" rx=\"" << r
          << "\" fill=\"#1B2A5C\" fill-opacity=\"0.28\" filter=\"url(#s)\"/><rect x=\"" << pad
          << "\" y=\"" << pad * 0.8 << "\" width=\"" << w - 2 * pad << "\" height=\"" << h - 2 * pad
          << "\" rx=\"" << r << "\" fill=\"#FFFFFF\"/>";
    } else if (a.kind == "gradient") {
        s << "<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop "
             "offset=\"0\" "
             "stop-color=\""
          << a.from << "\"/><stop offset=\"1\" stop-color=\"" << a.to
          << "\"/></linearGradient></defs><rect width=\"" << w << "\" height=\"" << h
          << "\" fill=\"url(#g)\"/>";
    } else if (a.kind == "tick" || a.kind == "cross") {
        roundButton(a.colour);
        // The mark is laid out in a 100-unit box and scaled from the top left corner, so it lands
        // on the button's centre when the art is square.
        const double k = m / 100;
        const std::string d =
            a.kind == "tick" ? "M28 52 L44 68 L74 34" : "M32 32 L68 68 M68 32 L32 68";
        s << "<path transform=\"scale(" << k << ")\" d=\"" << d
          << "\" fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"12\" stroke-linecap=\"round\" "
             "stroke-linejoin=\"round\"/>";
    } else if (a.kind == "bubble") {
        // Opacity rises towards the edge, so the middle stays nearly clear. The highlight is
        // turned about its own centre.
        s << "<defs><radialGradient id=\"b\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\"><stop offset=\"0.6\" "
             "stop-color=\"#B3E5FC\" stop-opacity=\"0.15\"/><stop offset=\"0.92\" "
             "stop-color=\"#4FC3F7\" stop-opacity=\"0.55\"/><stop offset=\"1\" "
             "stop-color=\"#0288D1\" stop-opacity=\"0.8\"/></radialGradient></defs><circle cx=\""
          << w / 2 << "\" cy=\"" << h / 2 << "\" r=\"" << m / 2 - 2
          << "\" fill=\"url(#b)\"/><ellipse cx=\"" << w * 0.34 << "\" cy=\"" << h * 0.3
          << "\" rx=\"" << m * 0.12 << "\" ry=\"" << m * 0.07 << "\" transform=\"rotate(-35 "
          << w * 0.34 << " " << h * 0.3 << ")\" fill=\"#FFFFFF\" fill-opacity=\"0.85\"/>";
    } else if (a.kind == "ring") {
        // The stroke's outer edge is at 0.44 + 0.04 = 0.48 of the short side, just inside the
        // frame.
        s << "<circle cx=\"" << w / 2 << "\" cy=\"" << h / 2 << "\" r=\"" << m / 2 - m * 0.06
          << "\" fill=\"none\" stroke=\"" << a.colour << "\" stroke-width=\"" << m * 0.08 << "\"/>";
    } else if (a.kind == "dot") {
        // Both stops use the same colour and only the opacity falls, so the edge fades without
        // shifting in hue.
        s << "<defs><radialGradient id=\"d\"><stop offset=\"0\" stop-color=\"" << a.colour
          << "\"/><stop offset=\"1\" stop-color=\"" << a.colour
          << "\" stop-opacity=\"0\"/></radialGradient></defs><circle cx=\"" << w / 2 << "\" cy=\""
          << h / 2 << "\" r=\"" << m / 2 << "\" fill=\"url(#d)\"/>";
    } else if (a.kind == "arrow") {
        roundButton("#FFFFFF");
        // The path points right, which is also the result for an unrecognised `dir`. Positive
        // angles turn clockwise because y points down, so up is -90.
        const int angle = a.dir == "left" ? 180 : a.dir == "up" ? -90 : a.dir == "down" ? 90 : 0;
        const double k = m / 100;
        // The rotation applies before the scaling, so its pivot (50, 50) is in the path's own
        // 100-unit box.
        s << "<g transform=\"scale(" << k << ") rotate(" << angle
          << " 50 50)\"><path d=\"M30 40 "
             "L52 40 L52 26 L76 50 L52 74 L52 60 L30 60 Z\" fill=\""
          << a.colour << "\" stroke=\"" << Shade(a.colour, 0.7)
          << "\" stroke-width=\"3\" stroke-linejoin=\"round\"/></g>";
    } else if (a.kind == "shape") {
        // SVG's default fitting keeps proportions: in a 120×60 box the shape is drawn 60×60 and
        // centred.
        s << NestSvg(ShapeSvg(a.shape, a.colour), 0, 0, w, h);
    } else if (a.kind == "emoji") {
        s << NestSvg(emojiSvg, 0, 0, w, h);
    } else if (a.kind == "icon" || a.kind == "iconOff") {
        roundButton("#FFFFFF");
        // The box is centred across (22% + 56% + 22%), and its middle is at 48% of the height,
        // matching the raised face on square art.
        s << NestSvg(emojiSvg, w * 0.22, h * 0.2, w * 0.56, h * 0.56);
        if (a.kind == "iconOff")
            s << "<path d=\"M" << w * 0.24 << " " << h * 0.24 << " L" << w * 0.76 << " " << h * 0.76
              << "\" stroke=\"#E53935\" stroke-width=\"" << m * 0.09
              << "\" stroke-linecap=\"round\"/>";
    }
    s << "</svg>";
    return s.str();
}

}  // namespace tumbalo::baker
