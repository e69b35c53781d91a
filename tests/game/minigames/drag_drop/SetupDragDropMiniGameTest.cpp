/*
 * Builds whole counting-game scenes as JSON text, then drives the game through resets, drops and
 * wins and checks what reached the objects, the counters and the event log. Board turns a few
 * numbers into a scene; the fixture loads it, advances simulated time and reads the results back.
 * A load starts a reset that shrinks the objects at once, deals places and pictures about 0.1 s
 * later and brings the objects in a second after that. Tests therefore advance 0.2 s to look at
 * pictures and 1.2 s for a finished layout. Take empties the log, so labels of an earlier phase
 * have to be taken before a later one is checked.
 */
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/minigames/drag_drop/ACounter.h"
#include "game/minigames/drag_drop/SceneObject.h"
#include "game/minigames/drag_drop/SetupDragDropListener.h"
#include "game/minigames/drag_drop/SetupDragDropMiniGame.h"
#include "tests/game/events/EventsFixture.h"
#include "tests/game/localization/LocalizationFixture.h"
#include "tests/game/minigames/drag_drop/DragDropFixture.h"

namespace test {
namespace {

using namespace drag_drop;
namespace dd = Tumbalo::NewClass::DragAndDropMiniGames;

// A counting game: `objects` objects showing "authored.png", each starting at the place
// "Spare", `places` start places, `counters` counters of one type and limit.
struct Board {
    int objects = 4;
    int places = 6;
    int counters = 1;
    std::string counterType = "CounterObject";
    int limit = 100;  // far away: drops only count up
    std::string mode = "None";
    std::string language = "Spanish";
    std::string game{};          // more fields of the game, each preceded by a comma
    std::string sceneObjects{};  // the game's objects, when not all of them in order

    // Writes the places, objects and counters first and collects a quoted "#id" reference for each
    // on the way; the Board object comes last and lists those references. Two objects, for
    // example, give `"#obj0", "#obj1"`.
    std::string Json() const {
        std::string scene =
            "{ \"objects\": [ " + GameObject(language) +
            R"(, { "name": "Log", "id": "log", "components": [ { "type": "Test::EventLog" } ] },
              { "name": "Spare", "id": "spare", "transform": { "position": [-5, 0, 0] } })";
        std::string objectRefs, placeRefs, counterRefs;
        for (int i = 0; i < places; ++i) {
            const std::string n = std::to_string(i);
            // Place i stands at x = 10 + i, so the places differ from one another and from Spare
            // at x = -5.
            scene += R"(, { "name": "Place)" + n + R"(", "id": "place)" + n +
                     R"(", "transform": { "position": [)" + std::to_string(10 + i) + ", 1, 0] } }";
            placeRefs += (i ? ", " : "") + ("\"#place" + n + "\"");
        }
        for (int i = 0; i < objects; ++i) {
            const std::string n = std::to_string(i);
            // Start place and target both begin as Spare, which lets a test tell an object that
            // was dealt a place from one that was passed over. Object i logs "zero<i>" when it is
            // shrunk and "in<i>" when it is brought in.
            scene += R"(, { "name": "Obj)" + n + R"(", "id": "obj)" + n + R"(", "components": [
                { "type": "engine::SpriteRenderer", "sprite": "pictures/authored.png" },
                { "type": "Tumbalo::NewClass::DragAndDropMiniGames::SceneObject", "image": ".",
                  "initialPosition": "#spare", "target": "#spare",
                  "InitializeEvent": [ )" +
                     Hit("in" + n) + R"( ], "ScaleZeroEvent": [ )" + Hit("zero" + n) + " ] } ] }";
            objectRefs += (i ? ", " : "") + ("\"#obj" + n + "\"");
        }
        for (int i = 0; i < counters; ++i) {
            const std::string n = std::to_string(i);
            scene += R"(, { "name": "Counter)" + n + R"(", "id": "counter)" + n +
                     R"(", "components": [ { "type": "Tumbalo::NewClass::DragAndDropMiniGames::)" +
                     counterType + R"(", "limit": )" + std::to_string(limit) + " } ] }";
            counterRefs += (i ? ", " : "") + ("\"#counter" + n + "\"");
        }
        // A non-empty `sceneObjects` replaces the generated references, but the generated objects
        // are still in the scene. `game` is appended after the WinEvent list, which is why its
        // fields need a leading comma.
        return scene + R"(, { "name": "Board", "id": "board", "components": [
            { "type": "Tumbalo::NewClass::DragAndDropMiniGames::SetupDragDropMiniGame",
              "loadImageOptions": ")" +
               mode + R"(", "sceneObjects": [ )" +
               (sceneObjects.empty() ? objectRefs : sceneObjects) + R"( ],
              "initialsPosition": [ )" +
               placeRefs + R"( ], "counterCountroller": [ )" + counterRefs + R"( ],
              "WinEvent": [ )" +
               Hit("win") + " ] " + game + " } ] } ] }";
    }
};

