/*
 * Collects the jobs that make the baked files. A job is a path, a key text and a function that
 * yields the bytes; the functions run later and so carry copies of their inputs. Picture, Voice
 * and ThingSound choose the path, add the job unless the path is already planned, and return the
 * path for a record to name. The keys spell out inputs such as source text, voice settings and
 * tool versions, so that a change in one of them gives a different key.
 */
#include "Plan.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Art.h"
#include "Paths.h"
#include "PlanHelpers.h"

namespace tumbalo::baker {

using nlohmann::ordered_json;

// 64-bit FNV-1a in hexadecimal. The zero padding makes it 16 digits for any text, and the buffer
// has one more place for the terminator.
std::string HashText(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text)
        h = (h ^ c) * 1099511628211ull;
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

std::string paths::FileKey(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = text[i];
        if (std::isalnum(c)) {
            out += char(std::tolower(c));
        } else if (c == 0xC3 && i + 1 < text.size()) {
            const unsigned char d = text[++i];
            const char* map = "aaaaaaaceeeeiiiidnooooo/ouuuuy";  // U+00E0..U+00FD, lower case
            // In UTF-8, accented Latin capitals and small letters after the byte C3 differ by
            // 0x20, so setting that bit folds the case. É is C3 89: 0x89 becomes 0xA9, and index 9
            // of the map is "e".
            const unsigned char low = d | 0x20;
            if (low == 0xB1)
                out += "ny";  // ñ, Ñ
            else if (low >= 0xA0 && low <= 0xBD)
                out += map[low - 0xA0];
            else
                out += '_';
        } else {
            // Runs once per byte, so a three-byte character turns into three underscores.
            out += '_';
        }
    }
    return out;
}

// The first job for a path wins and a later one is dropped without notice. index holds the job's
// position in jobs, so it has to be set before the push.
void PackPlan::Add(Job job) {
    if (index.count(job.path)) return;
    index[job.path] = jobs.size();
    jobs.push_back(std::move(job));
}

void PackPlan::AddRecord(const std::string& path, const ordered_json& record) {
    const std::string text = record.dump(2) + "\n";
    Add({path, "record|" + text, [text] { return ToBytes(text); }});
}

// The prefix of the picture text picks the source, and text without a known prefix is taken as an
// emoji. Throws when a file cannot be read or the number after "numeral:" or "size:" does not
// parse; Picture catches both.
std::string PictureSvg(const Thing& t, const Catalog& cat, const Sources& src) {
    const std::string& p = t.picture;
    std::string svg;
    if (p.rfind("draw:", 0) == 0) {
        svg = ReadText(cat.dir / "drawings" / (p.substr(5) + ".svg"));
    } else if (p.rfind("shape:", 0) == 0) {
        const Colour* c = cat.FindColour(t.colour);
        svg = ShapeSvg(p.substr(6), c ? c->hex : "#1E88E5");
    } else if (p.rfind("numeral:", 0) == 0) {
        svg = NumeralSvg(std::stoi(p.substr(8)));
    } else if (p.rfind("size:", 0) == 0) {
        svg = SizeSvg(std::stoi(p.substr(5)));
    } else {
        svg = EmojiSvg(src, p);
    }
    // The search resumes after the inserted text, so a replacement that contains the searched
    // text, such as "#FFF" to "#FFF000", is not replaced again. A later pair also sees what
    // earlier pairs put in.
    for (const auto& [from, to] : t.recolour)
        for (size_t at = 0; (at = svg.find(from, at)) != std::string::npos; at += to.size())
            svg.replace(at, from.size(), to);
    return svg;
}

