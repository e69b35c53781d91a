/*
 * Tests a loaded catalog for gaps and broken links, and reports them as messages without changing
 * the catalog. CheckCoverage is the entry; it runs one check per area in turn, and a failure in
 * one does not stop the next, so a single pass lists the problems together. The required counts
 * come from Requirements and the letter groups from LetterGroups, while names meant for files are
 * accepted when paths::FileKey returns them unchanged. Some demands on a thing or a piece of UI
 * art are waived when src.Overridden reports that its file is provided ready-made.
 */
#include "Coverage.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "Art.h"
#include "Letters.h"
#include "Paths.h"

namespace tumbalo::baker {

namespace {

std::string Count(size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Uses both position and id, so two entries with the same id can still be told apart in the file,
// as in things[12] 'cat'.
std::string ThingField(const Thing& t) {
    return "things[" + std::to_string(t.index) + "] '" + t.id + "'";
}

// One thing can add several messages, as nothing but an empty id ends its checks early. Links into
// colours, calls and the alphabets are matched by exact string, so a difference in case is a
// broken link.
void CheckThings(const Catalog& cat, const Sources& src, Diagnostics& diag) {
    static const std::set<std::string> categories{"animal",     "fruit", "object", "vehicle",
                                                  "instrument", "shape", "number", "size"};
    std::set<std::string> ids;
    for (const Thing& t : cat.things) {
        const std::string f = ThingField(t);
        if (t.id.empty()) continue;  // reported by the loader
        if (!ids.insert(t.id).second) diag.Error("catalog.json", f + ".id", "used twice");
        // The id builds the paths of the voice, picture and sound files, so it must come through
        // FileKey unchanged.
        if (t.id != paths::FileKey(t.id))
            diag.Error("catalog.json", f + ".id", "must be lower-case ASCII letters, digits or _");
        // A word may be empty if an override supplies the voice clip. Say() falls back to text, so
        // either a text or a say entry satisfies this.
        for (Lang l : kLangs)
            if (t.word[int(l)].Say().empty() && !src.Overridden(paths::Voice(l, t.id)))
                diag.Error("catalog.json", f + "." + LangCode(l),
                           std::string("no ") + LangName(l) + " word, so no " + LangName(l) +
                               " voice clip");
        if (!categories.count(t.category))
            diag.Error("catalog.json", f + ".category", "unknown category '" + t.category + "'");
        // An animal outside the three habitats would be left out of the counts per habitat in
        // CheckCategories. Things of other categories are not held to this.
        if (t.category == "animal" && t.habitat != "farm" && t.habitat != "domestic" &&
            t.habitat != "wild")
            diag.Error("catalog.json", f + ".habitat", "must be farm, domestic or wild");
        if (!t.colour.empty() && !cat.FindColour(t.colour))
            diag.Error("catalog.json", f + ".colour",
                       "no colour '" + t.colour + "' in colours.json");
        if (t.esArticle != "el" && t.esArticle != "la" && t.esArticle != "los" &&
            t.esArticle != "las")
            diag.Error("catalog.json", f + ".esArticle", "must be el, la, los or las");

        // The picture.
        if (!src.Overridden(paths::Picture(t.id))) {
            // The prefix picks the kind of picture and what it needs: draw:duck needs
            // drawings/duck.svg in the catalog folder, shape: a name that IsKnownShape accepts,
            // numeral: and size: a number. Text with none of these prefixes is the name of an
            // emoji file.
            const std::string& p = t.picture;
            if (p.rfind("draw:", 0) == 0) {
                if (!std::filesystem::exists(cat.dir / "drawings" / (p.substr(5) + ".svg")))
                    diag.Error("catalog.json", f + ".picture",
                               "no drawing drawings/" + p.substr(5) + ".svg");
            } else if (p.rfind("shape:", 0) == 0) {
                if (!IsKnownShape(p.substr(6)))
                    diag.Error("catalog.json", f + ".picture",
                               "unknown shape '" + p.substr(6) + "'");
            } else if (p.rfind("numeral:", 0) == 0 || p.rfind("size:", 0) == 0) {
                // Cutting after the first colon serves both prefixes: numeral:7 and size:7 both
                // leave 7. Emptiness needs its own test, since all_of holds for an empty string.
                const std::string n = p.substr(p.find(':') + 1);
                // Up to four digits, so the number always fits where it is drawn.
                if (n.empty() || n.size() > 4 ||
                    !std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; }))
                    diag.Error("catalog.json", f + ".picture",
                               "needs a number from 0 to 9999 after ':'");
            } else if (p.empty() || !std::filesystem::exists(src.twemojiDir / (p + ".svg"))) {
                diag.Error("catalog.json", f + ".picture",
                           "no picture: emoji '" + p + "' is not in " + src.twemojiDir.string());
            }
        }
        // The sound it makes.
        const bool soundFile = src.Overridden(paths::Sound(t.id));
        // A sound override stands in for either a sound or a call, so it satisfies both this test
        // and the next.
        if (t.category == "instrument" && !t.sound && !soundFile)
            diag.Error("catalog.json", f + ".sound", "an instrument needs its sound");
        if (!t.call.empty() && !cat.calls.count(t.call) && !soundFile)
            diag.Error("catalog.json", f + ".call", "no call '" + t.call + "' in calls.json");
        // Compared with the letter as shown, not with its key: an extra letter CH must be written
        // CH.
        for (Lang l : kLangs)
            for (const std::string& extra : t.extraLetters[int(l)]) {
                const auto& alphabet = cat.alphabet[int(l)];
                if (std::none_of(alphabet.begin(), alphabet.end(),
                                 [&](const Letter& a) { return a.letter == extra; }))
                    diag.Error("catalog.json", f + ".letters." + LangCode(l),
                               "no letter '" + extra + "' in the " + LangName(l) + " alphabet");
            }
    }
}

// Adds a message when a count falls short or, with exact set, when it differs at all. With 19
// animals against 20 it reads: animals: has 19 animals, needs at least 20. The cast to int keeps
// the comparison between signed values.
void CheckCount(Diagnostics& diag, const std::string& what, size_t have, int need, const char* one,
                const char* many, bool exact = false) {
    if (exact ? int(have) != need : int(have) < need)
        diag.Error(what + ": has " + Count(have, one, many) + ", needs " +
                   (exact ? "" : "at least ") + std::to_string(need));
}

void CheckLetters(const Catalog& cat, Diagnostics& diag) {
    const int need[2] = {cat.req.spanishLetters, cat.req.englishLetters};
    for (Lang l : kLangs) {
        const auto& alphabet = cat.alphabet[int(l)];
        CheckCount(diag, std::string("alphabet: ") + LangName(l), alphabet.size(), need[int(l)],
                   "letter", "letters", true);
        // Keys must be unique within one language only; the set starts empty for the next, so both
        // alphabets can use the key a.
        std::set<std::string> keys;
        for (const Letter& a : alphabet) {
            if (!keys.insert(a.key).second || a.key != paths::FileKey(a.key))
                diag.Error("letters.json", std::string(LangCode(l)) + " '" + a.letter + "'.key",
                           "must be unique lower-case ASCII");
            if (a.name.Say().empty())
                diag.Error("letters.json", std::string(LangCode(l)) + " '" + a.letter + "'.name",
                           "missing, so the letter has no voice clip");
        }
        // A group is measured against wordsPerLetter whether or not its letter is a vowel; that
        // only changes the label at the front of the message.
        for (const LetterGroup& g : LetterGroups(cat, l)) {
            const bool vowel = std::find(cat.vowels.begin(), cat.vowels.end(), g.letter->letter) !=
                               cat.vowels.end();
            if (int(g.words.size()) < cat.req.wordsPerLetter)
                diag.Error(std::string(vowel ? "vowels" : "alphabet") + ": " + LangName(l) +
                           " group '" + g.letter->letter + "' has " +
                           Count(g.words.size(), "thing", "things") + ", needs " +
                           std::to_string(cat.req.wordsPerLetter));
        }
        // The vowel list is shared by the languages, so a vowel must be in both alphabets; one
        // missing from both is reported twice, once per language.
        for (const std::string& v : cat.vowels)
            if (std::none_of(alphabet.begin(), alphabet.end(),
                             [&](const Letter& a) { return a.letter == v; }))
                diag.Error("letters.json", "vowels",
                           "'" + v + "' is not a letter of the " + LangName(l) + " alphabet");
    }
}

void CheckSyllables(const Catalog& cat, Diagnostics& diag) {
    for (Lang l : kLangs)
        for (const auto& entry : cat.syllables[int(l)]) {
            // Named, not a structured binding: clang 14 cannot capture those in a lambda.
            const std::string& letter = entry.first;
            const auto& list = entry.second;
            const std::string f = std::string(LangCode(l)) + "." + letter;
            const auto& alphabet = cat.alphabet[int(l)];
            if (std::none_of(alphabet.begin(), alphabet.end(),
                             [&](const Letter& a) { return a.letter == letter; }))
                diag.Error("syllables.json", f,
                           "no letter '" + letter + "' in the " + LangName(l) + " alphabet");
            if (std::find(cat.vowels.begin(), cat.vowels.end(), letter) != cat.vowels.end())
                diag.Error("syllables.json", f, "vowels have no syllables");
            // The loader stores a letter even when its list is empty, so size 0 does occur here.
            // With the default syllablesMax of 5, lists of 1 to 5 pass.
            if (list.empty() || int(list.size()) > cat.req.syllablesMax)
                diag.Error("syllables.json", f,
                           "has " + Count(list.size(), "syllable", "syllables") + ", needs 1 to " +
                               std::to_string(cat.req.syllablesMax));
            for (size_t k = 0; k < list.size(); ++k)
                if (list[k].text.empty() || list[k].Say().empty())
                    diag.Error("syllables.json", f + "[" + std::to_string(k) + "]",
                               "empty, so it has no text or no voice clip");
        }
}

void CheckCategories(const Catalog& cat, Diagnostics& diag) {
    const Requirements& q = cat.req;
    CheckCount(diag, "numbers", cat.ThingsOf("number").size(), q.numbers, "number", "numbers",
               true);
    CheckCount(diag, "sizes", cat.ThingsOf("size").size(), q.sizes, "size", "sizes", true);
    CheckCount(diag, "shapes", cat.ThingsOf("shape").size(), q.shapes, "shape", "shapes");
    const auto instruments = cat.ThingsOf("instrument");
    CheckCount(diag, "instruments", instruments.size(), q.instruments, "instrument", "instruments");
    CheckCount(diag, "guess the sound: instruments", instruments.size(), q.guessSoundInstruments,
               "instrument", "instruments");
    const auto animals = cat.ThingsOf("animal");
    CheckCount(diag, "animals", animals.size(), q.animals, "animal", "animals");
    // The habitats are counted apart, so the defaults ask for more than the total of 20 suggests:
    // 3 times 7 makes 21 animals.
    for (const char* habitat : {"farm", "domestic", "wild"}) {
        const size_t n = size_t(std::count_if(
            animals.begin(), animals.end(), [&](const Thing* t) { return t->habitat == habitat; }));
        CheckCount(diag, std::string("animals: ") + habitat, n, q.animalsPerHabitat, "animal",
                   "animals");
    }
    CheckCount(diag, "colours", cat.colours.size(), q.colours, "colour", "colours");
    // Ids must be unique because FindColour stops at the first match. Names compares word[0], the
    // Spanish one; equal English names pass.
    std::set<std::string> ids, names;
    for (const Colour& c : cat.colours) {
        if (!ids.insert(c.id).second) diag.Error("colours.json", "'" + c.id + "'.id", "used twice");
        if (!names.insert(c.word[0]).second)
            diag.Error("colours.json", "'" + c.id + "'.es",
                       "two colours have the Spanish name '" + c.word[0] +
                           "', which is the colouring game's colour identifier");
        // Shapes are left out, so a red circle does not count towards the three things that red
        // needs by default.
        const size_t n =
            size_t(std::count_if(cat.things.begin(), cat.things.end(), [&](const Thing& t) {
                return t.colour == c.id && t.category != "shape";
            }));
        CheckCount(diag, "colours: '" + c.id + "'", n, q.thingsPerColour, "thing", "things");
    }
}

// Walks the tree depth first. count and nested are the caller's variables, passed by reference
// through the recursion, so they sum up the whole drawing and must start at 0 and false.
// parentColour is null at the top level, where there is no parent to compare with.
void CheckRegions(const Catalog& cat, const std::vector<Region>& regions, const std::string& field,
                  const std::string* parentColour, int& count, bool& nested, Diagnostics& diag) {
    for (size_t k = 0; k < regions.size(); ++k) {
        const Region& r = regions[k];
        ++count;
        const std::string f = field + "[" + std::to_string(k) + "] '" + r.id + "'";
        if (!cat.FindColour(r.colour))
            diag.Error("colouring.json", f + ".colour",
                       "no colour '" + r.colour + "' in colours.json");
        if (r.id != paths::FileKey(r.id))
            diag.Error("colouring.json", f + ".id",
                       "must be lower-case ASCII letters, digits or _");
        // Only the direct parent is compared: red inside red sets nested, red inside blue inside
        // red does not. Once set, it stays set for the drawing.
        if (parentColour && *parentColour == r.colour) nested = true;
        CheckRegions(cat, r.children, f + ".children", &r.colour, count, nested, diag);
    }
}

void CheckDrawings(const Catalog& cat, Diagnostics& diag) {
    CheckCount(diag, "colouring", cat.drawings.size(), cat.req.drawings, "drawing", "drawings");
    for (const Drawing& d : cat.drawings) {
        int count = 0;
        bool nested = false;
        CheckRegions(cat, d.regions, "drawings '" + d.id + "'.regions", nullptr, count, nested,
                     diag);
        // Nested regions count too: three outer regions, one of them with two children, make 5,
        // which is inside the default range of 4 to 8.
        if (count < cat.req.regionsMin || count > cat.req.regionsMax)
            diag.Error("colouring: drawing '" + d.id + "' has " +
                       Count(size_t(count), "region", "regions") + ", needs " +
                       std::to_string(cat.req.regionsMin) + " to " +
                       std::to_string(cat.req.regionsMax));
        if (!nested)
            diag.Error("colouring: drawing '" + d.id +
                       "' has no region nested in one of its own colour, so linked painting "
                       "never shows");
    }
}

// needEs and needEn choose which languages are demanded. A title with text but no say passes, as
// Say() then returns the text; one with say but no text fails.
void CheckTitle(const Title& t, const std::string& file, const std::string& field, bool needEs,
                bool needEn, Diagnostics& diag) {
    const bool need[2] = {needEs, needEn};
    for (Lang l : kLangs)
        if (need[int(l)] && (t.text[int(l)].text.empty() || t.text[int(l)].Say().empty()))
            diag.Error(file, field + "." + LangCode(l),
                       std::string("missing, so the ") + LangName(l) +
                           " title has no text or no voice clip");
}

void CheckTexts(const Catalog& cat, Diagnostics& diag) {
    // Goes by the fixed list of kinds and not by the map, so that an absent kind is noticed.
    for (const std::string& kind : cat.practiceKinds) {
        auto it = cat.practice.find(kind);
        if (it == cat.practice.end()) {
            diag.Error("texts.json", "practice." + kind,
                       "missing: the quiz has no question for it");
            continue;
        }
        CheckTitle(it->second, "texts.json", "practice." + kind, true, true, diag);
        for (Lang l : kLangs)
            if (it->second.text[int(l)].text.find("{}") == std::string::npos)
                diag.Error("texts.json", "practice." + kind + "." + LangCode(l) + ".text",
                           "has no {} where the answer goes");
    }
    // This title is needed in English alone; the loop over titles below skips it, so an empty
    // Spanish text is no error. The count test comes first because at would throw on a missing
    // key.
    if (!cat.titles.count("object") || cat.titles.at("object").text[1].text.empty())
        diag.Error("texts.json", "titles.object.en",
                   "missing: the English colour and size questions end with it");
    if (!cat.titles.count("guessSound"))
        diag.Error("texts.json", "titles.guessSound", "missing: guess the sound has no title");
    for (const auto& [key, t] : cat.titles)
        if (key != "object") CheckTitle(t, "texts.json", "titles." + key, true, true, diag);

    for (Lang l : kLangs) {
        if (cat.parentalCaption[int(l)].empty())
            diag.Error("texts.json", std::string("parental.caption.") + LangCode(l), "missing");
        CheckCount(diag, std::string("parental gate: ") + LangName(l) + " instructions",
                   cat.parentalInstructions[int(l)].size(), cat.req.parentalInstructions,
                   "instruction", "instructions", true);
        // This sets a minimum per language, while the comparison after the loop demands equal
        // lengths: with the default of 10, lists of 10 and 12 words both pass here and still fail
        // there.
        CheckCount(diag, std::string("count words: ") + LangName(l), cat.countWords[int(l)].size(),
                   cat.req.countWords, "word", "words");
        for (size_t k = 0; k < cat.countWords[int(l)].size(); ++k)
            if (cat.countWords[int(l)][k].Say().empty())
                diag.Error("texts.json",
                           std::string("countWords.") + LangCode(l) + "[" + std::to_string(k) + "]",
                           "empty, so it has no voice clip");
    }
    if (cat.countWords[0].size() != cat.countWords[1].size())
        diag.Error("count words: Spanish has " + std::to_string(cat.countWords[0].size()) +
                   ", English has " + std::to_string(cat.countWords[1].size()) +
                   "; the two lists must match entry for entry");

    // The older quiz.
    for (const char* kind : {"vowels", "numbers", "colours", "sizes", "shapes"}) {
        auto it = cat.classicTitles.find(kind);
        if (it == cat.classicTitles.end())
            diag.Error("texts.json", std::string("classic.titles.") + kind, "missing");
        else
            CheckTitle(it->second, "texts.json", std::string("classic.titles.") + kind, true, true,
                       diag);
    }
    for (const std::string& v : cat.classicVowels)
        if (std::find(cat.vowels.begin(), cat.vowels.end(), v) == cat.vowels.end())
            diag.Error("texts.json", "classic.vowels",
                       "'" + v + "' is not a vowel of letters.json");
    for (const std::string& c : cat.classicColours)
        if (!cat.FindColour(c))
            diag.Error("texts.json", "classic.colours", "no colour '" + c + "'");
    for (const std::string& s : cat.learnSizes)
        if (!cat.FindThing(s)) diag.Error("texts.json", "learn.sizes", "no thing '" + s + "'");
    // FindThing accepts an id of whatever category, so the category is tested too; naming an
    // animal here gives the same message as naming an unknown id.
    for (const std::string& s : cat.classicShapes) {
        const Thing* t = cat.FindThing(s);
        if (!t || t->category != "shape")
            diag.Error("texts.json", "classic.shapes", "no shape '" + s + "'");
    }
    const size_t es = cat.classicSizes[0].size(), en = cat.classicSizes[1].size();
    // The four lists are parallel: entry k of the two size lists, the superlatives and the scales
    // belong together. The English length is the one the other three are compared with.
    if (es != en || cat.classicSuperlatives.size() != en || cat.classicSizeScale.size() != en)
        diag.Error(
            "classic sizes: Spanish has " + std::to_string(es) + ", English " + std::to_string(en) +
            ", superlatives " + std::to_string(cat.classicSuperlatives.size()) + ", scales " +
            std::to_string(cat.classicSizeScale.size()) + "; the lists must match entry for entry");
    if (std::find(cat.classicSizes[1].begin(), cat.classicSizes[1].end(), "Big") ==
        cat.classicSizes[1].end())
        diag.Error("texts.json", "classic.sizes.en",
                   "needs \"Big\", the word its title makes \"Biggest\"");
    if (es < 2) diag.Error("classic sizes: needs at least 2 (the last one is never asked)");
}

void CheckPuzzle(const Catalog& cat, Diagnostics& diag) {
    // The puzzle shows every group but the last, each from its second record on.
    const auto es = LetterGroups(cat, Lang::Es), en = LetterGroups(cat, Lang::En);
    // For letters with a group in both languages, holds the size of the smaller one: 5 Spanish and
    // 3 English things for A give 3. Pairs follow the English group order, which decides which
    // group comes last.
    std::vector<std::pair<std::string, size_t>> groups;
    for (const LetterGroup& e : en)
        for (const LetterGroup& s : es)
            if (s.letter->letter == e.letter->letter)
                groups.emplace_back(e.letter->letter, std::min(s.words.size(), e.words.size()));
    // Leaves out the last group, but a lone group is still checked. Comparing g + 1 with the size,
    // rather than g with the size less 1, avoids unsigned wrap-around when no group is common to
    // both languages; the loop then does not run.
    for (size_t g = 0; g + 1 < groups.size() || (groups.size() == 1 && g == 0); ++g)
        if (int(groups[g].second) < cat.req.puzzleRecordsPerGroup)
            diag.Error("puzzle: group '" + groups[g].first + "' has " +
                       Count(groups[g].second, "picture", "pictures") +
                       " in both languages, needs " +
                       std::to_string(cat.req.puzzleRecordsPerGroup));
}

// Demands follow the kind: emoji and the two icon kinds need an emoji file, scenery a drawing,
// shape a known shape. An override waives the first two, but not the tests of name, kind, shape or
// size.
void CheckUi(const Catalog& cat, const Sources& src, Diagnostics& diag) {
    std::set<std::string> names;
    for (size_t k = 0; k < cat.ui.size(); ++k) {
        const UiArt& u = cat.ui[k];
        const std::string f = "ui[" + std::to_string(k) + "] '" + u.name + "'";
        if (!names.insert(u.name).second) diag.Error("ui.json", f + ".name", "used twice");
        if (!IsKnownUiKind(u.kind))
            diag.Error("ui.json", f + ".kind", "unknown kind '" + u.kind + "'");
        if ((u.kind == "emoji" || u.kind == "icon" || u.kind == "iconOff") &&
            !src.Overridden(paths::Ui(u.name)) &&
            !std::filesystem::exists(src.twemojiDir / (u.picture + ".svg")))
            diag.Error("ui.json", f + ".picture", "no emoji '" + u.picture + "'");
        // An empty file name is tested apart, because joining it to the path would name the
        // scenery folder itself, which can exist.
        if (u.kind == "scenery" && !src.Overridden(paths::Ui(u.name)) &&
            (u.file.empty() || !std::filesystem::exists(cat.dir / "scenery" / u.file)))
            diag.Error("ui.json", f + ".file", "no drawing scenery/" + u.file);
        if (u.kind == "shape" && !IsKnownShape(u.shape))
            diag.Error("ui.json", f + ".shape", "unknown shape '" + u.shape + "'");
        // LoadUi accepts far larger numbers, so the range is held here: 0 and 4097 fail, 1 and
        // 4096 pass.
        if (u.width <= 0 || u.height <= 0 || u.width > 4096 || u.height > 4096)
            diag.Error("ui.json", f + ".size", "must be 1 to 4096 pixels each way");
    }
}

// Names need no test for duplicates, as LoadEffects takes them from the keys of one JSON object.
void CheckEffects(const Catalog& cat, Diagnostics& diag) {
    for (const Effect& e : cat.effects)
        if (e.name != paths::FileKey(e.name))
            diag.Error("effects.json", e.name, "must be lower-case ASCII letters, digits or _");
}

}  // namespace

// A missing emoji folder does not end the run. It is reported first, and things that rely on an
// emoji file then add messages of their own, so one cause can lie behind a long list.
void CheckCoverage(const Catalog& cat, const Sources& src, Diagnostics& diag) {
    if (!std::filesystem::is_directory(src.twemojiDir))
        diag.Error("the vector emoji set is not at " + src.twemojiDir.string() +
                   " (the build installs it with npm; see tools/package.json)");
    CheckThings(cat, src, diag);
    CheckLetters(cat, diag);
    CheckSyllables(cat, diag);
    CheckCategories(cat, diag);
    CheckDrawings(cat, diag);
    CheckTexts(cat, diag);
    CheckPuzzle(cat, diag);
    CheckUi(cat, src, diag);
    CheckEffects(cat, diag);
}

}  // namespace tumbalo::baker