class SetupDragDropMiniGameTest : public ::testing::Test {
protected:
    SetupDragDropMiniGameTest() { RegisterEventsTestTypes(); }

    // The board reads cleanly; what its components then find wrong is for the test to check.
    void Load(const Board& board) {
        ASSERT_EQ(t.ReadProblems(board.Json()), Lines{});
        t.LoadScene(board.Json());
    }
    dd::SetupDragDropMiniGame& Game() {
        return *t.Find("Board").GetComponent<dd::SetupDragDropMiniGame>();
    }
    dd::SceneObject& Object(int i) {
        return *t.Find("Obj" + std::to_string(i)).GetComponent<dd::SceneObject>();
    }
    dd::ACounter& Counter(int i) {
        return *t.Find("Counter" + std::to_string(i)).GetComponent<dd::ACounter>();
    }
    // The name of the object's current start place, or "none" when it has no start place, so that
    // a missing reference fails a comparison instead of being dereferenced.
    std::string PlaceOf(int i) {
        const engine::Transform* place = Object(i).InitialPosition().Get();
        return place ? place->GetSceneObject().Name() : "none";
    }
    std::string PictureOf(int i) {
        const engine::Sprite* sprite = Object(i).Image()->GetSprite().Get();
        return sprite ? sprite->Path() : "none";
    }
    // The labels the log took since the last call, without their frames.
    Lines Take() {
        Lines labels;
        for (const std::string& line :
             std::exchange(t.Find("Log").GetComponent<EventLog>()->lines, {}))
            labels.push_back(line.substr(0, line.find('@')));
        return labels;
    }
    // The labels of objects being brought in, with `to` excluded: Ins(0, 2) is "in0", "in1", and
    // an empty range gives no lines.
    static Lines Ins(int from, int to) {
        Lines lines;
        for (int i = from; i < to; ++i)
            lines.push_back("in" + std::to_string(i));
        return lines;
    }
    // A drop that landed: the counter counts, then the game checks.
    void Land(int counter) {
        dd::ACounter& c = Counter(counter);
        // The counter is raised and its completion updated before the game checks, so the drop
        // that fills the last counter wins within this same call.
        c.SetCounter(c.Counter() + 1);
        c.CheckComplete();
        Game().CheckCounter();
    }

    TestWorld t{{Media()}};
};

// ---- The reset sequence -------------------------------------------------------------------

TEST_F(SetupDragDropMiniGameTest,
       AResetShrinksAtOnceClearsTheCountersThenBringsTheObjectsInASecondLater) {
    Load({.objects = 2, .places = 2, .counters = 2, .limit = 1});
    // Activation started the reset: every object shrank, each deactivated around its event.
    EXPECT_EQ(Take(), (Lines{"zero0", "zero1"}));
    EXPECT_TRUE(t.Find("Obj0").ActiveSelf());
    // These values are planted in the gap between the shrink and the counter reset. Finding 5
    // still there at 0.08 s and 0 at 0.12 s pins the reset to the step in between.
    Counter(0).SetCounter(5);
    Counter(1).SetComplete(true);

    t.Advance(0.08);
    EXPECT_EQ(Counter(0).Counter(), 5);
    EXPECT_EQ(PlaceOf(0), "Spare");

    t.Advance(0.04);  // past 0.1 s: counters reset, objects dealt, nothing brought in yet
    EXPECT_EQ(Counter(0).Counter(), 0);
    EXPECT_FALSE(Counter(1).Complete());
    EXPECT_NE(PlaceOf(0), "Spare");
    EXPECT_EQ(Take(), Lines{});

    // This brings the clock to 1.07 s after the load, just short of the 1.1 s at which the objects
    // come in. The next advance, to 1.17 s, crosses it.
    t.Advance(0.95);
    EXPECT_EQ(Take(), Lines{});
    t.Advance(0.1);  // 1 s after the dealing
    EXPECT_EQ(Take(), Ins(0, 2));
    EXPECT_EQ(Warnings(t), Lines{});
}

