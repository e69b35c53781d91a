/*
 * Reads a folder of JSON files into one Catalog and gathers problems as text instead of stopping
 * at the first. LoadCatalog runs one loader per file; a loader opens its file through a Reader,
 * takes its fields, and writes to members of the Catalog that the other loaders leave alone, so
 * their order decides only the order of messages. Entries with bad fields are mostly kept, so a
 * filled Catalog is not proof of a valid one: the Diagnostics must be consulted too. Links between
 * files, such as a thing's colour, are not resolved here.
 */
#include "Catalog.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "JsonReader.h"

namespace tumbalo::baker {

using nlohmann::json;

bool Diagnostics::Contains(const std::string& text) const {
    return std::any_of(errors.begin(), errors.end(),
                       [&](const std::string& e) { return e.find(text) != std::string::npos; });
}

// Scans in file order, so with duplicate ids the first wins. The pointer refers into things and is
// good only until that vector changes or the Catalog goes away; null means no such id.
const Thing* Catalog::FindThing(const std::string& id) const {
    for (const Thing& t : things)
        if (t.id == id) return &t;
    return nullptr;
}

const Colour* Catalog::FindColour(const std::string& id) const {
    for (const Colour& c : colours)
        if (c.id == id) return &c;
    return nullptr;
}

// Keeps catalog order and returns pointers into things, with the same lifetime as the one from
// FindThing. An unknown category gives an empty list.
std::vector<const Thing*> Catalog::ThingsOf(const std::string& category) const {
    std::vector<const Thing*> out;
    for (const Thing& t : things)
        if (t.category == category) out.push_back(&t);
    return out;
}

namespace {

// Takes exactly # and six hex digits, so the short #RGB form is refused. For #FF8000 the pairs at
// offsets 1, 3 and 5 give 255, 128 and 0, which become 1.0, about 0.502 and 0; alpha stays 1.
std::optional<std::array<float, 4>> ParseHex(const std::string& hex) {
    if (hex.size() != 7 || hex[0] != '#') return std::nullopt;
    std::array<float, 4> c{0, 0, 0, 1};
    for (int i = 0; i < 3; ++i) {
        const std::string part = hex.substr(1 + 2 * i, 2);
        // stoi alone would accept a sign, a leading space or a digit followed by junk, such as +1
        // or 1g, so both characters are tested first. The unsigned char parameter matters because
        // isxdigit is undefined for most negative values.
        if (!std::all_of(part.begin(), part.end(),
                         [](unsigned char b) { return std::isxdigit(b) != 0; }))
            return std::nullopt;
        c[i] = float(std::stoi(part, nullptr, 16)) / 255.0f;
    }
    return c;
}

// Shared by a thing's sound and an effect's phrase. A value that is not an object gives nullopt;
// an object with faults is reported but still returned, so a result is not proof of a valid
// phrase.
std::optional<InstrumentSound> ReadPhrase(Reader& r, const json& j, const std::string& field) {
    if (!j.is_object()) {
        r.Error(field, "must be an object");
        return std::nullopt;
    }
    InstrumentSound s;
    // Instruments and notes are MIDI numbers.
    s.program = r.Whole(j, "program", field, 0, 0, 127);
    if (j.contains("notes")) s.notes = r.Wholes(j["notes"], field + ".notes", 0, 127);
    if (j.contains("drums")) s.drums = r.Wholes(j["drums"], field + ".drums", 0, 127);
    s.legato = r.Bool(j, "legato", field, false);
    // With 480 ticks to a beat, the default of 240 puts two notes in a beat.
    s.step = r.Whole(j, "step", field, 240, 30, 1920);
    // A phrase may have either list or both; with neither there would be nothing to play.
    if (s.notes.empty() && s.drums.empty()) r.Error(field, "needs \"notes\" or \"drums\"");
    return s;
}

// Without a things list there is nothing to read, so the loader gives up there; a bad entry inside
// the list is reported and the rest still load.
void LoadThings(Catalog& cat, Diagnostics& diag) {
    Reader r("catalog.json", diag);
    auto j = r.Load(cat.dir / "catalog.json", true);
    if (!j) return;
    if (!j->contains("things") || !(*j)["things"].is_array()) {
        r.Error("things", "missing, or not a list");
        return;
    }
    int index = 0;
    for (const json& e : (*j)["things"]) {
        const std::string field = "things[" + std::to_string(index) + "]";
        if (!e.is_object()) {
            r.Error(field, "must be an object");
            // The index moves on for skipped entries too, so things[3] in a message is the fourth
            // entry of the file, not the fourth one loaded.
            ++index;
            continue;
        }
        Thing t;
        t.index = index;
        t.id = r.String(e, "id", field, true);
        // From here on messages carry the id as well, as in things[3] 'cat'. The id itself had to
        // be read under the bare position.
        const std::string f = field + (t.id.empty() ? "" : " '" + t.id + "'");
        for (Lang l : kLangs)
            t.word[int(l)].text = r.String(e, LangCode(l), f, true);
        t.esArticle = r.String(e, "esArticle", f, false, "el");
        t.picture = r.String(e, "picture", f, true);
        t.wide = r.Bool(e, "wide", f, false);
        t.category = r.String(e, "category", f, true);
        t.habitat = r.String(e, "habitat", f, false);
        t.colour = r.String(e, "colour", f, false);
        t.call = r.String(e, "call", f, false);
        if (auto it = e.find("recolour"); it != e.end()) {
            if (!it->is_object())
                r.Error(f + ".recolour", "must map colours to colours");
            else
                for (auto& [from, to] : it->items())
                    if (to.is_string()) t.recolour[from] = to.get<std::string>();
        }
        // This changes only what the voice reads. Where it is left empty, Spoken::Say falls back
        // to text.
        if (auto it = e.find("say"); it != e.end() && it->is_object()) {
            for (Lang l : kLangs)
                t.word[int(l)].say = r.String(*it, LangCode(l), f + ".say", false);
        }
        // A boolean sets inLetters. An object leaves inLetters at true and adds letters per
        // language, so one with just an es list fills extraLetters[0] and leaves extraLetters[1]
        // empty.
        if (auto it = e.find("letters"); it != e.end()) {
            if (it->is_boolean()) {
                t.inLetters = it->get<bool>();
            } else if (it->is_object()) {
                for (Lang l : kLangs)
                    if (auto k = it->find(LangCode(l)); k != it->end())
                        t.extraLetters[int(l)] = r.Strings(*k, f + ".letters." + LangCode(l));
            } else {
                r.Error(f + ".letters", "must be false or { \"es\": [...], \"en\": [...] }");
            }
        }
        if (auto it = e.find("sound"); it != e.end()) t.sound = ReadPhrase(r, *it, f + ".sound");
        cat.things.push_back(std::move(t));
        ++index;
    }
}

void LoadColours(Catalog& cat, Diagnostics& diag) {
    Reader r("colours.json", diag);
    auto j = r.Load(cat.dir / "colours.json", true);
    if (!j) return;
    int index = 0;
    for (const json& e : j->value("colours", json::array())) {
        const std::string field = "colours[" + std::to_string(index++) + "]";
        Colour c;
        c.id = r.String(e, "id", field, true);
        for (Lang l : kLangs)
            c.word[int(l)] = r.String(e, LangCode(l), field, true);
        c.hex = r.String(e, "rgb", field, true);
        // An empty value is not reported here, since it was already read as a required string. On
        // failure rgba stays at zeros.
        if (auto rgba = ParseHex(c.hex))
            c.rgba = *rgba;
        else if (!c.hex.empty())
            r.Error(field + ".rgb", "must be #RRGGBB, not '" + c.hex + "'");
        cat.colours.push_back(std::move(c));
    }
}

// The alphabet is kept per language, in file order, while the vowels are one list that serves both
// languages.
void LoadLetters(Catalog& cat, Diagnostics& diag) {
    Reader r("letters.json", diag);
    auto j = r.Load(cat.dir / "letters.json", true);
    if (!j) return;
    for (Lang l : kLangs) {
        int index = 0;
        for (const json& e : j->value(LangCode(l), json::array())) {
            const std::string field =
                std::string(LangCode(l)) + "[" + std::to_string(index++) + "]";
            Letter letter;
            letter.letter = r.String(e, "letter", field, true);
            letter.key = r.String(e, "key", field, true);
            letter.name.text = r.String(e, "name", field, true);
            letter.name.say = r.String(e, "say", field, false);
            cat.alphabet[int(l)].push_back(std::move(letter));
        }
    }
    if (j->contains("vowels")) cat.vowels = r.Strings((*j)["vowels"], "vowels");
    cat.maxWordsPerLetter = r.Whole(*j, "maxWordsPerLetter", "", 6, 1);
}

void LoadSyllables(Catalog& cat, Diagnostics& diag) {
    Reader r("syllables.json", diag);
    auto j = r.Load(cat.dir / "syllables.json", false);
    if (!j) return;
    for (Lang l : kLangs) {
        auto it = j->find(LangCode(l));
        if (it == j->end()) continue;
        for (auto& [letter, list] : it->items()) {
            const std::string field = std::string(LangCode(l)) + "." + letter;
            if (!list.is_array()) {
                r.Error(field, "must be a list of syllables");
                continue;
            }
            // Indexing creates the entry even for an empty list, which lets CheckSyllables report
            // the letter; a value that is not a list leaves no entry.
            auto& out = cat.syllables[int(l)][letter];
            int k = 0;
            for (const json& s : list)
                out.push_back(r.SpokenText(s, field + "[" + std::to_string(k++) + "]"));
        }
    }
}

// Serves calls.json and the synth part of effects.json; name is the prefix for messages, so a
// fault reads like duck[0].dur. A faulty segment is reported and still appended, which keeps
// positions in the result equal to those in the file.
std::vector<CallSegment> ReadSegments(Reader& r, const json& segs, const std::string& name) {
    std::vector<CallSegment> out;
    if (!segs.is_array()) {
        r.Error(name, "must be a list of segments");
        return out;
    }
    int k = 0;
    for (const json& s : segs) {
        {
            const std::string field = name + "[" + std::to_string(k++) + "]";
            CallSegment c;
            c.at = r.Number(s, "at", field, 0);
            c.dur = r.Number(s, "dur", field, 0);
            c.source = r.String(s, "source", field, false, "pulse");
            if (c.source != "pulse" && c.source != "sine" && c.source != "noise")
                r.Error(field + ".source", "must be pulse, sine or noise");
            if (s.contains("f0")) c.f0 = r.Numbers(s["f0"], field + ".f0");
            // An entry must hold three numbers. One of another length is dropped with an error, so
            // if none has three, the test for missing formants below fires as well.
            if (s.contains("formants"))
                for (const json& f : s["formants"]) {
                    auto v = r.Numbers(f, field + ".formants");
                    if (v.size() == 3)
                        c.formants.push_back({v[0], v[1], v[2]});
                    else
                        r.Error(field + ".formants", "each entry needs three frequencies");
                }
            if (s.contains("vibrato")) {
                auto v = r.Numbers(s["vibrato"], field + ".vibrato");
                if (v.size() == 2) c.vibratoRate = v[0], c.vibratoDepth = v[1];
            }
            if (s.contains("tremolo")) {
                auto v = r.Numbers(s["tremolo"], field + ".tremolo");
                if (v.size() == 2) c.tremoloRate = v[0], c.tremoloDepth = v[1];
            }
            c.noise = r.Number(s, "noise", field, 0);
            c.gain = r.Number(s, "gain", field, 1);
            if (c.dur <= 0) r.Error(field + ".dur", "must be more than 0");
            // What a segment needs depends on its source: pulse needs both f0 and formants, sine
            // needs f0 alone, and noise needs formants alone. The noise field is a separate number
            // and lifts neither demand.
            if (c.source != "noise" && c.f0.empty()) r.Error(field + ".f0", "missing");
            if (c.source != "sine" && c.formants.empty()) r.Error(field + ".formants", "missing");
            out.push_back(c);
        }
    }
    return out;
}

void LoadCalls(Catalog& cat, Diagnostics& diag) {
    Reader r("calls.json", diag);
    auto j = r.Load(cat.dir / "calls.json", false);
    if (!j) return;
    for (auto& [name, segs] : j->items())
        cat.calls[name] = ReadSegments(r, segs, name);
}

// Effects are the keys of a JSON object, so they arrive sorted by name rather than in file order,
// and a name cannot occur twice in the result.
void LoadEffects(Catalog& cat, Diagnostics& diag) {
    Reader r("effects.json", diag);
    auto j = r.Load(cat.dir / "effects.json", false);
    if (!j) return;
    for (auto& [name, e] : j->items()) {
        Effect effect;
        effect.name = name;
        if (e.contains("phrase")) effect.phrase = ReadPhrase(r, e["phrase"], name + ".phrase");
        if (e.contains("synth")) effect.segments = ReadSegments(r, e["synth"], name + ".synth");
        // An entry may have both. One that is not an object contains neither key and ends up with
        // this error too.
        if (!effect.phrase && effect.segments.empty())
            r.Error(name, "needs a \"phrase\" or a \"synth\"");
        cat.effects.push_back(std::move(effect));
    }
}

// Calls itself for children, so the region tree keeps its nesting. The field path grows along with
// it, for example regions[0].children[2], and a region is appended once its children are filled
// in.
void LoadRegions(Reader& r, const json& list, const std::string& field, std::vector<Region>& out) {
    int k = 0;
    for (const json& e : list) {
        const std::string f = field + "[" + std::to_string(k++) + "]";
        Region reg;
        reg.id = r.String(e, "id", f, true);
        reg.colour = r.String(e, "colour", f, true);
        reg.d = r.String(e, "d", f, true);
        if (e.contains("children")) LoadRegions(r, e["children"], f + ".children", reg.children);
        out.push_back(std::move(reg));
    }
}

void LoadColouring(Catalog& cat, Diagnostics& diag) {
    Reader r("colouring.json", diag);
    auto j = r.Load(cat.dir / "colouring.json", false);
    if (!j) return;
    cat.drawingSize = r.Whole(*j, "size", "", 768, 1, 8192);
    int k = 0;
    for (const json& e : j->value("drawings", json::array())) {
        const std::string f = "drawings[" + std::to_string(k++) + "]";
        Drawing d;
        d.id = r.String(e, "id", f, true);
        for (Lang l : kLangs)
            d.word[int(l)] = r.String(e, LangCode(l), f, true);
        LoadRegions(r, e.value("regions", json::array()), f + " '" + d.id + "'.regions", d.regions);
        cat.drawings.push_back(std::move(d));
    }
}

// The same fields are read whatever the kind; which of them a kind needs is left to CheckUi.
void LoadUi(Catalog& cat, Diagnostics& diag) {
    Reader r("ui.json", diag);
    auto j = r.Load(cat.dir / "ui.json", false);
    if (!j) return;
    int k = 0;
    for (const json& e : j->value("ui", json::array())) {
        const std::string f = "ui[" + std::to_string(k++) + "]";
        UiArt u;
        u.name = r.String(e, "name", f, true);
        u.kind = r.String(e, "kind", f, true);
        u.colour = r.String(e, "colour", f, false, "#FFFFFF");
        u.from = r.String(e, "from", f, false);
        u.to = r.String(e, "to", f, false);
        u.picture = r.String(e, "picture", f, false);
        u.shape = r.String(e, "shape", f, false);
        u.dir = r.String(e, "dir", f, false, "right");
        u.file = r.String(e, "file", f, false);
        // An absent size gives an empty list and so the error below, with width and height left at
        // 0. The upper bound is open here, since CheckUi holds sizes to 1 to 4096.
        const auto size = e.contains("size")
                              ? r.Wholes(e["size"], f + ".size", 0, std::numeric_limits<int>::max())
                              : std::vector<int>{};
        if (size.size() == 2)
            u.width = size[0], u.height = size[1];
        else
            r.Error(f + ".size", "needs [width, height]");
        cat.ui.push_back(std::move(u));
    }
}

// Gathers the texts of several screens into separate members. Of the sections, practice is the
// only one whose absence is reported here; gaps in titles, parental, countWords and classic are
// left to CheckTexts.
void LoadTexts(Catalog& cat, Diagnostics& diag) {
    Reader r("texts.json", diag);
    auto j = r.Load(cat.dir / "texts.json", true);
    if (!j) return;
    // practiceKinds is filled only when the section is present. CheckTexts walks that list, so a
    // missing section gives the one error below and not another for each kind.
    if (auto it = j->find("practice"); it != j->end() && it->is_object()) {
        // The quiz's option order is fixed by the game; texts.json may list them in any order.
        cat.practiceKinds = {"vowels",  "alphabet", "numbers", "colours",
                             "animals", "sizes",    "shapes",  "music"};
        for (auto& [kind, t] : it->items()) {
            // An unknown kind is reported yet still stored; CheckTexts goes by practiceKinds and
            // passes it by.
            if (std::find(cat.practiceKinds.begin(), cat.practiceKinds.end(), kind) ==
                cat.practiceKinds.end())
                r.Error("practice." + kind, "no quiz option of that name");
            cat.practice[kind] = r.TitleOf(t, "practice." + kind);
        }
    } else {
        r.Error("practice", "missing");
    }
    if (auto it = j->find("titles"); it != j->end())
        for (auto& [key, t] : it->items())
            cat.titles[key] = r.TitleOf(t, "titles." + key);
    if (auto it = j->find("learn"); it != j->end()) {
        // The learn screens' titles are baked with the others, under keys of their own.
        if (auto t = it->find("titles"); t != it->end())
            for (auto& [key, v] : t->items()) {
                // One map holds both groups, so a shared key loses its first title. The clash is
                // reported and the later title stored.
                if (cat.titles.count(key)) r.Error("learn.titles." + key, "also in titles");
                cat.titles[key] = r.TitleOf(v, "learn.titles." + key);
            }
        if (it->contains("sizes")) cat.learnSizes = r.Strings((*it)["sizes"], "learn.sizes");
    }
    if (auto it = j->find("parental"); it != j->end()) {
        if (auto c = it->find("caption"); c != it->end())
            for (Lang l : kLangs)
                cat.parentalCaption[int(l)] = r.String(*c, LangCode(l), "parental.caption", true);
        if (auto c = it->find("instructions"); c != it->end())
            for (Lang l : kLangs)
                if (c->contains(LangCode(l)))
                    cat.parentalInstructions[int(l)] = r.Strings(
                        (*c)[LangCode(l)], std::string("parental.instructions.") + LangCode(l));
    }
    // Words are appended in file order, and CheckTexts demands that both languages end up with the
    // same number of them.
    if (auto it = j->find("countWords"); it != j->end())
        for (Lang l : kLangs)
            if (it->contains(LangCode(l))) {
                int k = 0;
                for (const json& w : (*it)[LangCode(l)])
                    cat.countWords[int(l)].push_back(
                        r.SpokenText(w, std::string("countWords.") + LangCode(l) + "[" +
                                            std::to_string(k++) + "]"));
            }
    // Without a classic section the lists stay empty and the two picture counts keep the 3 set in
    // Catalog; CheckTexts then reports the missing titles and sizes.
    if (auto it = j->find("classic"); it != j->end()) {
        const json& c = *it;
        if (auto t = c.find("titles"); t != c.end())
            for (auto& [kind, v] : t->items())
                cat.classicTitles[kind] = r.TitleOf(v, "classic.titles." + kind);
        if (c.contains("vowels")) cat.classicVowels = r.Strings(c["vowels"], "classic.vowels");
        if (c.contains("colours")) cat.classicColours = r.Strings(c["colours"], "classic.colours");
        if (c.contains("shapes")) cat.classicShapes = r.Strings(c["shapes"], "classic.shapes");
        if (auto s = c.find("sizes"); s != c.end()) {
            for (Lang l : kLangs)
                if (s->contains(LangCode(l)))
                    cat.classicSizes[int(l)] =
                        r.Strings((*s)[LangCode(l)], std::string("classic.sizes.") + LangCode(l));
            if (s->contains("enSuperlatives"))
                cat.classicSuperlatives =
                    r.Strings((*s)["enSuperlatives"], "classic.sizes.enSuperlatives");
            if (s->contains("scale"))
                for (double v : r.Numbers((*s)["scale"], "classic.sizes.scale"))
                    cat.classicSizeScale.push_back(float(v));
        }
        cat.classicPicturesPerVowel = r.Whole(c, "picturesPerVowel", "classic", 3);
        cat.classicPicturesPerColour = r.Whole(c, "picturesPerColour", "classic", 3);
    }
}

void LoadRequirements(Catalog& cat, Diagnostics& diag) {
    Reader r("requirements.json", diag);
    auto j = r.Load(cat.dir / "requirements.json", false);
    if (!j) return;
    Requirements& q = cat.req;
    // Passes the current value as the default, so a key left out keeps the number set in
    // Requirements: without a drawings key, q.drawings stays 4.
    auto n = [&](const char* key, int& v) { v = r.Whole(*j, key, "", v); };
    n("wordsPerLetter", q.wordsPerLetter);
    n("numbers", q.numbers);
    n("colours", q.colours);
    n("thingsPerColour", q.thingsPerColour);
    n("animals", q.animals);
    n("animalsPerHabitat", q.animalsPerHabitat);
    n("sizes", q.sizes);
    n("shapes", q.shapes);
    n("instruments", q.instruments);
    n("guessSoundInstruments", q.guessSoundInstruments);
    n("drawings", q.drawings);
    n("regionsMin", q.regionsMin);
    n("regionsMax", q.regionsMax);
    n("syllablesMax", q.syllablesMax);
    n("spanishLetters", q.spanishLetters);
    n("englishLetters", q.englishLetters);
    n("countWords", q.countWords);
    n("puzzleRecordsPerGroup", q.puzzleRecordsPerGroup);
    n("parentalInstructions", q.parentalInstructions);
}

}  // namespace

Catalog LoadCatalog(const std::filesystem::path& dir, Diagnostics& diag) {
    Catalog cat;
    cat.dir = dir;
    // A file shaped differently from what its reader expects (a list where an object belongs)
    // is reported, not fatal: the other files are still read.
    auto read = [&](const char* file, void (*load)(Catalog&, Diagnostics&)) {
        // A json::exception ends the reading of this one file. Entries pushed before the throw
        // stay in cat, and exceptions of other types pass through to the caller.
        try {
            load(cat, diag);
        } catch (const json::exception& e) {
            diag.Error(std::string(file) + ": not shaped as expected (" + e.what() + ")");
        }
    };
    read("catalog.json", LoadThings);
    read("colours.json", LoadColours);
    read("letters.json", LoadLetters);
    read("syllables.json", LoadSyllables);
    read("calls.json", LoadCalls);
    read("colouring.json", LoadColouring);
    read("ui.json", LoadUi);
    read("effects.json", LoadEffects);
    read("texts.json", LoadTexts);
    read("requirements.json", LoadRequirements);
    return cat;
}

}  // namespace tumbalo::baker