// Returns the path even when the source is missing, so the caller's record can still be written.
std::string PackPlan::Picture(const Thing& t) {
    const std::string path = paths::Picture(t.id);
    if (Has(path)) return path;
    std::string svg;
    try {
        svg = PictureSvg(t, cat, src);
    } catch (const std::exception&) {
        // Reported by the coverage check; the job fails loudly if it is ever run.
    }
    const int h = t.wide ? kWideHeight : kPictureSize;
    // Size pictures keep their frame, so small and big stay small and big.
    const Fit fit = t.picture.rfind("size:", 0) == 0 ? Fit::Document : Fit::Ink;
    // The file is named by the ASCII id; the picture names itself by its Spanish word (the
    // older quiz shows a picture's name on its Spanish tiles).
    const std::string title = t.word[int(Lang::Es)].text;
    Add({path, std::string(recipe::kPicture) + "|" + std::to_string(h) + "|" + title + "|" + svg,
         [svg, h, fit, title, p = t.picture] {
             if (svg.empty()) throw std::runtime_error("no picture source '" + p + "'");
             return WithPngTitle(RenderSvgToPng(svg, kPictureSize, h, fit), title);
         }});
    return path;
}

// An id must go with one text within its language and kind: if the path is already planned, the
// new text is not looked at. An empty kind puts the clip directly in the language's folder.
std::string PackPlan::Voice(Lang lang, const std::string& kind, const std::string& id,
                            const Spoken& text) {
    const std::string path = kind.empty() ? paths::Voice(lang, id) : paths::Voice(lang, kind, id);
    if (Has(path)) return path;
    const std::string say = text.Say(), variant = text.voice;
    // A new setting that affects speech has to be added to this key, or clips made before it would
    // keep their old key.
    Add({path,
         std::string(recipe::kVoice) + "|" + src.voiceVersion + "|" +
             src.voice.VoiceFor(lang, variant) + "|" + std::to_string(src.voice.speed) + "|" +
             std::to_string(src.voice.PitchFor(variant)) + "|" + std::to_string(src.voice.gap) +
             "|" + say,
         [say, lang, variant, voice = src.voice] { return SpeakClip(say, lang, voice, variant); }});
    return path;
}

std::string PackPlan::ThingVoice(Lang lang, const Thing& t) {
    return Voice(lang, "", t.id, t.word[int(lang)]);
}

void PackPlan::AddInstrumentClip(const std::string& path, const InstrumentSound& sound) {
    std::string key = std::string(recipe::kInstrument) + "|" + src.synthVersion + "|" +
                      src.soundfontStamp + "|" + std::to_string(sound.program) + "|" +
                      std::to_string(sound.legato) + "|" + std::to_string(sound.step);
    for (int n : sound.notes)
        key += ',' + std::to_string(n);
    // Separates notes from drums, so a 60 among the notes gives ",60|" and a 60 among the drums
    // gives "|,60".
    key += "|";
    for (int n : sound.drums)
        key += ',' + std::to_string(n);
    Add({path, key, [sound, synth = src.synth] { return InstrumentClip(sound, synth); }});
}

// The key lists the segments' fields one by one, so a field added to CallSegment must be added
// here as well.
void PackPlan::AddCallClip(const std::string& path, const std::vector<CallSegment>& segments) {
    ordered_json key = ordered_json::array();
    for (const CallSegment& c : segments)
        key.push_back({c.at, c.dur, c.source, c.f0, c.formants, c.vibratoRate, c.vibratoDepth,
                       c.tremoloRate, c.tremoloDepth, c.noise, c.gain});
    Add({path, std::string(recipe::kCall) + "|" + key.dump(),
         [segments] { return CallClip(segments); }});
}

// Tries the thing's instrument sound, then its call, then a file in the assets folder. An empty
// result means the thing has no sound, and no job is added.
std::string PackPlan::ThingSound(const Thing& t) {
    const std::string path = paths::Sound(t.id);
    if (Has(path)) return path;
    if (t.sound) {
        AddInstrumentClip(path, *t.sound);
        return path;
    }
    if (!t.call.empty()) {
        auto it = cat.calls.find(t.call);
        // A call name the catalog does not define can still be met by a file in the assets folder.
        if (it == cat.calls.end()) return src.Overridden(path) ? path : std::string();
        AddCallClip(path, it->second);
        return path;
    }
    return src.Overridden(path) ? path : std::string();
}

}  // namespace tumbalo::baker
