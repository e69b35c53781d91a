/*
 * Builds a miniature catalog in memory and puts it on disk, ready to bake. A SmallCatalog starts
 * with its JSON fields filled in; a caller may edit them and then calls Write, which dumps them as
 * they stand at that moment and returns the Sources that point at the files. The fields refer to
 * one another by id, so renaming something in one usually means renaming it in others. Pictures
 * and fonts come from short strings passed through WriteText, so Write needs no input files.
 */
#pragma once

// A small, complete catalog written to a temporary folder, with its own emoji set and fonts, so
// a test can break one thing and bake in a second or two.

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Sources.h"
#include "tests/support/TestFolder.h"

namespace tumbalo::baker::testing {

using nlohmann::json;

// A fresh folder of the running test's own (see tests/support/TestFolder.h).
inline std::filesystem::path NewTempDir(const std::string& name) {
    return ::test::TestFolder(name);
}

// Folders are made first because ofstream does not create them. Binary mode keeps line ends as
// given on every platform, and an existing file is replaced. The temporary stream closes at the
// end of its statement, so the file is closed before the function returns.
inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A flat emoji-like SVG: a coloured disc on a transparent 36×36 view box.
inline std::string DiscSvg(const char* fill) {
    // The disc spans 6 to 30 on both axes (18 ± 12), leaving a transparent margin of 6 units.
    // `fill` is pasted in unescaped, so it has to be a plain SVG colour.
    return std::string(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 36 36\"><circle "
               "cx=\"18\" cy=\"18\" r=\"12\" fill=\"") +
           fill + "\"/></svg>";
}

// The fields are parsed by member initialisers, so each instance has its own copies to edit, and
// malformed JSON throws as soon as one is constructed.
struct SmallCatalog {
    // Pictures e001 to e010 match the files Write creates, while the `numeral:`, `shape:` and
    // `size:` ones get no file. Both languages have two words for A and for B (avión and ancla,
    // airplane and anchor), and Spanish has chile and choclo for CH. Each of the three habitats
    // has one animal.
    json things = json::parse(R"([
      { "id": "avion", "es": "avión", "en": "airplane", "picture": "e001", "category": "vehicle" },
      { "id": "ancla", "es": "ancla", "en": "anchor", "picture": "e002", "category": "object", "colour": "rojo" },
      { "id": "barco", "es": "barco", "en": "boat", "picture": "e003", "category": "vehicle", "wide": true },
      { "id": "bici", "es": "bici", "en": "bike", "picture": "e004", "category": "vehicle" },
      { "id": "chile", "es": "chile", "en": "chili", "picture": "e005", "category": "fruit", "colour": "rojo" },
      { "id": "choclo", "es": "choclo", "en": "corn", "picture": "e006", "category": "fruit" },
      { "id": "vaca", "es": "vaca", "esArticle": "la", "en": "cow", "picture": "e007", "category": "animal", "habitat": "farm", "call": "moo" },
      { "id": "perro", "es": "perro", "en": "dog", "picture": "e008", "category": "animal", "habitat": "domestic" },
      { "id": "leon", "es": "león", "en": "lion", "picture": "e009", "category": "animal", "habitat": "wild" },
      { "id": "piano", "es": "piano", "en": "piano", "picture": "e010", "category": "instrument", "sound": { "program": 0, "notes": [60, 67] } },
      { "id": "uno", "es": "uno", "en": "one", "picture": "numeral:1", "category": "number", "letters": false },
      { "id": "circulo", "es": "círculo", "en": "circle", "picture": "shape:circle", "category": "shape", "colour": "rojo", "letters": false },
      { "id": "grande", "es": "grande", "en": "big", "picture": "size:1", "category": "size", "letters": false }
    ])");
    // `rojo` is the id that things, drawing regions and the classic colour list use, so it must
    // change in all of them together.
    json colours = json::parse(
        R"({ "colours": [ { "id": "rojo", "es": "rojo", "en": "red", "rgb": "#E53935" } ] })");
    json letters = json::parse(R"({
      "es": [ { "letter": "A", "key": "a", "name": "a" }, { "letter": "B", "key": "b", "name": "be" },
              { "letter": "CH", "key": "ch", "name": "che" } ],
      "en": [ { "letter": "A", "key": "a", "name": "ay" }, { "letter": "B", "key": "b", "name": "bee" } ],
      "vowels": [ "A" ] })");
    // Keys are the capital `letter` values from `letters`. An entry is either a plain string or an
    // object that gives the spoken form apart from the text; both forms appear here.
    json syllables = json::parse(R"({ "es": { "B": ["ba", "bo"], "CH": ["cha"] },
                                     "en": { "B": [ { "text": "ba", "say": "[[b'a]]" } ] } })");
    // The key `moo` is what the cow's `call` names.
    json calls = json::parse(
        R"({ "moo": [ { "at": 0, "dur": 0.8, "f0": [130, 100], "formants": [[320, 700, 2400]] } ] })");
    json texts = json::parse(R"({
      "practice": {
        "vowels": { "es": { "text": "Elige {}", "say": "Elige" }, "en": { "text": "Choose {}", "say": "Choose" } },
        "alphabet": { "es": { "text": "Elige {}", "say": "Elige" }, "en": { "text": "Choose {}", "say": "Choose" } },
        "numbers": { "es": { "text": "Elige {}", "say": "Elige" }, "en": { "text": "Choose {}", "say": "Choose" } },
        "colours": { "es": { "text": "Elige {}", "say": "Elige" }, "en": { "text": "Choose {}", "say": "Choose" } },
        "animals": { "es": { "text": "Elige {}", "say": "Elige" }, "en": { "text": "Choose {}", "say": "Choose" } },
        "sizes": { "es": { "text": "Elige {}", "say": "Elige" }, "en": { "text": "Choose {}", "say": "Choose" } },
        "shapes": { "es": { "text": "Elige {}", "say": "Elige" }, "en": { "text": "Choose {}", "say": "Choose" } },
        "music": { "es": { "text": "Elige {}", "say": "Elige" }, "en": { "text": "Choose {}", "say": "Choose" } } },
      "titles": { "object": { "en": { "text": "object" } },
                  "guessSound": { "es": { "text": "¿Qué suena?" }, "en": { "text": "What is playing?" } } },
      "parental": { "caption": { "es": "Adultos", "en": "Grown-ups" },
                    "instructions": { "es": [ "Une el círculo" ], "en": [ "Join the circle" ] } },
      "countWords": { "es": [ "uno", "dos" ], "en": [ "one", "two" ] },
      "classic": {
        "titles": { "vowels": { "es": { "text": "Vocal " }, "en": { "text": "Vowel " } },
                    "numbers": { "es": { "text": "Número " }, "en": { "text": "Number " } },
                    "colours": { "es": { "text": "Color " }, "en": { "text": "Colour " } },
                    "sizes": { "es": { "text": "Más " }, "en": { "text": "The " } },
                    "shapes": { "es": { "text": "Forma " }, "en": { "text": "Shape " } } },
        "vowels": [ "A" ], "colours": [ "rojo" ], "shapes": [ "circulo" ],
        "sizes": { "es": [ "grande", "pequeño" ], "en": [ "Big", "Small" ],
                   "enSuperlatives": [ "biggest", "smallest" ], "scale": [ 1.3, 0.6 ] } } })");
    // Each path is a nearly full circle drawn as one arc. It ends at x 31.9 instead of 32 because
    // SVG drops an arc whose two ends coincide. Both circles centre on about (32, 32), with radii
    // 24 and 8, so the child region lies inside its parent.
    json colouring =
        json::parse(R"({ "size": 64, "drawings": [ { "id": "sol", "es": "sol", "en": "sun",
      "regions": [ { "id": "disco", "colour": "rojo", "d": "M32 8 A24 24 0 1 1 31.9 8 Z",
                     "children": [ { "id": "centro", "colour": "rojo", "d": "M32 24 A8 8 0 1 1 31.9 24 Z" } ] } ] } ] })");
    json effects = json::parse(R"({ "click": { "phrase": { "drums": [76], "step": 120 } } })");
    json ui = json::parse(
        R"({ "ui": [ { "name": "button_red", "kind": "button", "colour": "#E53935", "size": [120, 60] } ] })");
    // These counts fit the data above closely: three animals, one drawing, two count words, and
    // two regions only if the nested one is counted. Taking out `bici`, for example, leaves a
    // single Spanish word for B against `wordsPerLetter` 2.
    json requirements = json::parse(R"({
      "wordsPerLetter": 2, "spanishLetters": 3, "englishLetters": 2, "numbers": 1, "colours": 1,
      "thingsPerColour": 2, "animals": 3, "animalsPerHabitat": 1, "sizes": 1, "shapes": 1,
      "instruments": 1, "guessSoundInstruments": 1, "drawings": 1, "regionsMin": 2, "regionsMax": 8,
      "countWords": 2, "puzzleRecordsPerGroup": 2, "parentalInstructions": 1 })");

    // Writes the catalog, an emoji set holding e001 ... e010 and stand-in font files under
    // `root`, and returns sources that read them and bake into root/pack.
    Sources Write(const std::filesystem::path& root) const {
        const auto cat = root / "assets" / "content";
        // The array is wrapped in an object under `things`; the other fields already hold their
        // whole document and are dumped as they are.
        WriteText(cat / "catalog.json", json{{"things", things}}.dump(2));
        WriteText(cat / "colours.json", colours.dump(2));
        WriteText(cat / "letters.json", letters.dump(2));
        WriteText(cat / "syllables.json", syllables.dump(2));
        WriteText(cat / "calls.json", calls.dump(2));
        WriteText(cat / "texts.json", texts.dump(2));
        WriteText(cat / "colouring.json", colouring.dump(2));
        WriteText(cat / "ui.json", ui.dump(2));
        WriteText(cat / "effects.json", effects.dump(2));
        WriteText(cat / "requirements.json", requirements.dump(2));
        const char* fills[] = {"#DD2E44", "#3B88C3", "#77B255", "#FFCC4D", "#F4900C"};
        // The names are padded to three digits to match the `picture` ids, so 1 gives e001.svg and
        // 10 gives e010.svg. Five colours serve ten files, so e001 and e006 look the same.
        for (int i = 1; i <= 10; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "e%03d.svg", i);
            WriteText(root / "emoji" / name, DiscSvg(fills[i % 5]));
        }
        // Each file holds its own name after the word `font`, so the four differ in content.
        for (const char* f : {"Andika-Regular.ttf", "Andika-Bold.ttf", "Andika-Italic.ttf",
                              "Andika-BoldItalic.ttf"})
            WriteText(root / "fonts" / f, std::string("font ") + f);
        // Fields of Sources not set here keep their defaults. `outDir` is only named, not created,
        // and `catalogDir` lies inside `assetsDir`.
        Sources src;
        src.catalogDir = cat;
        src.assetsDir = root / "assets";
        src.twemojiDir = root / "emoji";
        src.fontDir = root / "fonts";
        src.outDir = root / "pack";
        return src;
    }
};

}  // namespace tumbalo::baker::testing
