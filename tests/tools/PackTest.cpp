/*
 * Checks the shipped content in two forms: the baker's folder of loose records and media, and the
 * single pack file the game opens. Records are JSON files that refer to one another by path, so
 * most tests load a list, follow its paths to further records and compare counts, order or fields
 * between languages and screens. Others walk whole folders to resolve references and to decode
 * each picture and clip. The tests only read, and they are skipped when the folder or the pack
 * they need is absent.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "MediaChecks.h"
#include "engine/assets/Pack.h"

// Reads the pack the build baked from the shipped catalog and checks what the screens rely on.
// Skipped when the pack has not been baked.

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The baker's working folder: every record it makes, also of screens still to come.
const fs::path kPack = TUMBALO_PACK_DIR;

// Throws when the file is missing or is not valid JSON. GoogleTest turns the exception into a
// failure of the test that asked for the record, so callers need not check.
json Record(const std::string& path) {
    std::ifstream in(kPack / path);
    if (!in) throw std::runtime_error("no record " + path);
    return json::parse(in);
}

// Follows one level of paths: the list names group records, and the result holds those records in
// list order, so equal indices can be compared across languages.
std::vector<json> Groups(const std::string& x2) {
    std::vector<json> out;
    const json list = Record(x2);  // kept: a range over a temporary's member would dangle
    for (const json& g : list["sceneObjectsDataArrayX2"])
        out.push_back(Record(g));
    return out;
}

// Counts the paths in the list without opening them. On this non-const temporary a missing key
// yields null, whose size is 0, so it shows up as a wrong count and not as an exception.
size_t Count(const std::string& array) {
    return Record(array)["sceneObjectsData"].size();
}

class ShippedPack : public ::testing::Test {
protected:
    // One record stands for the whole bake. Skipping in SetUp also keeps the test body from
    // running.
    void SetUp() override {
        if (!fs::exists(kPack / "content/letters/es/alphabet.json"))
            GTEST_SKIP() << "the pack is not baked at " << kPack;
    }
};

TEST_F(ShippedPack, LetterScreensHaveEveryLetterWithItsWords) {
    const auto es = Groups("content/letters/es/alphabet.json");
    const auto en = Groups("content/letters/en/alphabet.json");
    EXPECT_EQ(es.size(), 29u);
    EXPECT_EQ(en.size(), 26u);
    for (const auto* groups : {&es, &en})
        for (const json& g : *groups)
            EXPECT_GE(g["sceneObjectsData"].size(), 3u);
    for (const char* lang : {"es", "en"}) {
        const auto vowels = Groups(std::string("content/letters/") + lang + "/vowels.json");
        EXPECT_EQ(vowels.size(), 5u);
        // The group holds paths, so its first entry has to go through Record before its text can
        // be read.
        const json first = Record(vowels[0]["sceneObjectsData"][0]);
        // rfind with position 0 matches only at the start, so this tests for a prefix: the vowel
        // comes first, with its colour and size tags, whatever follows it.
        EXPECT_EQ(first["text"].get<std::string>().rfind("<#FFEF00><size=90>a</color></size>", 0),
                  0u)
            << first["text"];
    }
    EXPECT_EQ(Record("content/syllables/es/all.json")["titlesArrayX2"].size(), 24u);
    EXPECT_EQ(Record("content/syllables/es/ch.json")["titles"].size(), 5u);
}

TEST_F(ShippedPack, ListsReadInBothLanguagesRunInParallel) {
    for (const char* list :
         {"animals/%s/all", "animals/%s/farm", "animals/%s/domestic", "animals/%s/wild",
          "instruments/%s/all", "shapes/%s/all", "numbers/%s/numbers", "sizes/%s/names"}) {
        // The longest result, "animals/es/domestic", has 19 characters, well within 64.
        char es[64], en[64];
        std::snprintf(es, sizeof es, list, "es");
        std::snprintf(en, sizeof en, list, "en");
        // Reduces each path to its file stem, so "content/things/es/vaca.json" becomes "vaca". The
        // language folder would otherwise make the lists differ. Comparing vectors checks the
        // order as well as the members.
        auto ids = [](const std::string& path) {
            std::vector<std::string> out;
            const json list = Record("content/" + path + ".json");
            for (const json& r : list["sceneObjectsData"])
                out.push_back(fs::path(r.get<std::string>()).stem().string());
            return out;
        };
        EXPECT_EQ(ids(es), ids(en)) << list;
    }
    EXPECT_GE(Count("content/instruments/es/all.json"), 10u);
    EXPECT_GE(Count("content/animals/es/all.json"), 20u);
    for (const char* habitat : {"farm", "domestic", "wild"})
        EXPECT_GE(Count(std::string("content/animals/es/") + habitat + ".json"), 7u);
    EXPECT_EQ(Count("content/numbers/es/numbers.json"), 9u);
    EXPECT_EQ(Count("content/sizes/en/names.json"), 3u);

    // The puzzle walks the same indices in both languages: same groups, same sizes.
    const auto es = Groups("content/puzzle/es/letters.json"),
               en = Groups("content/puzzle/en/letters.json");
    // Has to be an ASSERT, since the loop indexes both vectors up to the size of the first.
    ASSERT_EQ(es.size(), en.size());
    for (size_t g = 0; g < es.size(); ++g) {
        EXPECT_EQ(es[g]["sceneObjectsData"].size(), en[g]["sceneObjectsData"].size()) << g;
        // The last group is exempt from the minimum of two, as it may hold a remainder.
        if (g + 1 < es.size()) {
            EXPECT_GE(es[g]["sceneObjectsData"].size(), 2u) << g;
        }
    }
}

TEST_F(ShippedPack, QuizAnswersMatchTheirContent) {
    for (const char* lang : {"es", "en"}) {
        SCOPED_TRACE(lang);
        const std::string l = lang;
        const json answers = Record("content/practice/" + l + "/answers.json");
        const json templates = Record("content/practice/" + l + "/templates.json");
        // The checks below use options 0 to 7, so a shorter list has to stop the test here.
        ASSERT_EQ(answers["titles"].size(), 8u);
        ASSERT_EQ(templates["titles"].size(), 8u);
        // Two steps: the option's entry is the path of another record, whose titles are the names
        // offered as answers. Their number has to equal that of the matching content list, so
        // adding an animal, for instance, needs a new answer in the same language.
        auto names = [&](int option) { return Record(answers["titles"][option])["titles"].size(); };
        EXPECT_EQ(names(0), 5u);
        EXPECT_EQ(names(1), Groups("content/letters/" + l + "/alphabet.json").size());
        EXPECT_EQ(names(2), Count("content/numbers/" + l + "/numbers.json"));
        EXPECT_EQ(names(3), Groups("content/colours/" + l + "/things.json").size());
        EXPECT_EQ(names(4), Count("content/animals/" + l + "/all.json"));
        EXPECT_EQ(names(5), Count("content/sizes/" + l + "/names.json"));
        EXPECT_EQ(names(6), Count("content/shapes/" + l + "/all.json"));
        EXPECT_EQ(names(7), Count("content/instruments/" + l + "/all.json"));
        // Each template has to contain the "{}" placeholder.
        for (const json& t : templates["titles"])
            EXPECT_NE(Record(t)["text"].get<std::string>().find("{}"), std::string::npos);
    }
}

// The sizes screen's tiles are normal, small and big: each thing is shown with those words, in
// that order, in both languages, with its own picture on all three.
TEST_F(ShippedPack, TheSizesScreenShowsEachThingAsMediumSmallAndBig) {
    for (const char* thing : {"balon", "elefante", "manzana", "coche"})
        for (const char* lang : {"es", "en"}) {
            SCOPED_TRACE(std::string(thing) + " " + lang);
            const std::string l = lang;
            const json list = Record("content/sizes/" + l + "/" + thing + ".json");
            ASSERT_EQ(list["sceneObjectsData"].size(), 3u);
            const char* sizes[] = {"mediano", "pequeno", "grande"};
            // The index pairs the tile with its size word, so the right tiles in a different order
            // fail too.
            for (int k = 0; k < 3; ++k) {
                const json shown = Record(list["sceneObjectsData"][k]);
                // The size words are things with records of their own, so the expected text and
                // clip come from there. Just the picture belongs to the thing shown: the "grande"
                // tile of "coche" takes its word and audio from grande.json and its image from
                // pictures/coche.png.
                const json size = Record("content/things/" + l + "/" + sizes[k] + ".json");
                EXPECT_EQ(shown["text"], size["text"]);
                EXPECT_EQ(shown["audioName"], size["audioName"]);
                EXPECT_EQ(shown["image"], "pictures/" + std::string(thing) + ".png");
            }
        }
}

TEST_F(ShippedPack, EveryReferenceResolves) {
    // The whole string has to match, folder and extension included, so "pictures/vaca.png" counts
    // as a reference while ordinary words and titles are passed over.
    const std::regex asset(
        R"(^(pictures|voice|sounds|content|ui|puzzle|colouring|fonts)/.+\.(png|ogg|json|ttf)$)");
    int checked = 0;
    for (const auto& e : fs::recursive_directory_iterator(kPack / "content")) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path());
        const json j = json::parse(in);
        // A std::function, because the lambda has to call itself by name. Iterating over a JSON
        // object visits its values, so paths are found at any depth but keys are not examined.
        std::function<void(const json&)> walk = [&](const json& v) {
            if (v.is_string() && std::regex_match(v.get<std::string>(), asset)) {
                ++checked;
                EXPECT_TRUE(fs::exists(kPack / v.get<std::string>())) << e.path() << " -> " << v;
            } else if (v.is_array() || v.is_object()) {
                for (const json& x : v)
                    walk(x);
            }
        };
        walk(j);
    }
    // Without a floor, a pattern that matched nothing would let the test pass with no reference
    // checked.
    EXPECT_GT(checked, 3000);
}

TEST_F(ShippedPack, EveryPictureAndClipIsFitToShow) {
    auto read = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return tumbalo::baker::Bytes(std::istreambuf_iterator<char>(in), {});
    };
    int pictures = 0, clips = 0;
    // A missing folder makes the iterator throw, which fails the test. Files with other extensions
    // are ignored.
    for (const char* dir : {"pictures", "voice", "sounds"})
        for (const auto& e : fs::recursive_directory_iterator(kPack / dir)) {
            if (!e.is_regular_file()) continue;
            const std::string rel = fs::relative(e.path(), kPack).string();
            if (e.path().extension() == ".png") {
                ++pictures;
                EXPECT_EQ(tumbalo::baker::testing::PictureProblem(
                              tumbalo::baker::DecodePng(read(e.path()))),
                          "")
                    << rel;
            } else if (e.path().extension() == ".ogg") {
                ++clips;
                EXPECT_EQ(tumbalo::baker::testing::ClipProblem(
                              tumbalo::baker::DecodeVorbis(read(e.path()))),
                          "")
                    << rel;
            }
        }
    // These minimums keep nearly empty folders from passing.
    EXPECT_GT(pictures, 200);
    EXPECT_GT(clips, 800);

    // UI effects may be shorter than a word, but they too must sound at once and not clip.
    int effects = 0;
    for (const auto& e : fs::directory_iterator(kPack / "effects")) {
        ++effects;
        const auto pcm = tumbalo::baker::DecodeVorbis(read(e.path()));
        EXPECT_GT(pcm.Seconds(), 0.05) << e.path();
        const std::string problem = tumbalo::baker::testing::ClipProblem(pcm);
        // A problem starting with "lasts" comes from the length check, whose 0.2 to 6 s range is
        // meant for words, so it is accepted here. Any other problem fails.
        EXPECT_TRUE(problem.empty() || problem.rfind("lasts", 0) == 0)
            << e.path() << ": " << problem;
    }
    EXPECT_GE(effects, 5);
}

// The one file the game reads: what the shipped scenes reach of the baker's folder, the files
// as baked, one font, and every file a packed record names packed with it.
TEST(ShippedPackFile, HoldsWhatTheGameReadsAsBaked) {
    std::string error;
    // Does not use the fixture above, as it depends on the pack file; a pack that cannot be opened
    // skips the test and gives the reader's error.
    auto pack = engine::Pack::Open(TUMBALO_PACK, error);
    if (!pack) GTEST_SKIP() << "no pack at " << TUMBALO_PACK << ": " << error;
    const std::regex asset(
        R"(^(pictures|voice|sounds|content|ui|puzzle|colouring|fonts|effects)/.+\.(png|ogg|json|ttf)$)");
    std::uintmax_t data = 0;
    int fonts = 0, named = 0;
    for (std::size_t i = 0; i < pack->Count(); ++i) {
        const std::string name(pack->Name(i));
        const auto entry = pack->Find(name);
        data += entry->size;
        if (name.rfind("fonts/", 0) == 0) ++fonts;
        // Applies to all entries, while the byte comparison further down is limited to records.
        EXPECT_TRUE(fs::is_regular_file(kPack / name)) << name << " is not a baked file";
        // The size is tested first because size() - 5 would wrap around for a shorter name and
        // make substr throw.
        if (name.size() < 5 || name.substr(name.size() - 5) != ".json") continue;
        // The lambda is called on the spot to read the baked file in binary mode, so no newline
        // conversion can disturb the comparison.
        EXPECT_EQ(std::string(entry->Text()), [&] {
            std::ifstream in(kPack / name, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }()) << name;
        std::function<void(const json&)> walk = [&](const json& v) {
            if (v.is_string() && std::regex_match(v.get<std::string>(), asset)) {
                const std::string path = v.get<std::string>();
                ++named;
                // A file in the assets folder takes the place of the baked one and is left out of
                // the pack, so a reference may resolve in either.
                EXPECT_TRUE(pack->Find(path) || fs::exists(fs::path(TUMBALO_ASSETS_DIR) / path))
                    << name << " -> " << path;
            } else if (v.is_array() || v.is_object()) {
                for (const json& x : v)
                    walk(x);
            }
        };
        walk(json::parse(entry->Text()));
    }
    EXPECT_EQ(fonts, 1);
    EXPECT_TRUE(pack->Find("fonts/Andika-Regular.ttf"));
    EXPECT_GT(named, 1000);
    // Bounds the cost of the index and alignment: with 100 MB of entries the file may take up to
    // 120 MB.
    EXPECT_LE(double(fs::file_size(TUMBALO_PACK)), 1.2 * double(data));
}

}  // namespace
