#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Catalog.h"
#include "Raster.h"
#include "Sources.h"

namespace tumbalo::baker {

// One file of the pack: its path, every input that decides its bytes (as text, hashed into its
// stamp) and how to make it.
struct Job {
    std::string path;
    std::string key;
    std::function<Bytes()> make;
};

// Everything a bake writes. Records ask for the media they reference, so a clip or picture is
// made exactly when some record or screen uses it.
class PackPlan {
public:
    PackPlan(const Catalog& cat, const Sources& src) : cat(cat), src(src) {}

    const std::vector<Job>& Jobs() const { return jobs; }
    bool Has(const std::string& path) const { return index.count(path) != 0; }

    void Add(Job job);
    void AddRecord(const std::string& path, const nlohmann::ordered_json& record);
    // Synthesised clips, for thing sounds and effects alike.
    void AddInstrumentClip(const std::string& path, const InstrumentSound& sound);
    void AddCallClip(const std::string& path, const std::vector<CallSegment>& segments);

    // Media, added once each; each returns the path to reference.
    std::string Picture(const Thing& thing);
    std::string Voice(Lang lang, const std::string& kind, const std::string& id,
                      const Spoken& text);
    std::string ThingVoice(Lang lang, const Thing& thing);
    std::string ThingSound(const Thing& thing);  // empty when the thing makes no sound

    const Catalog& cat;
    const Sources& src;

private:
    std::vector<Job> jobs;
    std::map<std::string, size_t> index;
};

// The whole pack: content records, then the media not reached through records (UI art, puzzle
// masks, colouring drawings, shapes in every colour, fonts).
void PlanRecords(PackPlan& plan);
void PlanMedia(PackPlan& plan);

// The SVG the catalog gives for a thing's picture. Throws std::runtime_error naming what is
// missing.
std::string PictureSvg(const Thing& thing, const Catalog& cat, const Sources& src);

std::string HashText(const std::string& text);

}  // namespace tumbalo::baker