// ---- Dealing the start places -------------------------------------------------------------

struct DealCase {
    const char* name;
    int objects;
    int places;
    int dealt;  // the first `dealt` objects get places; the rest keep "Spare"
    // Whether a load with these numbers leaves a diagnostic about too few places.
    bool reported;
};

// GoogleTest finds this function by argument-dependent lookup and prints the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const DealCase& c, std::ostream* out) {
    *out << c.name;
}

class Dealing : public SetupDragDropMiniGameTest, public ::testing::WithParamInterface<DealCase> {};

TEST_P(Dealing, EachObjectGetsItsOwnPlaceDrawnWithoutRepetition) {
    const DealCase& c = GetParam();
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The seed is set before the load because the reset that the load starts draws the places.
        // Twelve seeds try twelve draws, each on a freshly loaded board.
        engine::Random::SetSeed(seed);
        Load({.objects = c.objects, .places = c.places});
        t.Advance(1.2);

        std::set<std::string> places;
        for (int i = 0; i < c.objects; ++i) {
            dd::SceneObject& o = Object(i);
            // A dealt place becomes both start place and target. An object that got none keeps
            // Spare for both, so the equality holds for it as well.
            EXPECT_EQ(o.InitialPosition(), o.Target());
            if (i < c.dealt)
                places.insert(PlaceOf(i));
            else
                EXPECT_EQ(PlaceOf(i), "Spare");
        }
        // The set folds equal names together, so a size equal to `dealt` proves that no place was
        // handed out twice.
        EXPECT_EQ(places.size(), static_cast<std::size_t>(c.dealt));
        EXPECT_EQ(places.count("Spare"), 0u);
        Lines expected{};
        // Every object is shrunk, but only those with a place are brought in. Four objects on
        // three places log zero0 to zero3 and then in0 to in2.
        for (int i = 0; i < c.objects; ++i)
            expected.push_back("zero" + std::to_string(i));
        const Lines in = Ins(0, c.dealt);
        expected.insert(expected.end(), in.begin(), in.end());
        EXPECT_EQ(Take(), expected);
    }
    const Lines warnings = Warnings(t);
    ASSERT_EQ(warnings.size(), c.reported ? 12u : 0u);  // one per load: each load is a new game
    if (c.reported) {
        EXPECT_NE(
            warnings[0].find(
                "every object needs its own start place but there are 4 objects and 3 places"),
            std::string::npos)
            << warnings[0];
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Places, Dealing, ::testing::Values(
    DealCase{"MorePlacesThanObjects", 4, 6, 4, false},
    DealCase{"AsManyPlacesAsObjects", 3, 3, 3, false},
    DealCase{"FewerPlacesThanObjects", 4, 3, 3, true}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---- Drops: counting, relayout and the win --------------------------------------------------

class Relayout : public SetupDragDropMiniGameTest, public ::testing::WithParamInterface<int> {};

// Uses the default limit of 100, which the at most ten drops here never reach, so no win
// interferes with the relayouts.
TEST_P(Relayout, EveryNthDropWithoutAWinLaysTheNObjectsOutAgain) {
    const int n = GetParam();
    Load({.objects = n, .places = n + 1});
    t.Advance(1.2);
    // Discards the labels of the layout that the load itself produced.
    Take();
    for (int drop = 1; drop <= 2 * n; ++drop) {
        SCOPED_TRACE("drop " + std::to_string(drop));
        Land(0);
        // Slightly more than the second a relayout waits before bringing the objects in, so its
        // labels fall within the same pass of the loop.
        t.Advance(1.05);
        // No shrink before a relayout; each object is brought in again a second later.
        EXPECT_EQ(Take(), drop % n == 0 ? Ins(0, n) : Lines{});
        // The drop count returns to 0 at each relayout. With two objects it reads 1, 0, 1, 0 over
        // the four drops; with one object it reads 0 after each drop.
        EXPECT_EQ(Game().countObject, drop % n);
    }
    EXPECT_EQ(Take(), Lines{});
}

INSTANTIATE_TEST_SUITE_P(Objects, Relayout, ::testing::Values(1, 2, 5));

// A game's reset after a win must start clean whatever its counters are: it waits for the win
// flag to clear, which only a counter reset can do.
class WinThenReset : public SetupDragDropMiniGameTest,
                     public ::testing::WithParamInterface<const char*> {};

TEST_P(WinThenReset, TheLastCounterCompletedWinsOnceAndAResetStartsANewRound) {
    // With a limit of 1, a single drop completes a counter. The first drop thus leaves one of the
    // two counters open and must not win; the second closes the last one.
    Load({.objects = 3, .places = 3, .counters = 2, .counterType = GetParam(), .limit = 1});
    t.Advance(1.2);
    Take();
    Land(0);
    EXPECT_EQ(Take(), Lines{});
    Land(1);
    EXPECT_EQ(Take(), Lines{"win"});
    EXPECT_TRUE(Game().winGame);
    t.Advance(1.2);  // the objects stay where they are
    EXPECT_EQ(Take(), Lines{});

    // The reset repeats the whole sequence of a load: all objects shrink, the counters and the win
    // flag clear, then the objects come in. Its labels therefore include the "zero" ones that a
    // relayout lacks.
    Game().ResetGame();
    t.Advance(1.2);
    EXPECT_FALSE(Game().winGame);
    EXPECT_FALSE(Counter(0).Complete());
    EXPECT_EQ(Counter(1).Counter(), 0);
    EXPECT_EQ(Take(), (Lines{"zero0", "zero1", "zero2", "in0", "in1", "in2"}));
    EXPECT_EQ(Warnings(t), Lines{});
}

INSTANTIATE_TEST_SUITE_P(Counters, WinThenReset,
                         ::testing::Values("CounterObject", "CounterController"));

TEST_F(SetupDragDropMiniGameTest, WithoutCountersEveryDropWinsAndAResetStillDeals) {
    // With no counter left open, a single check is enough to win. The later reset must still get
    // through to the dealing although there is no counter to clear.
    Load({.objects = 2, .places = 2, .counters = 0});
    t.Advance(1.2);
    Take();
    Game().CheckCounter();
    EXPECT_EQ(Take(), Lines{"win"});
    Game().ResetGame();
    t.Advance(1.2);
    EXPECT_EQ(Take(), (Lines{"zero0", "zero1", "in0", "in1"}));
    const Lines warnings = Warnings(t);
    // The load, the check and the second reset share one diagnostic; it is not repeated for each
    // of them.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("a game needs at least one counter but none of its 0 is there"),
              std::string::npos)
        << warnings[0];
}

TEST_F(SetupDragDropMiniGameTest, TheListenerForwardsToTheActiveGameAndIsQuietWithoutOne) {
    Load({.objects = 2, .places = 2});
    t.Advance(1.2);
    // The listener is added when the board is already active and picks up the game by itself,
    // without a reference in scene data.
    auto& listener = t.world.CreateObject("Relay").AddComponent<dd::SetupDragDropListener>();
    ASSERT_EQ(listener.setupDragDropMiniGame.Get(), &Game());
    listener.CheckCounter();
    EXPECT_EQ(Game().countObject, 1);

    // A listener created while the board is inactive finds no game. Its calls then do nothing and
    // leave no trace on the board, whose count stays at 1.
    t.Find("Board").SetActive(false);
    auto& late = t.world.CreateObject("Late").AddComponent<dd::SetupDragDropListener>();
    EXPECT_EQ(late.setupDragDropMiniGame.Get(), nullptr);
    late.CheckCounter();
    late.ResetGame();
    EXPECT_EQ(Game().countObject, 1);
}

// ---- Loading pictures and colours -----------------------------------------------------------

TEST_F(SetupDragDropMiniGameTest, NoneAndDifferentLeaveTheAuthoredPictures) {
    for (const char* mode : {"None", "Different"}) {
        SCOPED_TRACE(mode);
        Load({.objects = 3, .places = 3, .mode = mode});
        t.Advance(1.2);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(PictureOf(i), "pictures/authored.png");
            // White is the colour the renderers have when the scene sets none, so this shows that
            // these modes leave the tint alone too.
            EXPECT_EQ(Object(i).Image()->GetColor(), engine::Color(1, 1, 1, 1));
        }
    }
}

