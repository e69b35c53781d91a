/*
 * Tests a picture quiz from its content to what the player sees and hears. Load builds a scene of
 * answer tiles, has Author generate content for eight kinds of question in two languages, and must
 * run before a question is asked. Each generated word tells where it comes from, so Parse can turn
 * a tile's text back into language, kind, group and index, to be compared with the quiz's
 * correctAnswer and answerItem. Clips are read from the audio service's record with their start
 * times, while the tests advance the clock themselves. The later tests change the language
 * mid-question or break the content and check what stays on screen and what is reported.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/animation/ScaleAnimation.h"
#include "game/content/SceneObjectData.h"
#include "game/content/SceneObjectDataArray.h"
#include "game/content/SceneObjectDataArrayX2.h"
#include "game/content/TitleData.h"
#include "game/content/TitleDataArray.h"
#include "game/content/TitleDataArrayOfArray.h"
#include "game/content/Vector3Data.h"
#include "game/core/Game.h"
#include "game/practice/PracticeSetupMiniGame.h"
#include "game/practice/PracticeSetupMiniGameListener.h"
#include "game/practice/SceneObject.h"
#include "tests/game/localization/LocalizationFixture.h"
#include "tests/support/Expect.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

namespace nc = Tumbalo::NewClass;
using nc::Options;
using Lines = std::vector<std::string>;
using Quiz = nc::PracticeSetupMiniGame;
template <class T>
using Refs = std::vector<engine::Ref<T>>;

// Indexed by the language's number, Spanish 0 and English 1, and also used as the folder name in
// voice paths.
const char* const kLanguage[] = {"es", "en"};
// Must keep the order of the enum's values: Author appends one record per kind in this order, and
// the records are then looked up by the kind's number, Shapes being 6 and Music 7.
const Options kKinds[] = {Options::Vowels,  Options::Alphabet, Options::Numbers, Options::Colors,
                          Options::Animals, Options::Sizes,    Options::Shapes,  Options::Music};

// Takes one of the eight kinds; a value beyond them would read past the table.
const char* KindName(Options kind) {
    static const char* const names[] = {"Vowels",  "Alphabet", "Numbers", "Colors",
                                        "Animals", "Sizes",    "Shapes",  "Music"};
    return names[static_cast<int>(kind)];
}

// For these kinds an answer is a group of things and a tile shows one thing of it; for the others
// an answer is a single thing, or a scale for Sizes.
bool Grouped(Options kind) {
    return kind == Options::Vowels || kind == Options::Alphabet || kind == Options::Colors;
}

// The alphabets differ as the game's do: Spanish has letters English lacks, and English one
// that this Spanish list lacks.
const std::vector<std::vector<std::string>> kLetters = {{"A", "B", "C", "CH", "D", "E", "LL"},
                                                        {"A", "B", "C", "D", "E", "F"}};
// More answers than the three or four tiles, so the distractors have to be chosen and not merely
// laid out.
constexpr int kAnswers = 6;
// Entry 2 is the normal scale, the one tiles have in questions of other kinds than Sizes.
const engine::Vector3 kSizes[] = {{0.5f, 0.5f, 1}, {1.5f, 1.5f, 1}, {1, 1, 1}};

// The alphabet is the one kind whose count depends on the language: 7 letters in Spanish, 6 in
// English.
int AnswerCount(Options kind, int language) {
    if (kind == Options::Sizes) return 3;
    if (kind == Options::Alphabet) return static_cast<int>(kLetters[language].size());
    return kAnswers;
}

// A thing's word says where it comes from: "es/Numbers/3" is thing 3 of the Spanish numbers,
// "en/Vowels/2.1" thing 1 of group 2 of the English vowels.
struct Where {
    std::string language, kind;
    // A word without a group leaves group at -1, and a word that is not in three parts leaves both
    // at -1, so it matches no answer.
    int group = -1, index = -1;
};

// For "es/Colors/4.1" the parts are "es", "Colors" and "4.1", giving group 4 and index 1; for
// "es/Numbers/3" the last part has no dot, giving index 3. The last part must be numeric, as
// std::stoi throws otherwise.
Where Parse(const std::string& word) {
    const std::vector<std::string> parts = engine::Split(word, '/');
    Where w;
    if (parts.size() != 3) return w;
    w.language = parts[0];
    w.kind = parts[1];
    const std::vector<std::string> numbers = engine::Split(parts[2], '.');
    if (numbers.size() == 2) {
        w.group = std::stoi(numbers[0]);
        w.index = std::stoi(numbers[1]);
    } else {
        w.index = std::stoi(numbers[0]);
    }
    return w;
}

// Each tile starts with a comma because the text is joined on after the game object. The ids tie a
// tile's component to its own picture, word and audio source, and the scale animation is kept to
// 0.1 s so that a short advance ends it.
std::string Tiles(int count) {
    std::string tiles;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        tiles += R"(, { "name": "Tile)" + n + R"(", "id": "tile)" + n + R"(", "rect": {},
          "components": [ { "type": "AudioSource" },
            { "type": "Tumbalo::NewClass::SceneObject", "image": "#picture)" +
                 n + R"(", "textMesh": "#word)" + n + R"(", "audioVoice": "#tile)" + n + R"(" },
            { "type": "Tumbalo::NewClass::ScaleAnimation", "duration": 0.1, "objectTransform": "." } ],
          "children": [
            { "name": "Picture)" +
                 n + R"(", "id": "picture)" + n +
                 R"(", "rect": {}, "components": [ { "type": "Image" } ] },
            { "name": "Word)" +
                 n + R"(", "id": "word)" + n +
                 R"(", "rect": {}, "components": [ { "type": "Text" } ] } ] })";
    }
    return tiles;
}

// The game object, `tiles` answer tiles, the quiz (title, voice source, game) and a listener.
// `listed` false leaves the game to find its tiles.
std::string QuizScene(int tiles, bool listed = true) {
    // Stays empty when listed is false, which gives the quiz an empty sceneObjects list to fill by
    // itself.
    std::string list;
    for (int i = 0; listed && i < tiles; ++i)
        list += std::string(i ? ", " : "") + "\"#tile" + std::to_string(i) + "\"";
    // The voice source sits on the quiz object itself, so its clips are recorded under "/Quiz",
    // apart from the sources on the tiles.
    return R"({ "objects": [ )" + GameObject("Spanish") + Tiles(tiles) + R"(,
      { "name": "Title", "id": "title", "rect": {}, "components": [ { "type": "Text" } ] },
      { "name": "Quiz", "id": "quiz", "components": [ { "type": "AudioSource" },
          { "type": "Tumbalo::NewClass::PracticeSetupMiniGame", "sceneObjects": [)" +
           list + R"(],
            "titleChooseText": "#title", "voiceAudio": "#quiz", "objectAudioClip": "voice/en/object.wav",
            "rocketInScreen": true } ] },
      { "name": "Listener", "components": [ { "type": "Tumbalo::NewClass::PracticeSetupMiniGameListener" } ] }
    ] })";
}

// Owns the world and the helpers that author content, ask for what is displayed and read back the
// clips.
class PracticeSetupMiniGameTest : public ::testing::Test {
protected:
    // Loads the scene and writes generated content into the game's fields.
    void Load(int tiles, Options kind, nc::Language language = nc::Language::Spanish,
              bool listed = true) {
        t.LoadScene(QuizScene(tiles, listed));
        ASSERT_EQ(t.DiagnosticLines(), Lines{});
        // Set after the load because the scene's own game object names Spanish.
        nc::Game::SetLanguageIndex(language);
        // Content must be in place before the first question, and is appended to the new scene's
        // quiz, so a test may call Load repeatedly.
        Author(game());
        game().menuOptions = kind;
        tileCount = tiles;
        t.Step();
        // Anything played while the scene starts up is forgotten, so a test hears only its own
        // questions.
        audio().ClearRecord();
    }

    Quiz& game() { return *t.Find("Quiz").GetComponent<Quiz>(); }
    // Goes by the object's name in the scene and not by the quiz's sceneObjects, so it still works
    // when that list is broken or was filled by the quiz.
    nc::SceneObject& tile(int i) {
        return *t.Find("Tile" + std::to_string(i)).GetComponent<nc::SceneObject>();
    }
    std::string Title() { return t.Find("Title").GetComponent<engine::Text>()->GetText(); }
    std::string Word(int i) { return tile(i).TextMesh()->GetText(); }
    engine::Vector3 Scale(int i) { return tile(i).GetTransform().LocalScale(); }
    engine::AudioService& audio() { return t.world.GetService<engine::AudioService>(); }

    // Title, then per tile its word, picture, voice clip and flag.
    std::string Shown() {
        // One string for the whole screen, so a test can compare before and after in a single
        // check. A missing picture or clip shows as "-" and the right tile ends in " *". Scales
        // are not part of it.
        std::string shown = Title();
        for (int i = 0; i < tileCount; ++i) {
            const engine::Sprite* picture = tile(i).Image()->Sprite();
            const engine::AudioClip* voice = tile(i).AudioVoiceClip().Get();
            shown += engine::Str(" | ", Word(i), " ", picture ? picture->Path() : "-", " ",
                                 voice ? voice->Path() : "-", tile(i).CorrectAnswer() ? " *" : "");
        }
        return shown;
    }

    // The clips started since the last call, as "clip@tenths of a second since `from`".
    Lines Started(double from) {
        // Rounding to tenths hides the frame or so lost between clips: a start 0.52 s after `from`
        // is listed as "@5". Stops and the tiles' own sources are left out.
        Lines started;
        for (const engine::PlaybackEntry& e : audio().Record())
            if (e.change == engine::PlaybackChange::Started && e.source == "/Quiz")
                started.push_back(e.clip + "@" + std::to_string(std::lround((e.time - from) * 10)));
        // Each call reports a clip once, so a following call can prove that nothing more was said.
        audio().ClearRecord();
        return started;
    }

    template <class T>
    engine::Ref<T> New() {
        // The counter gives each asset its own name in the store. The store takes the object over,
        // so the content lives as long as the world's assets and the Ref is just a handle to it.
        // The cast is sound because the object was made as a T on the same line.
        auto* asset =
            t.world.Assets().Adopt(engine::Str("test#", ++assetCount), std::make_unique<T>());
        return engine::Ref<T>(static_cast<T*>(asset));
    }
    engine::Ref<engine::AudioClip> Clip(const std::string& path) {
        return t.world.Assets().LoadClip(path);
    }
    engine::Ref<engine::Sprite> Picture(int k) {
        // Cycles through four pictures: k = 5 gives pictures/2.png, and things 0 and 4 share one.
        // Tests call this again with a thing's index to learn which sprite to expect.
        return t.world.Assets().LoadSprite("pictures/" + std::to_string(k % 4 + 1) + ".png");
    }
    // The clip cycles through three names, so thing 4 has name1.wav. Word, picture and clip all
    // follow from the arguments, which lets a test work out the last two from the word.
    engine::Ref<nc::SceneObjectData> Thing(const std::string& word, int k, int language) {
        auto thing = New<nc::SceneObjectData>();
        thing->SetText(word);
        thing->SetImage(Picture(k));
        thing->SetAudioName(
            Clip(engine::Str("voice/", kLanguage[language], "/name", k % 3, ".wav")));
        return thing;
    }
    engine::Ref<nc::SceneObjectDataArray> List(Refs<nc::SceneObjectData> things) {
        auto list = New<nc::SceneObjectDataArray>();
        list->SetSceneObjectsData(std::move(things));
        return list;
    }
    engine::Ref<nc::TitleData> Spoken(std::string text, engine::Ref<engine::AudioClip> audio) {
        auto title = New<nc::TitleData>();
        title->SetText(std::move(text));
        title->SetAudio(audio);
        return title;
    }

    // Every kind's content in both languages: answer k names thing k or group k (group k
    // holding k % 3 + 1 things); three sizes; size pictures in groups, one of them empty.
    void Author(Quiz& quiz) {
        // The language's number is also the position of its record in each array, as each pass
        // appends one record to each.
        for (int l = 0; l < 2; ++l) {
            const std::string lang = kLanguage[l];
            Refs<nc::TitleData> templates;
            Refs<nc::TitleDataArray> names;
            for (Options kind : kKinds) {
                // Gives titles such as "es Numbers {}", where the quiz puts the answer's name in
                // place of the braces.
                templates.push_back(Spoken(lang + " " + KindName(kind) + " {}",
                                           Clip("voice/" + lang + "/question.wav")));
                Refs<nc::TitleData> answers;
                // Names look like "es:Numbers3", except that a letter is its own name. That gives
                // the two alphabets something in common, as the positions differ: D is answer 4 in
                // Spanish and 3 in English.
                for (int k = 0; k < AnswerCount(kind, l); ++k)
                    answers.push_back(Spoken(
                        kind == Options::Alphabet ? kLetters[l][k]
                                                  : engine::Str(lang, ":", KindName(kind), k),
                        Clip(engine::Str("voice/", lang, "/name", k % 3, ".wav"))));
                auto list = New<nc::TitleDataArray>();
                list->SetTitles(answers);
                names.push_back(list);
            }
            auto chooseTitles = New<nc::TitleDataArray>();
            chooseTitles->SetTitles(templates);
            quiz.chooseTitles.push_back(chooseTitles);
            auto optionsTitle = New<nc::TitleDataArrayOfArray>();
            optionsTitle->SetTitles(names);
            quiz.optionsTitle.push_back(optionsTitle);

            // Kinds with one thing per answer: thing k belongs to answer k.
            auto single = [&](Options kind) {
                Refs<nc::SceneObjectData> things;
                for (int k = 0; k < kAnswers; ++k)
                    things.push_back(Thing(engine::Str(lang, "/", KindName(kind), "/", k), k, l));
                return List(things);
            };
            // Kinds with a group per answer. Picture and clip follow the place within the group,
            // so things of different groups can look alike and only the word tells them apart.
            auto grouped = [&](Options kind) {
                Refs<nc::SceneObjectDataArray> groups;
                for (int g = 0; g < AnswerCount(kind, l); ++g) {
                    Refs<nc::SceneObjectData> things;
                    for (int j = 0; j <= g % 3; ++j)
                        things.push_back(
                            Thing(engine::Str(lang, "/", KindName(kind), "/", g, ".", j), j, l));
                    groups.push_back(List(things));
                }
                auto x2 = New<nc::SceneObjectDataArrayX2>();
                x2->SetSceneObjectsDataArrayX2(groups);
                return x2;
            };
            quiz.numbersArray.push_back(single(Options::Numbers));
            quiz.animalsArray.push_back(single(Options::Animals));
            quiz.shapesArray.push_back(single(Options::Shapes));
            quiz.musicArray.push_back(single(Options::Music));
            quiz.vowelsArray.push_back(grouped(Options::Vowels));
            quiz.alphabetArray.push_back(grouped(Options::Alphabet));
            quiz.colorsArray.push_back(grouped(Options::Colors));
            // For Sizes the things give just the words and clips of the three scales; the picture
            // displayed comes from the shared pool below.
            Refs<nc::SceneObjectData> sizeNames;
            for (int k = 0; k < 3; ++k)
                sizeNames.push_back(Thing(engine::Str(lang, "/Sizes/", k), k, l));
            quiz.sizeTittlesArray.push_back(List(sizeNames));
        }
        // Scales and size pictures are the same for both languages, so they are added once,
        // outside the language loop.
        for (const engine::Vector3& size : kSizes) {
            auto preset = New<nc::Vector3Data>();
            preset->SetSizeValue(size);
            quiz.sizeValueArray.push_back(preset);
        }
        auto pool = New<nc::SceneObjectDataArrayX2>();
        // The empty group in the middle means the quiz has to pass over groups without things when
        // it picks a picture.
        pool->SetSceneObjectsDataArrayX2({List({Thing("ball", 0, 0), Thing("box", 1, 0)}), List({}),
                                          List({Thing("star", 2, 0)})});
        quiz.sizesObjectsArray = pool;
    }

    // The clips and sprites that the content names are read from this folder.
    TestWorld t{{FixturesDir() / "game/practice/fixtures"}};
    int tileCount = 0;
    int assetCount = 0;
};

// ---- Every kind over many seeded questions -----------------------------------------------------

struct DealCase {
    Options kind;
    int tiles;
    nc::Language language;
};

// Also names the cases in the test list, for example "Numbers3en". GoogleTest wants unique names
// made of letters, digits and underscores, which kind, tile count and language together give.
void PrintTo(const DealCase& c, std::ostream* out) {
    *out << KindName(c.kind) << c.tiles << (c.language == nc::Language::English ? "en" : "es");
}

// Runs the same long series of questions for each combination of kind, tile count and language.
class Deal : public PracticeSetupMiniGameTest, public ::testing::WithParamInterface<DealCase> {};

TEST_P(Deal, EachQuestionAsksOneAnswerOnOneTileWithDistinctDistractorsByTheKindsRule) {
    const DealCase& c = GetParam();
    Load(c.tiles, c.kind, c.language);
    const int l = static_cast<int>(c.language);
    const std::string lang = kLanguage[l];
    const int answers = AnswerCount(c.kind, l);
    // A fresh preset, whose untouched value is zero, serves as the scale that wrong answers shrink
    // to.
    auto zero = New<nc::Vector3Data>();
    std::set<int> asked, places;
    // A fixed seed for each kind, such as 10 for Colors, makes a failure repeatable.
    engine::Random::SetSeed(7 + static_cast<int>(c.kind));

    // Many questions, since the checks after the loop want each answer asked and each tile used at
    // least once, with up to 7 answers and 4 tiles.
    for (int question = 0; question < 150; ++question) {
        game().SetupPracticeGame();
        // The animations last 0.1 s; scales read any earlier could be halfway there.
        t.Advance(0.2);  // the scale animations end
        const int k = game().correctAnswer;
        ASSERT_GE(k, 0);
        ASSERT_LT(k, answers);
        asked.insert(k);
        places.insert(game().answerItem);

        std::set<std::string> words;
        std::set<int> groups;
        std::set<const engine::Sprite*> pictures;
        int correct = 0;
        for (int i = 0; i < c.tiles; ++i) {
            // Put on each failure message, so one sees the whole screen and not just the tile that
            // failed.
            SCOPED_TRACE(engine::Str("question ", question, ", tile ", i, ": ", Shown()));
            const Where w = Parse(Word(i));
            ASSERT_EQ(w.language, lang);
            ASSERT_EQ(w.kind, KindName(c.kind));
            const bool right = tile(i).CorrectAnswer();
            EXPECT_EQ(right, i == game().answerItem);
            correct += right;
            words.insert(Word(i));
            pictures.insert(tile(i).Image()->Sprite());
            ASSERT_NE(tile(i).AudioVoiceClip().Get(), nullptr);
            // For grouped kinds w.index is the place within the group, which is also what the clip
            // was chosen by.
            EXPECT_EQ(tile(i).AudioVoiceClip()->Path(),
                      engine::Str("voice/", lang, "/name", w.index % 3, ".wav"));
            // For Sizes the word names a scale, and the tile must actually have that scale.
            if (c.kind == Options::Sizes) {
                EXPECT_EQ(w.index == k, right);
                ExpectNear(Scale(i), kSizes[w.index]);
            } else if (Grouped(c.kind)) {
                // Any thing of the asked group will do, so the group is compared with the answer
                // and the index only picks the picture.
                EXPECT_EQ(w.group == k, right);
                groups.insert(w.group);
                EXPECT_EQ(tile(i).Image()->Sprite(), Picture(w.index).Get());
                ExpectNear(Scale(i), kSizes[2]);
            } else {
                EXPECT_EQ(w.index == k, right);
                EXPECT_EQ(tile(i).Image()->Sprite(), Picture(w.index).Get());
                ExpectNear(Scale(i), kSizes[2]);
            }
        }
        EXPECT_EQ(correct, 1);
        // No word twice means no distractor is repeated.
        EXPECT_EQ(words.size(), static_cast<std::size_t>(c.tiles));
        if (Grouped(c.kind)) {
            // Stricter than the words: "es/Vowels/2.0" and "es/Vowels/2.1" are different words but
            // the same answer, and must not stand side by side.
            EXPECT_EQ(groups.size(), static_cast<std::size_t>(c.tiles));
        }
        if (c.kind == Options::Sizes) {
            // The tiles of a size question share one picture, so that the scale is the only thing
            // to tell them apart.
            EXPECT_EQ(pictures.size(), 1u);
            EXPECT_NE(*pictures.begin(), nullptr);
        }
        EXPECT_NE(Title().find("<#c80c5c><size= 90>"), std::string::npos);

        // The scene shrinks the wrong answers once the right one is chosen; the next question
        // brings them back.
        game().ScaleDownIncorrect(zero);
        // No time passes after the call, so the wrong tiles must be at zero at once while the
        // right one keeps its scale, which for Sizes is the asked one.
        for (int i = 0; i < c.tiles; ++i)
            ExpectNear(Scale(i), i != game().answerItem     ? engine::Vector3{}
                                 : c.kind == Options::Sizes ? kSizes[k]
                                                            : kSizes[2]);
    }
    // Nothing is left out: each answer was asked and each tile held the right one at some point.
    EXPECT_EQ(asked.size(), static_cast<std::size_t>(answers));
    EXPECT_EQ(places.size(), static_cast<std::size_t>(c.tiles));
    EXPECT_EQ(t.LogLines(), Lines{});
    EXPECT_EQ(t.DiagnosticLines(), Lines{});
}

// Sizes is left out with four tiles because three scales cannot fill them without a repeat. That
// makes 7 kinds times 2 counts times 2 languages, plus 2 for Sizes: 30 cases.
std::vector<DealCase> DealCases() {
    std::vector<DealCase> cases;
    for (Options kind : kKinds)
        for (int tiles : {3, 4})
            for (nc::Language language : {nc::Language::Spanish, nc::Language::English})
                if (kind != Options::Sizes || tiles == 3) cases.push_back({kind, tiles, language});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(PracticeSetupMiniGame, Deal, ::testing::ValuesIn(DealCases()),
                         [](const auto& info) {
                             std::ostringstream name;
                             PrintTo(info.param, &name);
                             return name.str();
                         });

// ---- The title -------------------------------------------------------------------------------

struct TitleCase {
    const char* name;
    Options kind;
    const char* templateText;  // as authored: \\n is the two characters backslash and n
    const char* openStyle;     // nullptr: the default
    const char* expected;      // {} stands for the asked answer's name
};

void PrintTo(const TitleCase& c, std::ostream* out) {
    *out << c.name;
}

// Each case swaps in its own template and compares the finished title.
class TitleBuilding : public PracticeSetupMiniGameTest,
                      public ::testing::WithParamInterface<TitleCase> {};

// clang-format off
const TitleCase kTitles[] = {
    {"APlaceholderGetsTheStyledNameAndAColon", Options::Numbers, "Elige el número {}", nullptr,
     "Elige el número <#c80c5c><size= 90>{}</color></size>:"},
    {"BackslashNMakesTwoLinesTheSecondWithTheName", Options::Vowels, "Elige\\n{}", nullptr,
     "Elige\n<#c80c5c><size= 90>{}</color></size>:"},
    {"AnimalsEndWithoutAColon", Options::Animals, "¿Dónde está\\n{}?", nullptr,
     "¿Dónde está\n<#c80c5c><size= 90>{}</color></size>?"},
    {"MusicEndsWithoutAColon", Options::Music, "Where is\\nthe {}?", nullptr,
     "Where is\nthe <#c80c5c><size= 90>{}</color></size>?"},
    {"EveryPlaceholderAndLineBreakIsReplaced", Options::Shapes, "{}\\n{}\\n", nullptr,
     "<#c80c5c><size= 90>{}</color></size>\n<#c80c5c><size= 90>{}</color></size>\n:"},
    {"ATemplateWithoutAPlaceholderOnlyGetsTheColon", Options::Sizes, "Elige", nullptr, "Elige:"},
    {"TheAuthoredStyleIsUsed", Options::Colors, "Choose the {} object", "<b>",
     "Choose the <b>{}</color></size> object:"},
};
// clang-format on

TEST_P(TitleBuilding, TheTemplateBecomesTheQuestion) {
    const TitleCase& c = GetParam();
    Load(3, c.kind);
    // Written after Load has authored the content and before the question is asked, for Spanish,
    // which is record 0.
    game().chooseTitles[0]->Titles()[static_cast<std::size_t>(c.kind)]->SetText(c.templateText);
    // Only the opening tag can be set by a case; the closing tags in the expected text stay the
    // same.
    if (c.openStyle) game().openStyle = c.openStyle;
    game().SetupPracticeGame();
    // The answer is drawn at random, so its name is looked up by language, kind and answer number
    // after the question is asked.
    const std::string name = game()
                                 .optionsTitle[0]
                                 ->Titles()[static_cast<int>(c.kind)]
                                 ->Titles()[static_cast<std::size_t>(game().correctAnswer)]
                                 ->Text();
    std::string expected = c.expected;
    // Ends because an authored name, such as "es:Numbers4", holds no braces of its own.
    for (std::size_t at = expected.find("{}"); at != std::string::npos; at = expected.find("{}"))
        expected.replace(at, 2, name);
    EXPECT_EQ(Title(), expected);
    // The ending is kept in a field as well: empty for Animals and Music, a colon for the other
    // kinds.
    EXPECT_EQ(game().twoPointEnd,
              c.kind == Options::Animals || c.kind == Options::Music ? "" : ":");
}

INSTANTIATE_TEST_SUITE_P(PracticeSetupMiniGame, TitleBuilding, ::testing::ValuesIn(kTitles),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The voice -------------------------------------------------------------------------------

struct VoiceCase {
    Options kind;
    nc::Language language;
    bool object;  // the third clip follows the answer's name
};

// Listens to one whole question and compares the clips and their start times.
class Voice : public PracticeSetupMiniGameTest, public ::testing::WithParamInterface<VoiceCase> {};

TEST_P(Voice, TheTemplateThenTheAnswersNameAndInEnglishTheObjectForColoursAndSizes) {
    const VoiceCase& c = GetParam();
    Load(3, c.kind, c.language);
    const std::string lang = kLanguage[static_cast<int>(c.language)];
    // Taken before the question, so that the first clip counts as "@0".
    const double start = t.Now();
    game().SetupPracticeGame();
    const int k = game().correctAnswer;
    // Long enough for the sequence to end, so an extra clip would show up in the list.
    t.Advance(3);
    // Clips of 0.5 s and 0.3 s, each next one in the frame after the last ended.
    Lines expected = {"voice/" + lang + "/question.wav@0",
                      engine::Str("voice/", lang, "/name", k % 3, ".wav@5")};
    // Starts at 0.5 + 0.3 = 0.8 s, hence "@8". Where the case has no such clip, the list must end
    // with the name.
    if (c.object) expected.push_back("voice/en/object.wav@8");
    EXPECT_EQ(Started(start), expected);
}

// clang-format off
const VoiceCase kVoices[] = {
    {Options::Colors, nc::Language::Spanish, false}, {Options::Colors, nc::Language::English, true},
    {Options::Sizes, nc::Language::Spanish, false},  {Options::Sizes, nc::Language::English, true},
    {Options::Numbers, nc::Language::English, false}, {Options::Music, nc::Language::Spanish, false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(PracticeSetupMiniGame, Voice, ::testing::ValuesIn(kVoices),
                         [](const auto& info) {
                             return std::string(KindName(info.param.kind)) +
                                    kLanguage[static_cast<int>(info.param.language)];
                         });

// The sequence must not wait for a clip that is not there, nor stop at it.
TEST_F(PracticeSetupMiniGameTest, AnEmptyClipIsSkippedAndTheNextOneStartsAtOnce) {
    Load(3, Options::Numbers);
    // Entry 2 is the template for Numbers. The name's clip then moves from "@5" up to "@0".
    game().chooseTitles[0]->Titles()[2]->SetAudio(nullptr);
    const double start = t.Now();
    game().SetupPracticeGame();
    t.Advance(1);
    EXPECT_EQ(Started(start),
              Lines{engine::Str("voice/es/name", game().correctAnswer % 3, ".wav@0")});
}

// ---- When a question may start -----------------------------------------------------------------

struct GateCase {
    const char* name;
    // Puts the quiz in a state where it must turn down a new question.
    std::function<void(Quiz&)> close;
    bool voiceGoesOn;  // the question's voice sequence keeps running
};

void PrintTo(const GateCase& c, std::ostream* out) {
    *out << c.name;
}

// Asks one question, closes the quiz in the case's way and asks again.
class Gate : public PracticeSetupMiniGameTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(Gate, ANewQuestionChangesNothingOnScreen) {
    const GateCase& c = GetParam();
    Load(3, Options::Animals);
    const double start = t.Now();
    game().SetupPracticeGame();
    const std::string shown = Shown();
    const int k = game().correctAnswer;
    // The first clip lasts 0.5 s, so the second request comes while it is still playing.
    t.Advance(0.2);
    c.close(game());
    game().SetupPracticeGame();
    // The clip already playing is not stopped.
    EXPECT_TRUE(t.Find("Quiz").GetComponent<engine::AudioSource>()->IsPlaying());
    t.Advance(2);
    EXPECT_EQ(Shown(), shown);
    Lines said = {"voice/es/question.wav@0"};
    // Winning or losing the carrier ends the sequence after the current clip; disabling the
    // component lets it run on to the name.
    if (c.voiceGoesOn) said.push_back(engine::Str("voice/es/name", k % 3, ".wav@5"));
    // Had the second request been accepted, another question clip would be listed at "@2".
    EXPECT_EQ(Started(start), said);
}

const GateCase kGates[] = {
    {"AfterTheRightAnswer", [](Quiz& q) { q.SetWinGame(true); }, false},
    {"WhileTheCarrierIsAway", [](Quiz& q) { q.SetRocketInScreen(false); }, false},
    {"WhileTheComponentIsDisabled", [](Quiz& q) { q.SetEnabled(false); }, true},
};

INSTANTIATE_TEST_SUITE_P(PracticeSetupMiniGame, Gate, ::testing::ValuesIn(kGates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PracticeSetupMiniGameTest, TheGameFindsItsTilesAndReachesTheListenerWhichForwardsQuestions) {
    // The scene lists no tiles, so the three found below come from the quiz's own search.
    Load(3, Options::Numbers, nc::Language::Spanish, false);
    ASSERT_EQ(game().sceneObjects.size(), 3u);
    // The tiles must be found in scene order, because answerItem is used as an index into both.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(game().sceneObjects[static_cast<std::size_t>(i)].Get(), &tile(i));
    auto& listener = *t.Find("Listener").GetComponent<nc::PracticeSetupMiniGameListener>();
    ASSERT_EQ(listener.practiceSetupMiniGame.Get(), &game());

    listener.SetupPracticeGame();
    EXPECT_EQ(Parse(Word(game().answerItem)).index, game().correctAnswer);

    // Once the game is gone the listener does nothing.
    t.world.Destroy(t.Find("Quiz"));
    // The listener is called while its quiz no longer exists; the reference then reads as null,
    // which is what it has to check before forwarding.
    listener.SetupPracticeGame();
    EXPECT_EQ(listener.practiceSetupMiniGame.Get(), nullptr);
}

// ---- A language change in the middle of a question ------------------------------------------

TEST_F(PracticeSetupMiniGameTest, ALanguageChangeAsksTheSameQuestionAgainInTheNewLanguage) {
    // One kind with single things, one with groups and one with scales, as each keeps its choice
    // of things in a different form.
    for (Options kind : {Options::Numbers, Options::Colors, Options::Sizes}) {
        SCOPED_TRACE(KindName(kind));
        Load(3, kind);
        game().SetupPracticeGame();
        // The scales have settled by now, while the question clip of 0.5 s is still running, so
        // the change comes in the middle of the voice.
        t.Advance(0.3);
        const int k = game().correctAnswer, item = game().answerItem;
        std::vector<Where> before;
        std::vector<engine::Vector3> scales;
        std::vector<const engine::Sprite*> pictures;
        for (int i = 0; i < 3; ++i) {
            before.push_back(Parse(Word(i)));
            scales.push_back(Scale(i));
            pictures.push_back(tile(i).Image()->Sprite());
        }
        // One past the answer, wrapping round: with the answer on tile 2 this is tile 0.
        tile((item + 1) % 3).Select();  // a wrong choice first loses nothing
        audio().ClearRecord();

        nc::Game::SetLanguageIndex(nc::Language::English);
        const double start = t.Now();
        // Setting the index alone is not enough for this test; the quiz rewrites itself in this
        // call.
        game().RefreshLanguage();
        EXPECT_EQ(game().correctAnswer, k);
        EXPECT_EQ(game().answerItem, item);
        for (int i = 0; i < 3; ++i) {
            const Where w = Parse(Word(i));
            EXPECT_EQ(w.language, "en");
            // The same group and index in the other language mean the same thing; only the
            // language part of the word changes.
            EXPECT_EQ(w.group, before[i].group);
            EXPECT_EQ(w.index, before[i].index);
            EXPECT_EQ(tile(i).CorrectAnswer(), i == item);
            EXPECT_EQ(tile(i).Image()->Sprite(), pictures[i]);
            ExpectNear(Scale(i), scales[i]);
        }
        // rfind with position 0 tests for a prefix, here for example "en Numbers <#c80c5c><size=
        // 90>en:Numbers4", and so leaves the closing tags and the colon out.
        EXPECT_EQ(Title().rfind(engine::Str("en ", KindName(kind),
                                            " <#c80c5c><size= 90>en:", KindName(kind), k),
                                0),
                  0u);
        t.Advance(2);
        // The voice begins again with the English question straight away instead of finishing in
        // Spanish.
        EXPECT_EQ(Started(start).front(), "voice/en/question.wav@0");

        // Told the same language again (another registry), nothing is said again.
        game().RefreshLanguage();
        t.Advance(1);
        // The call before this one emptied the record, so a repeated sequence would be seen.
        EXPECT_EQ(Started(start), Lines{});
        nc::Game::SetLanguageIndex(nc::Language::Spanish);
    }
}

// A question with a letter missing in English can go two ways, depending on whether that letter is
// a distractor or the answer. Both have to be met in one run.
TEST_F(PracticeSetupMiniGameTest, ALetterTheOtherAlphabetLacksIsReplacedOrAskedAnew) {
    Load(3, Options::Alphabet);
    const std::set<std::string> spanishOnly = {"CH", "LL"};
    // Valid while Spanish is displayed, as it looks the group up in the Spanish list.
    auto letterOf = [this](int i) { return kLetters[0][Parse(Word(i)).group]; };
    bool replaced = false, askedAnew = false;
    // Which letters come up is left to chance, so rounds are played until both ways have been
    // seen, with 200 as the limit. If one never came, the checks after the loop fail.
    for (int round = 0; round < 200 && !(replaced && askedAnew); ++round) {
        nc::Game::SetLanguageIndex(nc::Language::Spanish);
        // The round before ended in English, so the quiz is brought back to Spanish before the
        // next question.
        game().RefreshLanguage();
        game().SetupPracticeGame();
        const std::string asked = kLetters[0][game().correctAnswer];
        bool lacking = false;
        std::vector<std::string> letters;
        for (int i = 0; i < 3; ++i) {
            letters.push_back(letterOf(i));
            lacking = lacking || spanishOnly.count(letters.back());
        }
        // Skips a round in which each letter exists in both alphabets, and a round of the way
        // already covered. The asked letter tells which way it is: CH or LL as the answer leads to
        // a new question, as a distractor to a replacement.
        if (!lacking || (spanishOnly.count(asked) ? askedAnew : replaced)) continue;
        const int item = game().answerItem;

        nc::Game::SetLanguageIndex(nc::Language::English);
        game().RefreshLanguage();
        const std::string now = kLetters[1][game().correctAnswer];
        std::set<int> groups;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Parse(Word(i)).language, "en");
            groups.insert(Parse(Word(i)).group);
        }
        // The letter that steps in must not repeat one already on another tile.
        EXPECT_EQ(groups.size(), 3u);
        EXPECT_EQ(Parse(Word(game().answerItem)).group, game().correctAnswer);
        if (spanishOnly.count(asked)) {
            askedAnew = true;  // a new question of the same kind
        } else {
            replaced = true;  // the same letter on the same tile; the missing one gave way
            EXPECT_EQ(now, asked);
            EXPECT_EQ(game().answerItem, item);
            for (int i = 0; i < 3; ++i)
                if (!spanishOnly.count(letters[i])) {
                    // Compared by letter and not by number, since a letter after CH moves up: E is
                    // group 5 in Spanish and 4 in English.
                    EXPECT_EQ(kLetters[1][Parse(Word(i)).group], letters[i]);
                }
        }
    }
    EXPECT_TRUE(replaced);
    EXPECT_TRUE(askedAnew);
    EXPECT_EQ(t.LogLines(), Lines{});
    EXPECT_EQ(t.DiagnosticLines(), Lines{});
}

TEST_F(PracticeSetupMiniGameTest, OnceAnsweredTheQuestionIsRewrittenInTheNewLanguageButNotSaid) {
    Load(3, Options::Animals);
    game().SetupPracticeGame();
    // The voice has finished by now, so a clip recorded later could only come from the language
    // change.
    t.Advance(2);
    game().SetWinGame(true);
    audio().ClearRecord();
    nc::Game::SetLanguageIndex(nc::Language::English);
    game().RefreshLanguage();
    t.Advance(2);
    EXPECT_EQ(Title().rfind("en Animals", 0), 0u) << Title();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Parse(Word(i)).language, "en");
    // The start time does not matter here, as no clip is expected.
    EXPECT_EQ(Started(0), Lines{});
}

TEST_F(PracticeSetupMiniGameTest, BeforeAnyQuestionALanguageChangeDoesNothing) {
    Load(3, Options::Vowels);
    // Nothing has been asked yet, so this is the untouched title and tiles; a refresh must not
    // deal a question of its own.
    const std::string shown = Shown();
    nc::Game::SetLanguageIndex(nc::Language::English);
    game().RefreshLanguage();
    t.Advance(1);
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(Started(0), Lines{});
}

// ---- Content that cannot fill a question -------------------------------------------------------

struct BrokenCase {
    const char* name;
    Options kind;
    // Damages the content after a good question is already on screen.
    std::function<void(Quiz&)> breakIt;
    // The end of the reported line, with the rule that was broken and the numbers found.
    const char* problem;
};

void PrintTo(const BrokenCase& c, std::ostream* out) {
    *out << c.name;
}

class Broken : public PracticeSetupMiniGameTest, public ::testing::WithParamInterface<BrokenCase> {
public:
    // Mutable copies of the records the game holds, so a case can break one.
    static void Trim(const engine::Ref<nc::SceneObjectDataArray>& list, std::size_t size) {
        // Works on a copy of the list and hands it back through the setter. The sizes used here
        // only shorten; a larger one would append null references.
        Refs<nc::SceneObjectData> things = list->SceneObjectsData();
        things.resize(size);
        list->SetSceneObjectsData(things);
    }
    // Shortens the Spanish names alone. The cases about too few things per tile need it as well:
    // two things with six names would break the rule of one thing per answer too, and the test
    // expects exactly one line.
    static void TrimNames(Quiz& q, Options kind, std::size_t size) {
        const auto& names = q.optionsTitle[0]->Titles()[static_cast<int>(kind)];
        Refs<nc::TitleData> titles = names->Titles();
        titles.resize(size);
        names->SetTitles(titles);
    }
    // The same for whole groups, used where a kind has fewer groups than there are tiles.
    static void TrimGroups(const engine::Ref<nc::SceneObjectDataArrayX2>& x2, std::size_t size) {
        Refs<nc::SceneObjectDataArray> groups = x2->SceneObjectsDataArrayX2();
        groups.resize(size);
        x2->SetSceneObjectsDataArrayX2(groups);
    }
};

TEST_P(Broken, TheQuestionOnShowStaysAndOneLineNamesTheInvariantAndTheNumbers) {
    const BrokenCase& c = GetParam();
    Load(3, c.kind);
    game().SetupPracticeGame();
    // The sequence takes a little over 0.8 s, so it has ended before the record is cleared and
    // cannot blur the check for silence.
    t.Advance(1);
    const std::string shown = Shown();
    audio().ClearRecord();
    const double start = t.Now();
    c.breakIt(game());
    game().SetupPracticeGame();
    t.Advance(1);
    // Word, picture, clip, right tile and title are as before, so the content must be checked
    // before the first tile is written.
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(Started(start), Lines{});
    EXPECT_EQ(t.DiagnosticLines(),
              Lines{std::string("Test.json: /Quiz: Tumbalo::NewClass::PracticeSetupMiniGame: the "
                                "question is not asked: ") +
                    c.problem});
}

using B = Broken;
// clang-format off
const BrokenCase kBroken[] = {
    {"FewerThingsThanAnswers", Options::Numbers,
     [](Quiz& q) { B::Trim(q.numbersArray[0], 4); },
     "numbersArray[0] holds one thing per answer (4 things, 6 answers)"},
    {"FewerThingsThanTiles", Options::Music,
     [](Quiz& q) { B::Trim(q.musicArray[0], 2); B::TrimNames(q, Options::Music, 2); },
     "musicArray[0] holds one thing per tile (2 things, 3 tiles)"},
    {"FewerGroupsThanTiles", Options::Colors,
     [](Quiz& q) { B::TrimGroups(q.colorsArray[0], 2); B::TrimNames(q, Options::Colors, 2); },
     "colorsArray[0] holds one group per tile (2 groups, 3 tiles)"},
    {"AGroupWithNothing", Options::Vowels,
     [](Quiz& q) { B::Trim(q.vowelsArray[0]->SceneObjectsDataArrayX2()[1], 0); },
     "vowelsArray[0] group 1 holds at least one thing (0 things)"},
    {"NoAnswerNames", Options::Shapes,
     [](Quiz& q) { B::TrimNames(q, Options::Shapes, 0); },
     "optionsTitle[0] names at least one answer of option 6 (0 answers)"},
    {"NoRecordForTheLanguage", Options::Animals,
     [](Quiz& q) { q.optionsTitle.resize(1); nc::Game::SetLanguageIndex(nc::Language::English); },
     "optionsTitle has a record for language 1 (1 record)"},
    {"NoTemplateForTheKind", Options::Music,
     [](Quiz& q) {
         // Entries 0 to 6 remain, so Music, number 7, is the one without a template.
         Refs<nc::TitleData> titles = q.chooseTitles[0]->Titles();
         titles.resize(7);
         q.chooseTitles[0]->SetTitles(titles); },
     "chooseTitles[0] has a template for option 7 (7 entries)"},
    {"TwoScales", Options::Numbers,
     [](Quiz& q) { q.sizeValueArray.resize(2); },
     "sizeValueArray holds at least 3 scales, entry 2 the normal one (2 scales)"},
    {"MoreScalesThanSizeNames", Options::Sizes,
     [](Quiz& q) { B::Trim(q.sizeTittlesArray[0], 2); },
     "sizeTittlesArray[0] names every scale of sizeValueArray (2 names, 3 scales)"},
    {"NoPictureForTheSizes", Options::Sizes,
     [](Quiz& q) { for (const auto& g : q.sizesObjectsArray->SceneObjectsDataArrayX2()) B::Trim(g, 0); },
     "sizesObjectsArray holds a group with at least one thing (3 groups, all empty)"},
    {"AnUnknownKind", Options::Numbers,
     [](Quiz& q) { q.menuOptions = static_cast<Options>(9); },
     "menuOptions is one of the 8 kinds (value 9)"},
    {"ATileGone", Options::Alphabet,
     [](Quiz& q) { q.sceneObjects[1] = nullptr; },
     "answer tile 1 is missing (3 listed)"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(PracticeSetupMiniGame, Broken, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlike broken content, a missing title, voice source or animation does not stop the question;
// each is reported and passed over.
TEST_F(PracticeSetupMiniGameTest, MissingPartsAreNamedAndTheRestOfTheQuestionGoesOn) {
    Load(3, Options::Shapes);
    game().voiceAudio = nullptr;
    game().titleChooseText = nullptr;
    // Just this tile loses its animation, so one line about scale is expected and not three.
    t.world.Destroy(*tile(0).GetComponent<nc::ScaleAnimation>());
    game().SetupPracticeGame();
    // The tiles are dealt even though there is neither a title nor a voice.
    EXPECT_TRUE(tile(game().answerItem).CorrectAnswer());
    EXPECT_EQ(Parse(Word(game().answerItem)).index, game().correctAnswer);
    const std::string at = "Test.json: /Quiz: Tumbalo::NewClass::PracticeSetupMiniGame: ";
    // The order counts here: title, voice, then the tile.
    EXPECT_EQ(t.DiagnosticLines(),
              (Lines{at + "titleChooseText is not assigned; the question is not shown",
                     at + "voiceAudio is not assigned; the question is not said",
                     at + "tile '/Tile0' has no ScaleAnimation; its scale is left as it is"}));
}

}  // namespace
}  // namespace test
