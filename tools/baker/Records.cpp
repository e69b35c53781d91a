// The content records of every screen, written per language with the orders the screens read.
//   Writer          one helper per record type, each returning the path it wrote
//   Letters         letter groups, alphabets and vowels (learn screens, quiz, bubbles)
//   Puzzle          letter groups with the same structure in both languages
//   Syllables       families per consonant (alphabet screen, bubbles)
//   Practice        question templates and answer names per quiz option
//   Colours, Numbers, Screens, Classic, PicturePool, Scales: the rest, screen by screen
#include <algorithm>

#include <nlohmann/json.hpp>

#include "Letters.h"
#include "Paths.h"
#include "Plan.h"

namespace tumbalo::baker {

using nlohmann::ordered_json;

namespace {

// Prefix of the type names in the records. Colours writes its "ColorData" type without it.
constexpr const char* kNs = "Tumbalo::NewClass::";

// The name may hold a slash of its own, as in Word, which puts each letter's words in a folder.
std::string In(const std::string& area, Lang l, const std::string& name) {
    return "content/" + area + "/" + LangCode(l) + "/" + name + ".json";
}

// An empty path means there is no clip, and the record then holds null instead of an empty string.
ordered_json Ref(const std::string& path) {
    return path.empty() ? ordered_json(nullptr) : ordered_json(path);
}

// Writes the records of one bake; each helper returns the path of the record it wrote.
class Writer {
public:
    // Keeps references only, so the plan and its catalog must outlive the writer.
    explicit Writer(PackPlan& plan) : plan(plan), cat(plan.cat) {}

    // Many lists share a thing, so its record is added on the first request and later ones just
    // get the path. Inside this class the name Thing means this method, which is why the type is
    // spelled baker::Thing.
    std::string Thing(Lang l, const baker::Thing& t) {
        const std::string path = In("things", l, t.id);
        if (!plan.Has(path)) plan.AddRecord(path, ObjectData(l, t, t.word[int(l)].text));
        return path;
    }

    // The text marks the letter being taught, so a thing listed under two letters needs two
    // records, and the letter's key is part of the path. Picture and voice are still the thing's
    // own.
    std::string Word(Lang l, const LetterWord& w, const std::string& letterKey) {
        const std::string path = In("words", l, letterKey + "/" + w.thing->id);
        if (!plan.Has(path)) plan.AddRecord(path, ObjectData(l, *w.thing, w.HighlightedText(l)));
        return path;
    }

    // Holds paths, not the records themselves, in the order given. It adds a record on each call,
    // without the Has check that Thing and Word make.
    std::string Array(const std::string& path, const std::vector<std::string>& records) {
        ordered_json j{{"type", std::string(kNs) + "SceneObjectDataArray"}};
        j["sceneObjectsData"] = records;
        plan.AddRecord(path, j);
        return path;
    }

    // One level up from Array: the entries are the paths of Array records, not of things.
    std::string ArrayX2(const std::string& path, const std::vector<std::string>& arrays) {
        ordered_json j{{"type", std::string(kNs) + "SceneObjectDataArrayX2"}};
        j["sceneObjectsDataArrayX2"] = arrays;
        plan.AddRecord(path, j);
        return path;
    }

    // The first text and audio given for a path stay, and later calls only get the path back. A
    // path must therefore stand for the same title everywhere, as when Practice and Classic both
    // ask for a colour's title.
    std::string Title(const std::string& path, const std::string& text, const std::string& audio) {
        if (!plan.Has(path))
            plan.AddRecord(
                path,
                {{"type", std::string(kNs) + "TitleData"}, {"text", text}, {"audio", Ref(audio)}});
        return path;
    }

    // The field name goes with the type: "TitleDataArrayX2" uses "titlesArrayX2", the other two
    // types use "titles". For "TitleDataArray" the entries are titles; for the other two they are
    // paths of such arrays.
    std::string Titles(const std::string& path, const std::string& type, const char* field,
                       const std::vector<std::string>& titles) {
        ordered_json j{{"type", std::string(kNs) + type}};
        j[field] = titles;
        plan.AddRecord(path, j);
        return path;
    }

    // Scales do not depend on the language, so the path has no language part.
    std::string Vector3(const std::string& name, float x, float y, float z) {
        const std::string path = "content/scales/" + name + ".json";
        plan.AddRecord(path,
                       {{"type", std::string(kNs) + "Vector3Data"}, {"sizeValue", {x, y, z}}});
        return path;
    }