TEST_F(SetupDragDropMiniGameTest, SameImageShowsOnePictureOfOneGroupOnEveryObject) {
    Board board{.objects = 3, .places = 3, .mode = "SameImage"};
    // Two groups of two pictures make four possible results. Each load should show one of them on
    // all three objects, and the sixteen seeds together should reach all four.
    board.game = R"(, "sizesObjectsArray": { "type": "Tumbalo::NewClass::SceneObjectDataArrayX2",
        "sceneObjectsDataArrayX2": [ )" +
                 List({"apple", "pear"}, "es") + ", " + List({"car", "bus"}, "es") + " ] }";
    std::set<std::string> seen;
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
        engine::Random::SetSeed(seed);
        Load(board);
        t.Advance(0.2);
        const std::string shown = PictureOf(0);
        EXPECT_EQ(PictureOf(1), shown);
        EXPECT_EQ(PictureOf(2), shown);
        // The answers are the two pictures of the chosen group, not the four of both groups.
        EXPECT_EQ(Game().answersList.size(), 2u);
        seen.insert(shown);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"pictures/apple.png", "pictures/pear.png",
                                           "pictures/car.png", "pictures/bus.png"}));
}

struct ColourCase {
    const char* name;
    int colours;
    // Whether the list is long enough for the five objects; a shorter one colours none of them.
    bool loaded;
};

