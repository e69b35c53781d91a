#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Diagnostics.h"

namespace tumbalo::baker {

enum class Lang { Es = 0, En = 1 };
inline constexpr std::array<Lang, 2> kLangs{Lang::Es, Lang::En};
inline const char* LangCode(Lang l) {
    return l == Lang::Es ? "es" : "en";
}
inline const char* LangName(Lang l) {
    return l == Lang::Es ? "Spanish" : "English";
}

// A word and what the voice reads for it (the same unless the catalog says otherwise).
struct Spoken {
    std::string text;
    std::string say;
    std::string voice;  // "male" for the second voice; empty for the usual one
    const std::string& Say() const { return say.empty() ? text : say; }
};

inline Spoken Plain(std::string text) {
    Spoken s;
    s.text = std::move(text);
    return s;
}

struct InstrumentSound {
    int program = 0;
    std::vector<int> notes;
    std::vector<int> drums;
    bool legato = false;
    int step = 240;  // ticks from one note to the next (480 a beat)
};

struct Thing {
    std::string id;
    std::array<Spoken, 2> word;  // indexed by Lang
    std::string esArticle = "el";
    std::string picture;  // emoji code point, draw:, shape:, numeral:, size:
    std::map<std::string, std::string> recolour;
    bool wide = false;
    std::string category;
    std::string habitat;
    std::string colour;
    std::optional<InstrumentSound> sound;
    std::string call;
    bool inLetters = true;
    std::array<std::vector<std::string>, 2> extraLetters;
    int index = 0;  // position in catalog.json, for messages
};

struct Colour {
    std::string id;
    std::array<std::string, 2> word;
    std::array<float, 4> rgba{};
    std::string hex;
};

struct Letter {
    std::string letter;  // as shown: "A", "CH", "Ñ"
    std::string key;     // ASCII, names files
    Spoken name;         // the letter's name, as the voice says it
};

struct CallSegment {
    double at = 0, dur = 0;
    std::string source = "pulse";
    std::vector<double> f0;
    std::vector<std::array<double, 3>> formants;
    double vibratoRate = 0, vibratoDepth = 0, tremoloRate = 0, tremoloDepth = 0;
    double noise = 0, gain = 1;
};

// A sound effect of the UI (a click, a right or wrong answer, a pop): a short phrase or a
// synthesised sound.
struct Effect {
    std::string name;
    std::optional<InstrumentSound> phrase;
    std::vector<CallSegment> segments;
};

struct Region {
    std::string id;
    std::string colour;
    std::string d;
    std::vector<Region> children;
};

struct Drawing {
    std::string id;
    std::array<std::string, 2> word;
    std::vector<Region> regions;
};

struct UiArt {
    std::string name, kind, colour, from, to, picture, shape, dir;
    std::string file;  // "scenery": the drawing under scenery/, relative to the catalog folder
    int width = 0, height = 0;
};

// A spoken title in both languages; an empty text means none in that language.
struct Title {
    std::array<Spoken, 2> text;
};

// The counts and sizes the screens rely on (requirements.json); a small catalog may ask less.
struct Requirements {
    int wordsPerLetter = 3;
    int numbers = 9;
    int colours = 8;
    int thingsPerColour = 3;
    int animals = 20;
    int animalsPerHabitat = 7;
    int sizes = 3;
    int shapes = 8;
    int instruments = 10;
    int guessSoundInstruments = 8;
    int drawings = 4;
    int regionsMin = 4, regionsMax = 8;
    int syllablesMax = 5;
    int spanishLetters = 29, englishLetters = 26;
    int countWords = 10;
    int puzzleRecordsPerGroup = 2;
    int parentalInstructions = 3;
};

struct Catalog {
    std::filesystem::path dir;
    std::vector<Thing> things;
    std::vector<Colour> colours;
    std::array<std::vector<Letter>, 2> alphabet;
    std::vector<std::string> vowels;
    int maxWordsPerLetter = 6;
    std::array<std::map<std::string, std::vector<Spoken>>, 2> syllables;  // by letter
    std::map<std::string, std::vector<CallSegment>> calls;
    std::vector<Drawing> drawings;
    int drawingSize = 768;
    std::vector<UiArt> ui;
    std::vector<Effect> effects;
    Requirements req;

    // texts.json
    std::vector<std::string> practiceKinds;  // the quiz's option order
    std::map<std::string, Title> practice;   // by kind
    std::map<std::string, Title> titles;     // by key
    std::array<std::string, 2> parentalCaption;
    std::array<std::vector<std::string>, 2> parentalInstructions;
    std::array<std::vector<Spoken>, 2> countWords;
    std::map<std::string, Title> classicTitles;  // by kind
    std::vector<std::string> classicVowels, classicColours, classicShapes;
    std::array<std::vector<std::string>, 2> classicSizes;
    std::vector<std::string> classicSuperlatives;
    std::vector<float> classicSizeScale;
    int classicPicturesPerVowel = 3, classicPicturesPerColour = 3;
    std::vector<std::string> learnSizes;  // things the sizes screen shows at three sizes

    const Thing* FindThing(const std::string& id) const;
    const Colour* FindColour(const std::string& id) const;
    std::vector<const Thing*> ThingsOf(const std::string& category) const;
};

// Reads catalog.json and its sibling files from `dir`. Problems go to `diag`; what could be read
// is kept, so one run reports every problem.
Catalog LoadCatalog(const std::filesystem::path& dir, Diagnostics& diag);

}  // namespace tumbalo::baker
