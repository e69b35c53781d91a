/*
 * Plans the files that belong to no single content record: sounds, shapes, interface art, jigsaw
 * pieces, colouring drawings, effects and fonts. PlanMedia is the entry and calls the planners one
 * after another on the same PackPlan. A planner reads or composes its source text at once, puts
 * that text or its hash in the job's key, and leaves the rendering to a function that runs later.
 * Those functions hold copies of what they need, since the planner's local variables are gone by
 * then. The JSON descriptions name their images by full path, which is how the packer finds them.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Art.h"
#include "Jigsaw.h"
#include "Paths.h"
#include "Plan.h"
#include "PlanHelpers.h"

namespace tumbalo::baker {

using nlohmann::ordered_json;

namespace {

// A source that cannot be read does not stop the planning: its text stays empty, and the job
// throws with the name of what is missing if it is run.
void PlanUi(PackPlan& plan) {
    for (const UiArt& art : plan.cat.ui) {
        std::string emoji;
        if (!art.picture.empty()) {
            try {
                emoji = EmojiSvg(plan.src, art.picture);
            } catch (const std::exception&) {
            }
        }
        std::string svg;
        if (art.kind == "scenery") {
            // A hand-drawn layer of a place; the coverage check names a missing file.
            try {
                svg = ReadText(plan.cat.dir / "scenery" / art.file);
            } catch (const std::exception&) {
            }
        } else {
            svg = UiSvg(art, emoji);
        }
        // Kept as a flag of its own because the emoji text is also empty for art that names no
        // picture, which is no error.
        const bool needsEmoji = !art.picture.empty();
        plan.Add({paths::Ui(art.name), std::string(recipe::kUi) + "|" + svg,
                  [svg, art, needsEmoji, emoji] {
                      if (needsEmoji && emoji.empty())
                          throw std::runtime_error("no emoji '" + art.picture + "'");
                      if (svg.empty()) throw std::runtime_error("no drawing '" + art.file + "'");
                      return RenderSvgToPng(svg, art.width, art.height, Fit::Document);
                  }});
    }
}

void PlanShapes(PackPlan& plan) {
    // Every shape in every palette colour, and in white for tinting.
    for (const Thing* t : plan.cat.ThingsOf("shape")) {
        // Drops the prefix up to the colon, so "shape:star" gives "star".
        const std::string shape = t->picture.substr(t->picture.find(':') + 1);
        // White goes first. PackPlan::Add keeps the first job of a path, so a palette colour with
        // the id "blanco" would not replace it, and two things with the same shape share their
        // files.
        std::vector<std::pair<std::string, std::string>> fills{{"blanco", "#FFFFFF"}};
        for (const Colour& c : plan.cat.colours)
            fills.emplace_back(c.id, c.hex);
        for (const auto& [id, hex] : fills) {
            const std::string svg = ShapeSvg(shape, hex);
            plan.Add({paths::ShapePicture(shape, id), std::string(recipe::kPicture) + "|" + svg,
                      [svg] { return RenderSvgToPng(svg, kPictureSize, kPictureSize, Fit::Ink); }});
        }
    }
}

// Plans a mask and a border image for each piece of both layouts, plus a layout.json that tells
// where the pieces go.
void PlanJigsaw(PackPlan& plan) {
    const JigsawLayout layouts[] = {{"square", kPictureSize, kPictureSize, 3, 3},
                                    {"wide", kPictureSize, kWideHeight, 4, 3}};
    for (const JigsawLayout& layout : layouts) {
        const std::string dir = "puzzle/" + layout.name + "/";
        // An ordered object writes its fields in the order they are set here, so the text, which
        // also serves as the job's key, stays the same from run to run.
        ordered_json desc;
        desc["picture"] = {layout.width, layout.height};
        desc["columns"] = layout.cols;
        desc["rows"] = layout.rows;
        desc["pieces"] = ordered_json::array();
        int k = 0;
        for (const JigsawPiece& p : CutJigsaw(layout)) {
            // Pieces are numbered from 0 in the order CutJigsaw returns them, giving names such as
            // "puzzle/square/piece_0.png" and "puzzle/square/piece_0_border.png".
            const std::string name = dir + "piece_" + std::to_string(k++);
            const std::string mask = PieceMaskSvg(p), border = PieceBorderSvg(p);
            plan.Add({name + ".png", std::string(recipe::kJigsaw) + "|" + mask, [mask, p] {
                          return RenderSvgToPng(mask, p.width, p.height, Fit::Document);
                      }});
            plan.Add(
                {name + "_border.png", std::string(recipe::kJigsaw) + "|" + border,
                 [border, p] { return RenderSvgToPng(border, p.width, p.height, Fit::Document); }});
            // The path strings must equal the job paths above, or the packer will not see these
            // images as reached. Dividing by 2.0 keeps half pixels: x 100 with width 55 has its
            // centre at 127.5.
            desc["pieces"].push_back({{"mask", name + ".png"},
                                      {"border", name + "_border.png"},
                                      {"column", p.col},
                                      {"row", p.row},
                                      {"rect", {p.x, p.y, p.width, p.height}},
                                      {"centre", {p.x + p.width / 2.0, p.y + p.height / 2.0}}});
        }
        const std::string text = desc.dump(2) + "\n";
        plan.Add({dir + "layout.json", "layout|" + text, [text] { return ToBytes(text); }});
    }
}

// With outline set, the regions are drawn as strokes and coloured has no effect; otherwise they
// are filled. SVG paints later paths over earlier ones, so the order of regions decides what
// covers what. A colour the catalog does not know is filled white.
std::string RegionsSvg(const std::vector<const Region*>& regions, int size, const Catalog& cat,
                       bool outline, bool coloured) {
    std::ostringstream s;
    s << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << size << "\" height=\"" << size
      << "\" viewBox=\"0 0 " << size << " " << size << "\">";
    for (const Region* r : regions) {
        const Colour* c = cat.FindColour(r->colour);
        if (outline)
            s << "<path d=\"" << r->d
              << "\" fill=\"none\" stroke=\"#1B2A5C\" stroke-width=\"6\" "
                 "stroke-linejoin=\"round\"/>";
        else
            s << "<path d=\"" << r->d << "\" fill=\"" << (coloured && c ? c->hex : "#FFFFFF")
              << "\"/>";
    }
    s << "</svg>";
    return s.str();
}

// Puts a region before its children, so that children are painted on top of it. The pointers refer
// to elements of regions, which must stay in place while out is used.
void Flatten(const std::vector<Region>& regions, std::vector<const Region*>& out) {
    for (const Region& r : regions) {
        out.push_back(&r);
        Flatten(r.children, out);
    }
}

// Keeps the nesting that Flatten gives up. When the catalog lacks the colour, colorID falls back
// to the region's own text and color becomes null.
ordered_json DescribeRegions(const std::vector<Region>& regions, const std::string& dir,
                             const Catalog& cat) {
    ordered_json out = ordered_json::array();
    for (const Region& r : regions) {
        const Colour* c = cat.FindColour(r.colour);
        ordered_json e;
        e["name"] = r.id;
        // Must be built exactly as PlanColouring builds the region's image path.
        e["sprite"] = dir + r.id + ".png";
        e["colorID"] = c ? c->word[0] : r.colour;
        e["color"] = c ? ordered_json(c->rgba) : ordered_json(nullptr);
        e["children"] = DescribeRegions(r.children, dir, cat);
        out.push_back(e);
    }
    return out;
}

// Region ids become file names next to outline.png and preview.png. They must differ within a
// drawing and from those two names, because Add ignores a second job for the same path.
void PlanColouring(PackPlan& plan) {
    const int size = plan.cat.drawingSize;
    for (const Drawing& d : plan.cat.drawings) {
        const std::string dir = "colouring/" + d.id + "/";
        std::vector<const Region*> all;
        Flatten(d.regions, all);
        auto add = [&](const std::string& path, const std::string& svg) {
            plan.Add({path, std::string(recipe::kColouring) + "|" + svg,
                      [svg, size] { return RenderSvgToPng(svg, size, size, Fit::Document); }});
        };
        // One white image for each region, nested ones included; the colour itself is given in
        // drawing.json.
        for (const Region* r : all)
            add(dir + r->id + ".png", RegionsSvg({r}, size, plan.cat, false, false));
        add(dir + "outline.png", RegionsSvg(all, size, plan.cat, true, false));
        std::string preview = RegionsSvg(all, size, plan.cat, false, true);
        const std::string lines = RegionsSvg(all, size, plan.cat, true, false);
        // Moves the body of the outline SVG into the preview, just before its closing tag, so the
        // strokes lie over the fills. The body starts after the first '>' and ends at the last
        // closing tag: if those stand at 4 and 7, two characters are taken from position 5.
        preview.insert(
            preview.rfind("</svg>"),
            lines.substr(lines.find('>') + 1, lines.rfind("</svg>") - lines.find('>') - 1));
        add(dir + "preview.png", preview);
        ordered_json desc;
        desc["name"] = {d.word[0], d.word[1]};
        desc["size"] = {size, size};
        desc["outline"] = dir + "outline.png";
        desc["preview"] = dir + "preview.png";
        desc["regions"] = DescribeRegions(d.regions, dir, plan.cat);
        const std::string text = desc.dump(2) + "\n";
        plan.Add({dir + "drawing.json", "drawing|" + text, [text] { return ToBytes(text); }});
    }
}

// An effect with a phrase is played by the synthesizer, even if it has segments too; the others
// are built from their segments.
void PlanEffects(PackPlan& plan) {
    for (const Effect& e : plan.cat.effects) {
        const std::string path = "effects/" + e.name + ".ogg";
        if (e.phrase)
            plan.AddInstrumentClip(path, *e.phrase);
        else
            plan.AddCallClip(path, e.segments);
    }
}

void PlanFonts(PackPlan& plan) {
    for (const char* name :
         {"Andika-Regular.ttf", "Andika-Bold.ttf", "Andika-Italic.ttf", "Andika-BoldItalic.ttf"}) {
        const auto file = plan.src.fontDir / name;
        std::string bytes;
        try {
            bytes = ReadText(file);
        } catch (const std::exception&) {
            // The job reports it when run.
        }
        // The key holds a hash because the font's bytes are too bulky for it. The job writes the
        // bytes that were hashed, not a second reading of the file, so key and content agree.
        plan.Add({std::string("fonts/") + name, "font|" + HashText(bytes), [file, bytes] {
                      if (bytes.empty()) throw std::runtime_error("cannot read " + file.string());
                      return ToBytes(bytes);
                  }});
    }
}

}  // namespace

// Sounds planned earlier through a record are not planned twice, since ThingSound returns early
// for a path the plan already has. The returned paths are not needed here.
void PlanMedia(PackPlan& plan) {
    // Every thing's sound, also of things no record lists.
    for (const Thing& t : plan.cat.things)
        plan.ThingSound(t);
    PlanShapes(plan);
    PlanUi(plan);
    PlanJigsaw(plan);
    PlanColouring(plan);
    PlanEffects(plan);
    PlanFonts(plan);
}

}  // namespace tumbalo::baker