    // A thing shown at a size: its picture, with the size's word and voice.
    std::string SizedThing(Lang l, const baker::Thing& t, const baker::Thing& size) {
        const std::string path = In("sizes", l, t.id + "_" + size.id);
        // Starts from the size's own record, then overwrites the two picture fields with the
        // thing's. Text, voice and sound remain the size's, and building the base also plans the
        // size's own picture.
        ordered_json j = ObjectData(l, size, size.word[int(l)].text);
        j["image"] = plan.Picture(t);
        j["squareImage"] = !t.wide;
        plan.AddRecord(path, j);
        return path;
    }

    // Plans the record of any listed thing that has none yet, so callers need not do it first.
    std::string ThingList(Lang l, const std::string& path,
                          const std::vector<const baker::Thing*>& ts) {
        std::vector<std::string> records;
        for (const baker::Thing* t : ts)
            records.push_back(Thing(l, *t));
        return Array(path, records);
    }

    // The thing's name as a title: its word and voice, in Spanish with its article where
    // `article` is set ("el perro"), since the question puts it after "¿Dónde está".
    std::string NameTitle(Lang l, const baker::Thing& t, bool article) {
        // English has no article here and falls through to the plain name. The two forms have
        // different path prefixes, "named_" and "thing_", because Title would otherwise hand back
        // whichever was written first.
        if (article && l == Lang::Es) {
            Spoken s = Plain(t.esArticle + " " + t.word[0].text);
            // A word with its own spoken form needs the article in front of that too, or the voice
            // would leave out what the screen shows.
            if (!t.word[0].say.empty()) s.say = t.esArticle + " " + t.word[0].say;
            return Title(In("titles", l, "named_" + t.id), s.text,
                         plan.Voice(l, "title", "named_" + t.id, s));
        }
        return Title(In("titles", l, "thing_" + t.id), t.word[int(l)].text, plan.ThingVoice(l, t));
    }

    // A number as the quiz names it: its numeral, said as its word.
    std::string NumberTitle(Lang l, const baker::Thing& t, int n) {
        // The path depends on n alone, so n must mean the same thing in every call. Practice and
        // Classic both count the catalog's numbers from 1.
        return Title(In("titles", l, "number_" + std::to_string(n)), std::to_string(n),
                     plan.ThingVoice(l, t));
    }

    // Shows the letter but speaks its name, which is a separate text in the catalog.
    std::string LetterTitle(Lang l, const Letter& letter) {
        return Title(In("titles", l, "letter_" + letter.key), letter.letter,
                     plan.Voice(l, "letter", letter.key, letter.name));
    }

    // Asks for the voice with the same kind, id and text as Colours does, so both records refer to
    // one clip.
    std::string ColourTitle(Lang l, const Colour& c) {
        return Title(In("titles", l, "colour_" + c.id), c.word[int(l)],
                     plan.Voice(l, "colour", c.id, Plain(c.word[int(l)])));
    }

    // The key names both the record and the clip, so it must be unique among a language's titles.
    // Prefixes such as "practice_", "count_" and "classic_" keep the callers apart.
    std::string SpokenTitle(Lang l, const std::string& key, const Spoken& s) {
        return Title(In("titles", l, key), s.text, plan.Voice(l, "title", key, s));
    }

    // The key comes from the syllable's text, so a syllable found in two families shares one title
    // and one clip.
    std::string SyllableTitle(Lang l, const Spoken& s) {
        const std::string key = paths::FileKey(s.text);
        return Title(In("titles", l, "syllable_" + key), s.text, plan.Voice(l, "syllable", key, s));
    }