void PrintTo(const ColourCase& c, std::ostream* out) {
    *out << c.name;
}

class Colours : public SetupDragDropMiniGameTest,
                public ::testing::WithParamInterface<ColourCase> {};

TEST_P(Colours, SetColorGivesEveryObjectADifferentColourOfTheList) {
    const ColourCase& c = GetParam();
    const std::vector<engine::Color> palette{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1},
                                             {1, 1, 0, 1}, {1, 0, 1, 1}, {0, 1, 1, 1}};
    Board board{.objects = 5, .places = 5, .mode = "SetColor"};
    board.game = ", \"colorArray\": [";
    // Only the first `colours` entries of the palette go into the scene, written as numbers such
    // as 1.000000 with the alpha fixed at 1.
    for (int i = 0; i < c.colours; ++i) {
        const engine::Color k = palette[static_cast<std::size_t>(i)];
        board.game += (i ? ", [" : "[") + std::to_string(k.r) + ", " + std::to_string(k.g) + ", " +
                      std::to_string(k.b) + ", 1]";
    }
    board.game += "]";
    Load(board);
    t.Advance(0.2);
    std::set<std::vector<float>> colours;
    for (int i = 0; i < 5; ++i) {
        const engine::Color k = Object(i).Image()->GetColor();
        const auto from = palette.begin(), to = palette.begin() + c.colours;
        if (c.loaded) {
            // The search covers just the colours written to the scene. White is not in the
            // palette, so an object that was left uncoloured fails here.
            EXPECT_NE(std::find(from, to, k), to) << "object " << i;
        } else {
            EXPECT_EQ(k, engine::Color(1, 1, 1, 1));
        }
        // The channels go into a vector because std::set needs an ordering, which std::vector
        // supplies.
        colours.insert({k.r, k.g, k.b});
    }
    // Five distinct entries mean that no two objects share a colour. In the refused case all five
    // stay white and fold into one.
    EXPECT_EQ(colours.size(), c.loaded ? 5u : 1u);
    EXPECT_EQ(Warnings(t).size(), c.loaded ? 0u : 1u);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lists, Colours, ::testing::Values(
    ColourCase{"AsManyColoursAsObjects", 5, true},
    ColourCase{"MoreColours", 6, true},
    ColourCase{"TooFewColours", 4, false}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

class OneAnimalPerKind : public SetupDragDropMiniGameTest,
                         public ::testing::WithParamInterface<const char*> {
protected:
    // Lists of ten farm animals, three pets and two wild ones, each in Spanish and English. The
    // test parameter only sets the language of the game, so the same expectations have to hold in
    // both.
    Board Animals(int objects) const {
        Board board{.objects = objects, .places = objects, .mode = "SetupOneObject"};
        board.language = GetParam();
        std::vector<std::string> farm;
        for (int i = 0; i < 10; ++i)
            farm.push_back("farm" + std::to_string(i));
        board.game = ", \"farmAnimalsArray\": " + PerLanguage(farm) +
                     ", \"domesticAnimalsArray\": " + PerLanguage({"pet0", "pet1", "pet2"}) +
                     ", \"wildAnimalsArray\": " + PerLanguage({"wild0", "wild1"});
        return board;
    }
};

// Objects 0, 1 and 2 receive a farm animal, a pet and a wild animal in that order. Repeating this
// over 40 seeds shows which entries can be drawn and which cannot.
TEST_P(OneAnimalPerKind, EachKindShowsAnAnimalButItsLastWithItsVoiceInBothLanguages) {
    std::set<std::string> farm;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Random::SetSeed(seed);
        Load(Animals(4));
        t.Advance(0.2);
        const std::string kinds[] = {"farm", "pet", "wild"};
        for (int k = 0; k < 3; ++k) {
            const std::string picture = PictureOf(k);
            ASSERT_EQ(picture.rfind("pictures/" + kinds[k], 0), 0u) << picture;
            // Cuts the 9 characters of "pictures/" from the front and the 4 of ".png" from the
            // end: "pictures/farm3.png" has 18 characters, and 18 - 13 leaves the 5 of "farm3".
            const std::string name = picture.substr(9, picture.size() - 13);
            const auto& clips = Object(k).AudioClipsDrag();
            ASSERT_EQ(clips.size(), 2u);
            // Both clips are assigned whatever language is active, Spanish at index 0 and English
            // at index 1, and both belong to the animal in the picture.
            EXPECT_EQ(clips[0]->Path(), "voice/es/" + name + ".wav");
            EXPECT_EQ(clips[1]->Path(), "voice/en/" + name + ".wav");
            if (k == 0) farm.insert(name);
        }
        EXPECT_NE(PictureOf(1), "pictures/pet2.png") << "seed " << seed;
        EXPECT_EQ(PictureOf(2), "pictures/wild0.png") << "seed " << seed;  // one of two
        EXPECT_EQ(PictureOf(3), "pictures/authored.png");  // the fourth object is not loaded
    }
    // Of the ten farm animals nine are drawn over the seeds, and the missing one is farm9, the
    // last of the list.
    EXPECT_EQ(farm.size(), 9u);
    EXPECT_EQ(farm.count("farm9"), 0u);
    EXPECT_EQ(Warnings(t), Lines{});
}

TEST_P(OneAnimalPerKind, FewerThanThreeObjectsLoadNothingAndSayWhy) {
    // The mode needs one object per kind. With two it loads nothing at all, rather than filling
    // the first two kinds, so object 0 keeps its authored picture and gets no clips.
    Load(Animals(2));
    t.Advance(1.2);
    EXPECT_EQ(PictureOf(0), "pictures/authored.png");
    EXPECT_TRUE(Object(0).AudioClipsDrag().empty());
    const Lines warnings = Warnings(t);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("one animal per kind needs 3 objects but there are 2"),
              std::string::npos)
        << warnings[0];
}

INSTANTIATE_TEST_SUITE_P(Languages, OneAnimalPerKind, ::testing::Values("Spanish", "English"));

// ---- Broken scene data ----------------------------------------------------------------------

struct BrokenContentCase {
    const char* name;
    const char* mode;
    std::string content;  // the game's content fields, each preceded by a comma
    const char* says;     // the part of the one warning that names the broken rule
};

void PrintTo(const BrokenContentCase& c, std::ostream* out) {
    *out << c.name;
}

class BrokenContent : public SetupDragDropMiniGameTest,
                      public ::testing::WithParamInterface<BrokenContentCase> {};

// Content that cannot be loaded leaves the authored pictures, at every layout, with one line.
TEST_P(BrokenContent, LoadsNothingAndSaysWhatIsMissingOnce) {
    const BrokenContentCase& c = GetParam();
    Board board{.objects = 3, .places = 3, .mode = c.mode};
    board.game = c.content;
    Load(board);
    t.Advance(1.2);
    Land(0);
    Land(0);
    Land(0);  // a relayout loads again
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(PictureOf(i), "pictures/authored.png");
        EXPECT_TRUE(Object(i).AudioClipsDrag().empty());
    }
    const Lines warnings = Warnings(t);
    // Two layouts have tried to load the content by now, one after the reset and one on the third
    // drop, yet the complaint appears once.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(c.says), std::string::npos) << warnings[0];
}