    // Public because the planning functions below read the catalog through the writer, and Colours
    // adds its records straight to the plan.
    PackPlan& plan;
    const Catalog& cat;

private:
    // Asking for the picture, voice and sound here is what brings those files into the pack. The
    // shown text is passed in because Word highlights a letter in it, while the voice is the
    // thing's plain word in either case.
    ordered_json ObjectData(Lang l, const baker::Thing& t, const std::string& text) {
        ordered_json j{{"type", std::string(kNs) + "SceneObjectData"}};
        j["image"] = plan.Picture(t);
        j["text"] = text;
        j["audioName"] = plan.ThingVoice(l, t);
        j["audioObject"] = Ref(plan.ThingSound(t));
        j["squareImage"] = !t.wide;
        return j;
    }
};

// An empty habitat selects all animals; the catalog's order is kept.
std::vector<const Thing*> Animals(const Catalog& cat, const std::string& habitat) {
    std::vector<const Thing*> out;
    for (const Thing* t : cat.ThingsOf("animal"))
        if (habitat.empty() || t->habitat == habitat) out.push_back(t);
    return out;
}

// Writes one array of words per letter, then the alphabet as the list of those arrays.
void Letters(Writer& w, Lang l) {
    std::vector<std::string> all, vowels;
    for (const LetterGroup& g : LetterGroups(w.cat, l)) {
        std::vector<std::string> words;
        for (const LetterWord& lw : g.words)
            words.push_back(w.Word(l, lw, g.letter->key));
        all.push_back(w.Array(In("letters", l, g.letter->key), words));
    }
    // Vowels reuse the arrays written above by building the same path again. This holds only while
    // LetterGroups gives a group for each vowel; otherwise the path would name no record.
    for (const Letter* v : VowelLetters(w.cat, l))
        vowels.push_back(In("letters", l, v->key));
    w.ArrayX2(In("letters", l, "alphabet"), all);
    w.ArrayX2(In("letters", l, "vowels"), vowels);
}

// Called once for both languages, since each list depends on what the other language has.
void Puzzle(Writer& w) {
    // The puzzle walks the same group and record indices in both languages, so both get the same
    // groups (the letters both alphabets share, in English order) with the same number of
    // records (as many as the poorer language has).
    std::array<std::vector<LetterGroup>, 2> groups{LetterGroups(w.cat, Lang::Es),
                                                   LetterGroups(w.cat, Lang::En)};
    std::array<std::vector<std::string>, 2> lists;
    for (const LetterGroup& en : groups[1]) {
        const LetterGroup* es = nullptr;
        for (const LetterGroup& g : groups[0])
            if (g.letter->letter == en.letter->letter) es = &g;
        // A letter that only English has is left out of both lists, which keeps entry i the same
        // letter in each.
        if (!es) continue;
        // With 3 Spanish words and 5 English ones, n is 3 and each language gets its first three.
        const size_t n = std::min(es->words.size(), en.words.size());
        for (Lang l : kLangs) {
            const LetterGroup& g = l == Lang::Es ? *es : en;
            std::vector<std::string> words;
            // Letters has already planned these word records by the time PlanRecords gets here, so
            // Word only returns their paths.
            for (size_t k = 0; k < n; ++k)
                words.push_back(w.Word(l, g.words[k], g.letter->key));
            lists[int(l)].push_back(w.Array(In("puzzle", l, g.letter->key), words));
        }
    }
    for (Lang l : kLangs)
        w.ArrayX2(In("puzzle", l, "letters"), lists[int(l)]);
}

// Goes through the alphabet, not the syllable map, so the families come out in alphabet order.
void Syllables(Writer& w, Lang l) {
    std::vector<std::string> families;
    for (const Letter& letter : w.cat.alphabet[int(l)]) {
        auto it = w.cat.syllables[int(l)].find(letter.letter);
        // A letter without syllables adds no entry, so a position in "all" is not a position in
        // the alphabet: if the second letter has none, the third letter's family is entry 1.
        if (it == w.cat.syllables[int(l)].end()) continue;
        std::vector<std::string> titles;
        for (const Spoken& s : it->second)
            titles.push_back(w.SyllableTitle(l, s));
        families.push_back(
            w.Titles(In("syllables", l, letter.key), "TitleDataArray", "titles", titles));
    }
    w.Titles(In("syllables", l, "all"), "TitleDataArrayX2", "titlesArrayX2", families);
}

// Builds two parallel lists: entry i of the templates and entry i of the answers both belong to
// practiceKinds[i].
void Practice(Writer& w, Lang l) {
    const Catalog& cat = w.cat;
    std::vector<std::string> templates, answers;
    for (const std::string& kind : cat.practiceKinds) {
        auto it = cat.practice.find(kind);
        // A kind without a practice text gets a default Spoken, so its place in the list is still
        // filled.
        const Spoken s = it == cat.practice.end() ? Spoken{} : it->second.text[int(l)];
        templates.push_back(w.SpokenTitle(l, "practice_" + kind, s));

        std::vector<std::string> names;
        if (kind == "vowels") {
            for (const Letter* v : VowelLetters(cat, l))
                names.push_back(w.LetterTitle(l, *v));
        } else if (kind == "alphabet") {
            for (const Letter& letter : cat.alphabet[int(l)])
                names.push_back(w.LetterTitle(l, letter));
        } else if (kind == "numbers") {
            // The numeral is the position in the catalog, not something read from the thing, so
            // the catalog must list the numbers upwards from one.
            int n = 0;
            for (const Thing* t : cat.ThingsOf("number"))
                names.push_back(w.NumberTitle(l, *t, ++n));
        } else if (kind == "colours") {
            for (const Colour& c : cat.colours)
                names.push_back(w.ColourTitle(l, c));
        } else if (kind == "animals" || kind == "music") {
            // These names follow the question with their Spanish article; sizes and shapes below
            // are named without one.
            for (const Thing* t : cat.ThingsOf(kind == "music" ? "instrument" : "animal"))
                names.push_back(w.NameTitle(l, *t, true));
        } else if (kind == "sizes" || kind == "shapes") {
            for (const Thing* t : cat.ThingsOf(kind == "sizes" ? "size" : "shape"))
                names.push_back(w.NameTitle(l, *t, false));
        }
        // Added even when no branch above matched, with an empty list, so the answers stay in step
        // with the templates.
        answers.push_back(
            w.Titles(In("practice", l, "answers_" + kind), "TitleDataArray", "titles", names));
    }
    w.Titles(In("practice", l, "templates"), "TitleDataArray", "titles", templates);
    w.Titles(In("practice", l, "answers"), "TitleDataArrayOfArray", "titles", answers);
}

// Each colour gets a record of its own and a list of the things that have it.
void Colours(Writer& w, Lang l) {
    std::vector<std::string> groups;
    for (const Colour& c : w.cat.colours) {
        ordered_json j{{"type", "ColorData"}};
        j["color"] = c.rgba;
        j["text"] = c.word[int(l)];
        j["audio"] = w.plan.Voice(l, "colour", c.id, Plain(c.word[int(l)]));
        w.plan.AddRecord(In("colours", l, c.id), j);
        std::vector<const Thing*> things;
        // Shapes are kept out of these lists even when the catalog gives them this colour.
        for (const Thing& t : w.cat.things)
            if (t.colour == c.id && t.category != "shape") things.push_back(&t);
        // A colour with no things still gets an empty list, so entry i here is always colour i of
        // the catalog.
        groups.push_back(w.ThingList(l, In("colours", l, c.id + "_things"), things));
    }
    w.ArrayX2(In("colours", l, "things"), groups);
}

void PicturePool(Writer& w) {
    // Groups of pictures shown the same on every tile (sizes, counting, the numbers screen):
    // one group per kind of thing, Spanish records (only the pictures are read).
    std::vector<std::string> groups;
    const std::pair<const char*, std::vector<const Thing*>> kinds[] = {
        {"fruit", w.cat.ThingsOf("fruit")},       {"farm", Animals(w.cat, "farm")},
        {"domestic", Animals(w.cat, "domestic")}, {"wild", Animals(w.cat, "wild")},
        {"vehicles", w.cat.ThingsOf("vehicle")},  {"instruments", w.cat.ThingsOf("instrument")},
    };
    // The order of the table above is the order of the groups. The things' Spanish records are
    // planned already, so only the lists are new.
    for (const auto& [name, things] : kinds)
        groups.push_back(
            w.ThingList(Lang::Es, "content/pictures/" + std::string(name) + ".json", things));
    w.ArrayX2("content/pictures/groups.json", groups);
}

void Scales(Writer& w) {
    // Sizes in the quiz's order: small, big, normal (entry 2 is every tile's normal scale).
    w.Vector3("small", 0.6f, 0.6f, 1.0f);
    w.Vector3("big", 1.3f, 1.3f, 1.0f);
    w.Vector3("normal", 1.0f, 1.0f, 1.0f);
    w.Vector3("zero", 0.0f, 0.0f, 0.0f);
    w.Vector3("one", 1.0f, 1.0f, 1.0f);
    // The numbers screen: the tile scale when n tiles are shown.
    const float tile[] = {1.6f, 1.4f, 1.25f, 1.1f, 1.0f, 0.9f, 0.85f, 0.8f, 0.75f};
    // Entry n - 1 belongs to n tiles: three tiles use tile[2], which is 1.25. The table must have
    // as many entries as the loop has steps.
    for (int n = 1; n <= 9; ++n)
        w.Vector3("count_" + std::to_string(n), tile[n - 1], tile[n - 1], 1.0f);
}

// Besides the full list, writes one list per upper limit: "upto_3" holds the first three numbers.
// The lists overlap but share the same thing records.
void Numbers(Writer& w, Lang l) {
    const auto numbers = w.cat.ThingsOf("number");
    w.ThingList(l, In("numbers", l, "numbers"), numbers);
    for (size_t n = 1; n <= numbers.size(); ++n)
        w.ThingList(l, In("numbers", l, "upto_" + std::to_string(n)),
                    std::vector<const Thing*>(numbers.begin(), numbers.begin() + long(n)));
}

// Writes the plain lists of several screens, then the loose titles, the counting words and the
// gate's texts.
void Screens(Writer& w, Lang l) {
    const Catalog& cat = w.cat;
    w.ThingList(l, In("animals", l, "all"), Animals(cat, ""));
    for (const char* habitat : {"farm", "domestic", "wild"})
        w.ThingList(l, In("animals", l, habitat), Animals(cat, habitat));
    w.ThingList(l, In("shapes", l, "all"), cat.ThingsOf("shape"));
    w.ThingList(l, In("instruments", l, "all"), cat.ThingsOf("instrument"));
    w.ThingList(l, In("sizes", l, "names"), cat.ThingsOf("size"));
    // The sizes screen's tiles are, in order, normal, small and big: the sizes in the quiz's
    // order are small, big and normal.
    const auto sizes = cat.ThingsOf("size");
    // The indexes below need exactly three sizes; with any other number none of these arrays is
    // written. An id in learnSizes that the catalog does not know is passed over.
    if (sizes.size() == 3)
        for (const std::string& id : cat.learnSizes)
            if (const Thing* t = cat.FindThing(id))
                w.Array(In("sizes", l, id),
                        {w.SizedThing(l, *t, *sizes[2]), w.SizedThing(l, *t, *sizes[0]),
                         w.SizedThing(l, *t, *sizes[1])});
    for (const char* category : {"fruit", "vehicle", "object"})
        w.ThingList(l, In("lists", l, category), cat.ThingsOf(category));

    // A title with no text in this language gets neither a record nor a clip.
    for (const auto& [key, title] : cat.titles)
        if (!title.text[int(l)].text.empty()) w.SpokenTitle(l, key, title.text[int(l)]);

    std::vector<std::string> counts;
    // Keys count from 1, so the first word becomes "count_1". The gate's instructions below count
    // from 0.
    for (size_t i = 0; i < cat.countWords[int(l)].size(); ++i)
        counts.push_back(
            w.SpokenTitle(l, "count_" + std::to_string(i + 1), cat.countWords[int(l)][i]));
    w.Titles(In("counting", l, "count_words"), "TitleDataArray", "titles", counts);

    // The gate's texts are shown only.
    w.Title(In("parental", l, "caption"), cat.parentalCaption[int(l)], {});
    std::vector<std::string> instructions;
    // The empty audio path becomes null in the record, and no voice is planned.
    for (size_t i = 0; i < cat.parentalInstructions[int(l)].size(); ++i)
        instructions.push_back(w.Title(In("parental", l, "instruction_" + std::to_string(i)),
                                       cat.parentalInstructions[int(l)][i], {}));
    w.Titles(In("parental", l, "instructions"), "TitleDataArray", "titles", instructions);
}

// Works from the catalog's own selections of vowels, colours, sizes and shapes, and mostly reuses
// titles and things that other screens have planned. Names and pictures go into separate lists
// matched by position, so an entry must be added to both or to neither.
void Classic(Writer& w, Lang l) {
    const Catalog& cat = w.cat;
    std::vector<std::string> titles;
    // The order of this list is the order of the titles, and a kind the catalog lacks still takes
    // its place with a default Spoken.
    for (const char* kind : {"vowels", "numbers", "colours", "sizes", "shapes"}) {
        auto it = cat.classicTitles.find(kind);
        const Spoken s = it == cat.classicTitles.end() ? Spoken{} : it->second.text[int(l)];
        titles.push_back(w.SpokenTitle(l, std::string("classic_") + kind, s));
    }
    w.Titles(In("classic", l, "titles"), "TitleDataArray", "titles", titles);

    std::vector<std::string> vowels, vowelPictures;
    const auto groups = VowelGroups(cat, l);
    // The order is that of classicVowels, not of the alphabet. A vowel without a group is missing
    // from both lists, so they stay matched.
    for (const std::string& v : cat.classicVowels)
        for (const LetterGroup& g : groups)
            if (g.letter->letter == v) {
                vowels.push_back(w.LetterTitle(l, *g.letter));
                std::vector<std::string> pics;
                // Takes at most classicPicturesPerVowel words, fewer when the group is shorter. It
                // uses the plain thing records, so no letter is highlighted.
                for (size_t k = 0; k < g.words.size() && int(k) < cat.classicPicturesPerVowel; ++k)
                    pics.push_back(w.Thing(l, *g.words[k].thing));
                vowelPictures.push_back(w.Array(In("classic", l, "vowel_" + g.letter->key), pics));
            }
    w.Titles(In("classic", l, "vowels"), "TitleDataArray", "titles", vowels);
    w.ArrayX2(In("classic", l, "vowel_pictures"), vowelPictures);

    std::vector<std::string> numbers;
    int n = 0;
    // Counts from 1 just as Practice does, so the titles at these paths are the same ones.
    for (const Thing* t : cat.ThingsOf("number"))
        numbers.push_back(w.NumberTitle(l, *t, ++n));
    w.Titles(In("classic", l, "numbers"), "TitleDataArray", "titles", numbers);
    w.ThingList(l, In("classic", l, "number_pictures"), cat.ThingsOf("number"));

    std::vector<std::string> colours, colourPictures;
    // An unknown colour id is skipped before either list is touched.
    for (const std::string& id : cat.classicColours)
        if (const Colour* c = cat.FindColour(id)) {
            colours.push_back(w.ColourTitle(l, *c));
            std::vector<std::string> pics;
            // Takes the first matches in catalog order up to the limit, leaving out shapes as
            // Colours does.
            for (const Thing& t : cat.things)
                if (t.colour == id && t.category != "shape" &&
                    int(pics.size()) < cat.classicPicturesPerColour)
                    pics.push_back(w.Thing(l, t));
            colourPictures.push_back(w.Array(In("classic", l, "colour_" + id), pics));
        }
    w.Titles(In("classic", l, "colours"), "TitleDataArray", "titles", colours);
    w.ArrayX2(In("classic", l, "colour_pictures"), colourPictures);

    std::vector<std::string> sizes;
    // Size words have no id in the catalog, so their position names them; reordering the words
    // changes which text each path holds.
    for (size_t k = 0; k < cat.classicSizes[int(l)].size(); ++k)
        sizes.push_back(w.SpokenTitle(l, "classic_size_" + std::to_string(k),
                                      Plain(cat.classicSizes[int(l)][k])));
    w.Titles(In("classic", l, "sizes"), "TitleDataArray", "titles", sizes);
    // Only English has superlatives, so the Spanish folder has no such list.
    if (l == Lang::En) {
        std::vector<std::string> sup;
        for (size_t k = 0; k < cat.classicSuperlatives.size(); ++k)
            sup.push_back(w.SpokenTitle(l, "classic_superlative_" + std::to_string(k),
                                        Plain(cat.classicSuperlatives[k])));
        w.Titles(In("classic", l, "size_superlatives"), "TitleDataArray", "titles", sup);
    }
    // Neither the path nor the values depend on the language, so both passes of Classic describe
    // the same scale records.
    for (size_t k = 0; k < cat.classicSizeScale.size(); ++k) {
        const float s = cat.classicSizeScale[k];
        w.Vector3("classic_size_" + std::to_string(k), s, s, s);
    }

    std::vector<std::string> shapes;
    std::vector<const Thing*> shapeThings;
    // Title and picture are added together, so an unknown id leaves no gap between the two lists.
    for (const std::string& id : cat.classicShapes)
        if (const Thing* t = cat.FindThing(id)) {
            shapes.push_back(w.NameTitle(l, *t, false));
            shapeThings.push_back(t);
        }
    w.Titles(In("classic", l, "shapes"), "TitleDataArray", "titles", shapes);
    w.ThingList(l, In("classic", l, "shape_pictures"), shapeThings);
}

}  // namespace

// Plans the language-bound screens once per language. The three calls after the loop run once,
// because Puzzle covers both languages itself and the other two have a single set of paths.
void PlanRecords(PackPlan& plan) {
    Writer w(plan);
    for (Lang l : kLangs) {
        // Every thing has its record in both languages, whether or not a list uses it.
        for (const Thing& t : plan.cat.things)
            w.Thing(l, t);
        Letters(w, l);
        Syllables(w, l);
        Practice(w, l);
        Colours(w, l);
        Numbers(w, l);
        Screens(w, l);
        Classic(w, l);
    }
    Puzzle(w);
    PicturePool(w);
    Scales(w);
}

}  // namespace tumbalo::baker