// Left open on purpose: a case appends its groups and then closes the list and the object with " ]
// }".
const std::string kGroups =
    R"(, "sizesObjectsArray": { "type": "Tumbalo::NewClass::SceneObjectDataArrayX2",
    "sceneObjectsDataArrayX2": [ )";
// Valid pet and wild lists, so that the farm list is the only thing wrong in the cases that use
// them.
const std::string kTwoPets = ", \"domesticAnimalsArray\": " + PerLanguage({"pet0", "pet1"}) +
                             ", \"wildAnimalsArray\": " + PerLanguage({"wild0", "wild1"});

// clang-format off
INSTANTIATE_TEST_SUITE_P(Content, BrokenContent, ::testing::Values(
    BrokenContentCase{"NoPictureGroups", "SameImage", "",
                      "sizesObjectsArray needs at least one picture group but has none"},
    BrokenContentCase{"AnEmptyPictureGroup", "SameImage", kGroups + List({}, "es") + " ] }",
                      "sizesObjectsArray group 0 of 1 has no pictures"},
    BrokenContentCase{"OneLanguageOfFarmAnimals", "SetupOneObject",
                      ", \"farmAnimalsArray\": [ " + List({"farm0", "farm1"}, "es") + " ]" + kTwoPets,
                      "farmAnimalsArray needs a Spanish and an English list of the same length with "
                      "at least one animal but has 1 lists (2 and 0 animals)"},
    BrokenContentCase{"FarmListsOfDifferentLengths", "SetupOneObject",
                      ", \"farmAnimalsArray\": [ " + List({"farm0", "farm1"}, "es") + ", " +
                          List({"farm0"}, "en") + " ]" + kTwoPets,
                      "has 2 lists (2 and 1 animals)"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(SetupDragDropMiniGameTest, AnObjectWithoutItsComponentStopsTheStepsThatNeedItWithOneLine) {
    Board board{.objects = 2, .places = 2, .mode = "SameImage"};
    // "#log" resolves to an object that exists but carries no draggable component. Obj1 is still
    // in the scene, though the game no longer lists it.
    board.sceneObjects = R"("#obj0", "#log")";
    Load(board);
    t.Advance(1.2);
    EXPECT_EQ(Take(), Lines{});  // neither shrunk nor dealt nor brought in
    // Two drops with two listed objects reach the relayout count, so dealing and loading are
    // attempted again. Object 0 still keeps Spare: one bad entry stops the whole step, not just
    // its own share.
    Game().CheckCounter();
    Game().CheckCounter();
    EXPECT_EQ(PlaceOf(0), "Spare");
    Lines warnings = Warnings(t);
    for (const char* step : {"the shrink", "dealing the start places", "loading the picture"}) {
        const std::string line =
            std::string(
                "Test.json: /Board: Tumbalo::NewClass::DragAndDropMiniGames::"
                "SetupDragDropMiniGame: sceneObjects[1] of 2 carries no draggable SceneObject, so ") +
            step + " does nothing";
        // Each step has to report its own full line exactly once despite the second attempt. The
        // total of three below rules out further complaints, such as one about the picture groups
        // this board does not define.
        EXPECT_EQ(std::count(warnings.begin(), warnings.end(), line), 1) << line;
    }
    EXPECT_EQ(warnings.size(), 3u);
}

}  // namespace
}  // namespace test
