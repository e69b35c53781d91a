/*
 * Plays the quiz's menu, settings, voice and next button by calling their handlers directly, then
 * checks what is shown, heard, logged and triggered. Tests that need the menu begin with
 * OnTheMenu, which also empties the sound record; Advance or Step then lets the frames pass that a
 * delayed action needs. Reading the sounds empties the record again, so the place of each Started
 * call decides which sounds a check covers. Click timing and voices run one test body over a table
 * of cases.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/legacy/ButtonMenu.h"
#include "game/legacy/ChangeLanguage.h"
#include "game/legacy/Close.h"
#include "game/legacy/Home.h"
#include "game/legacy/MenuConfiguration.h"
#include "game/legacy/Music.h"
#include "game/legacy/ResetMiniGame.h"
#include "game/legacy/Sound.h"
#include "game/legacy/VoiceEvent.h"
#include "tests/game/legacy/QuizFixture.h"

namespace test {
namespace {

using State = oc::GameState;

class QuizMenusTest : public QuizFixture {
public:
    // The quiz past its intro, on its menu.
    void OnTheMenu() {
        Load();
        Game().IntroFinished();
        // Throws away the start of the music, so a test's first reading holds just its own sounds.
        Started();
    }
    // Dereferences the component unchecked, so the named object must carry a T.
    template <class T>
    T& Get(const char* name) {
        return *t.Find(name).GetComponent<T>();
    }
    std::string Sprite(const char* name) {
        const engine::Sprite* s = Get<engine::Image>(name).Sprite();
        return s ? s->Path() : "-";
    }
    // Builds a line in the form Started returns: "/Canvas/Flag" becomes "/Canvas/Flag
    // effects/click.wav".
    std::string Click(const char* path) { return std::string(path) + " effects/click.wav"; }
    // What the switches wrote to the log.
    Lines SwitchLines() {
        Lines out;
        // rfind with position 0 matches at the start of the line alone, which makes it a prefix
        // test.
        for (const std::string& line : t.LogLines())
            if (line.rfind("Game.", 0) == 0) out.push_back(line);
        return out;
    }
};

// The buttons that wait for their click: with sounds on they act once the click (0.2 s) has
// ended; with sounds off at once, in the frame of the touch, and silently.
struct TimingCase {
    const char* name;
    bool sounds;
    // Brings the quiz into the state the button needs, then presses it.
    std::function<void(QuizMenusTest&)> press;
    // Tells whether the button's action has taken place; it is asked both before and after the
    // click ends.
    std::function<bool(QuizMenusTest&)> done;
    // Path of the object that clicks, or nullptr when the press must be silent; the test picks its
    // branch by this.
    const char* click;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const TimingCase& c, std::ostream* out) {
    *out << c.name;
}

class QuizClickTiming : public QuizMenusTest, public ::testing::WithParamInterface<TimingCase> {};

auto kOpensVowels = [](QuizMenusTest& q) { q.Get<oc::ButtonMenu>("VowelsButton").Select(); };
// One right tile shows that a question was dealt, not just that the screen was opened.
auto kVowelsOpen = [](QuizMenusTest& q) {
    return q.Shown("QuizScreen") && !q.Shown("Menu") &&
           q.Game().miniGames == oc::MiniGames::Vowels && q.RightTiles().size() == 1;
};
// Opens the quiz screen by hand rather than through a menu button, so the home button's click is
// the only one in the record.
auto kGoesHome = [](QuizMenusTest& q) {
    q.Game().menu->SetActive(false);
    q.Game().miniGame->SetActive(true);
    q.Game().gameState = State::MiniGame;
    q.Get<oc::Home>("Home").Selected();
};
auto kIsHome = [](QuizMenusTest& q) {
    return q.Shown("Menu") && !q.Shown("QuizScreen") && q.Game().gameState == State::Menu;
};
// Shown needs the whole chain of parents active, so the panel and the menu above it are both
// switched on; otherwise kIsClosed would hold before the press.
auto kCloses = [](QuizMenusTest& q) {
    q.Game().menu->SetActive(true);
    q.t.Find("Settings").SetActive(true);
    q.Get<oc::Close>("Close").Action();
};
auto kIsClosed = [](QuizMenusTest& q) { return !q.Shown("Menu/Settings"); };

// clang-format off
const TimingCase kTimings[] = {
    {"MenuButtonWithSounds", true, kOpensVowels, kVowelsOpen, "/Canvas/Menu/VowelsButton"},
    {"MenuButtonWithoutSounds", false, kOpensVowels, kVowelsOpen, nullptr},
    {"HomeWithSounds", true, kGoesHome, kIsHome, "/Canvas/QuizScreen/Home"},
    {"HomeWithoutSounds", false, kGoesHome, kIsHome, nullptr},
    {"CloseWithSounds", true, kCloses, kIsClosed, "/Canvas/Menu/Settings/Close"},
    {"CloseWithoutSounds", false, kCloses, kIsClosed, nullptr},
};
// clang-format on

TEST_P(QuizClickTiming, AButtonActsWhenItsClickHasEndedOrAtOnceWithSoundsOff) {
    const TimingCase& c = GetParam();
    OnTheMenu();
    oc::Game::sounds = c.sounds;
    c.press(*this);
    // Checked before any frame runs, which is what acting at once means. The half second
    // afterwards would bring out a sound that started late.
    if (!c.click) {
        EXPECT_TRUE(c.done(*this));
        t.Advance(0.5);
        EXPECT_EQ(Started(), Lines{});
        return;
    }
    EXPECT_EQ(Started(), Lines{Click(c.click)});
    // 0.2 - 1.5 / 60 is 0.175 s, one and a half frames of 1/60 s before the click ends. The half
    // frame keeps the target between two frames, so rounding cannot change how many run.
    t.Advance(0.2 - 1.5 / 60);
    EXPECT_FALSE(c.done(*this));
    // Not done before this single step and done after it: the pair pins the action to one frame.
    t.Step();
    EXPECT_TRUE(c.done(*this));
}

// The case name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Buttons, QuizClickTiming, ::testing::ValuesIn(kTimings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuizMenusTest, WithSoundsOffNothingOfTheQuizIsHeard) {
    OnTheMenu();
    // Uses the switch itself rather than the static, so the silence of switching off is covered by
    // the final check too.
    Get<oc::Sound>("Sound").Touched();
    ASSERT_FALSE(oc::Game::sounds);
    Get<oc::MenuConfiguration>("Gear").Action();
    Get<oc::Music>("Music").Touched();
    Get<oc::ChangeLanguage>("Flag").Touched();
    Get<oc::VoiceEvent>("Greeting").Voice();
    Get<oc::ButtonMenu>("ColorsButton").Select();
    Game().AudioTittle();
    for (int i = 0; i < 3; ++i)
        Tile(i).Select();
    Get<oc::ResetMiniGame>("Next").ClickButton();
    // Gives delayed actions time to run, so a sound they start would still be in the record below.
    t.Advance(2.0);
    EXPECT_EQ(Started(), Lines{});
    EXPECT_EQ(Get<oc::ResetMiniGame>("Next").timeChange, 0.0f);
}

TEST_F(QuizMenusTest, TheIntroEndsOnTheMenuWithTheMusicAndTheMenuButtonsDoNothingBeforeIt) {
    Load();
    Get<oc::ButtonMenu>("NumbersButton").Select();
    // Longer than the 0.2 s click, so a press that was merely waiting would have opened the screen
    // by now.
    t.Advance(0.5);
    EXPECT_EQ(Game().gameState, State::Intro);
    EXPECT_FALSE(Shown("QuizScreen"));
    EXPECT_EQ(Started(), Lines{});

    Game().IntroFinished();
    EXPECT_EQ(Game().gameState, State::Menu);
    EXPECT_TRUE(Shown("Menu"));
    EXPECT_FALSE(Shown("Logo"));
    // The music plays from the Quiz object itself, hence a path outside the canvas.
    EXPECT_EQ(Started(), Lines{"/Quiz effects/music.wav"});
}

TEST_F(QuizMenusTest, TheHomeButtonDoesNothingWhileAQuestionIsWon) {
    OnTheMenu();
    Get<oc::ButtonMenu>("ShapesButton").Select();
    // Outlasts the menu button's click, so the quiz screen is open before the state is changed by
    // hand.
    t.Advance(0.3);
    Game().gameState = State::Win;
    Get<oc::Home>("Home").Selected();
    t.Advance(0.5);
    EXPECT_TRUE(Shown("QuizScreen"));
    EXPECT_EQ(Game().gameState, State::Win);
    // The menu button's click stands alone: the refused home press makes no sound either.
    EXPECT_EQ(Started(), Lines{Click("/Canvas/Menu/ShapesButton")});
}

TEST_F(QuizMenusTest, TheSettingsPanelOpensAtOnceAndClosingItLeavesTheStateAsItIs) {
    OnTheMenu();
    Get<oc::MenuConfiguration>("Gear").Action();
    EXPECT_TRUE(Shown("Menu/Settings"));
    EXPECT_EQ(Game().gameState, State::MenuConfiguration);
    EXPECT_EQ(Started(), Lines{Click("/Canvas/Menu/Gear")});
    Get<oc::Close>("Close").Action();
    // Closing waits for its click, unlike opening, which was checked above without a frame in
    // between.
    t.Advance(0.3);
    EXPECT_FALSE(Shown("Menu/Settings"));
    EXPECT_EQ(Game().gameState, State::MenuConfiguration);
}

TEST_F(QuizMenusTest, TheMusicSwitchTwiceMutesAndUnmutesTellingItsEventsAndTheLog) {
    OnTheMenu();
    // Shown directly instead of through the gear, whose click would otherwise be in the record.
    t.Find("Settings").SetActive(true);
    Lines events;
    auto& music = Get<oc::Music>("Music");
    // Both listeners write to one list, so the order of the events is checked along with their
    // number.
    music.enable.AddListener([&] { events.push_back("enable"); });
    music.disable.AddListener([&] { events.push_back("disable"); });
    auto& tune = Get<engine::AudioSource>("Quiz");

    music.Touched();
    // The tune is muted, not stopped: the record at the end holds two clicks and no new start of
    // the music.
    EXPECT_TRUE(tune.Mute());
    EXPECT_FALSE(oc::Game::music);
    EXPECT_EQ(Sprite("Music"), "pictures/music_off.png");
    music.Touched();
    EXPECT_FALSE(tune.Mute());
    EXPECT_TRUE(oc::Game::music);
    EXPECT_EQ(Sprite("Music"), "pictures/music_on.png");

    EXPECT_EQ(events, (Lines{"disable", "enable"}));
    // The log carries the value from before the touch: the first touch turns the music off and
    // writes "Game.musicTrue".
    EXPECT_EQ(SwitchLines(), (Lines{"Game.musicTrue", "Game.musicFalse"}));
    EXPECT_EQ(Started(),
              (Lines{Click("/Canvas/Menu/Settings/Music"), Click("/Canvas/Menu/Settings/Music")}));
}

TEST_F(QuizMenusTest, TheSoundSwitchClicksOnlyWhenItTurnsSoundsBackOn) {
    OnTheMenu();
    t.Find("Settings").SetActive(true);
    Lines events;
    auto& sound = Get<oc::Sound>("Sound");
    sound.enable.AddListener([&] { events.push_back("enable"); });
    sound.disable.AddListener([&] { events.push_back("disable"); });

    sound.Touched();
    EXPECT_FALSE(oc::Game::sounds);
    EXPECT_EQ(Sprite("Sound"), "pictures/sound_off.png");
    // Switching off is already silent, so the single click read further down belongs to the second
    // touch.
    EXPECT_EQ(Started(), Lines{});
    sound.Touched();
    EXPECT_TRUE(oc::Game::sounds);
    EXPECT_EQ(Sprite("Sound"), "pictures/sound_on.png");
    EXPECT_EQ(Started(), Lines{Click("/Canvas/Menu/Settings/Sound")});

    EXPECT_EQ(events, (Lines{"disable", "enable"}));
    // As with the music, each line names the value the touch replaced, so "Game.soundsTrue" comes
    // from switching off.
    EXPECT_EQ(SwitchLines(), (Lines{"Game.soundsTrue", "Game.soundsFalse"}));
}

// The switches keep their value for the run: played again, the quiz's music stays muted and
// the switches show that they are off.
TEST_F(QuizMenusTest, SwitchedOffTheyStayOffWhenTheQuizIsPlayedAgain) {
    OnTheMenu();
    Get<oc::Music>("Music").Touched();
    Get<oc::Sound>("Sound").Touched();
    // Load does not touch the switches; just the fixture's constructor and destructor reset them,
    // so a second load stands for playing again in the same run.
    Load();
    Game().IntroFinished();
    EXPECT_TRUE(Get<engine::AudioSource>("Quiz").Mute());
    t.Find("Settings").SetActive(true);
    EXPECT_EQ(Sprite("Music"), "pictures/music_off.png");
    EXPECT_EQ(Sprite("Sound"), "pictures/sound_off.png");
}

TEST_F(QuizMenusTest, TheLanguageButtonShowsTheOtherFlagAndSwitchesTheLanguageAndTheLabels) {
    Load(engine::SystemLanguage::Spanish);
    // The button shows the language it offers, not the current one: in Spanish it carries the
    // English flag.
    EXPECT_EQ(Sprite("Flag"), "pictures/flag_en.png");
    auto& flag = Get<oc::ChangeLanguage>("Flag");
    // No frame runs between the touch and the checks, so language, flag and label must change
    // within the call.
    flag.Touched();
    EXPECT_EQ(Game().language, oc::Language::English);
    EXPECT_EQ(Sprite("Flag"), "pictures/flag_es.png");
    EXPECT_EQ(Get<engine::Text>("MenuTitle").GetText(), "Choose!");
    EXPECT_EQ(Started(), Lines{Click("/Canvas/Flag")});
    flag.Touched();
    EXPECT_EQ(Game().language, oc::Language::Spanish);
    EXPECT_EQ(Sprite("Flag"), "pictures/flag_en.png");
    EXPECT_EQ(Get<engine::Text>("MenuTitle").GetText(), "¡Elige!");
}

// The next button deals only after it has sent the tiles away since it was last activated.
TEST_F(QuizMenusTest, TheNextButtonDealsOnlyAfterItSentTheTilesAway) {
    OnTheMenu();
    Get<oc::ButtonMenu>("NumbersButton").Select();
    t.Advance(3.0);
    auto& next = Get<oc::ResetMiniGame>("Next");
    // Empties the title and lets the button act: a title that is filled again means a question was
    // dealt. Calling it is a step of the test and not a mere query, since it may deal.
    auto dealt = [this, &next] {
        Game().tittleMiniGame->SetText("");
        next.ResetActivity();
        return !Title().empty();
    };
    // Drops the triggers and sounds left from opening the quiz, so what is read below comes from
    // the next button.
    for (const char* name : {"Astronaut", "Title", "Tile0", "Tile1", "Tile2"})
        TakeTriggers(name);
    Started();

    EXPECT_FALSE(dealt());
    next.ClickButton();
    // Called by hand, so the test need not wait for the button to send the tiles away by itself.
    next.HideObjects();
    EXPECT_EQ(TakeTriggers("Astronaut"), Lines{"ResetObject"});
    for (const char* tile : {"Tile0", "Tile1", "Tile2"})
        EXPECT_EQ(TakeTriggers(tile), Lines{"ResetObject"}) << tile;
    EXPECT_TRUE(dealt());
    EXPECT_EQ(Game().miniGames, oc::MiniGames::Numbers);

    // Activating the button again makes it forget that it sent the tiles away, so the same call
    // that dealt a moment ago now deals nothing.
    t.Find("Next").SetActive(false);
    t.Find("Next").SetActive(true);
    EXPECT_FALSE(dealt());
    // One press, one click: neither HideObjects nor ResetActivity adds a sound.
    EXPECT_EQ(Started(), Lines{Click("/Canvas/QuizScreen/Next")});
}

TEST_F(QuizMenusTest, AWonQuestionKeepsItsTilesWhenTheNextButtonSendsThemAway) {
    OnTheMenu();
    Get<oc::ButtonMenu>("NumbersButton").Select();
    t.Advance(3.0);
    Game().gameState = State::Win;
    // Clears what the opening set, since a leftover trigger would look like tiles being sent away.
    for (const char* name : {"Tile0", "Tile1", "Tile2"})
        TakeTriggers(name);
    Get<oc::ResetMiniGame>("Next").HideObjects();
    for (const char* tile : {"Tile0", "Tile1", "Tile2"})
        EXPECT_EQ(TakeTriggers(tile), Lines{}) << tile;
    // The astronaut is still reset, which shows that HideObjects did run and spared just the
    // tiles.
    EXPECT_EQ(TakeTriggers("Astronaut"), Lines{"ResetObject"});
}

struct VoiceCase {
    const char* name;
    // Both may be set at once; the female voice then wins.
    bool male, female;
    oc::Language language;
    const char* heard;  // nullptr: nothing
};

void PrintTo(const VoiceCase& c, std::ostream* out) {
    *out << c.name;
}

// Takes its helpers from QuizMenusTest and adds the voice table as parameter.
class QuizVoice : public QuizMenusTest, public ::testing::WithParamInterface<VoiceCase> {};

TEST_P(QuizVoice, TheChosenVoiceSaysItsLineInTheQuizLanguageTheFemaleWhenBothAreChosen) {
    const VoiceCase& c = GetParam();
    OnTheMenu();
    Game().maleVoice = c.male;
    Game().femaleVoice = c.female;
    // Written straight to the field, because the flag button would add its own click to the
    // record.
    Game().language = c.language;
    Get<oc::VoiceEvent>("Greeting").Voice();
    // The line is played by the Voice object, not by the Greeting that was asked, so the expected
    // path starts with "/Voice".
    EXPECT_EQ(Started(), c.heard ? Lines{std::string("/Voice ") + c.heard} : Lines{});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Voices, QuizVoice, ::testing::Values(
    VoiceCase{"BothInSpanish", true, true, oc::Language::Spanish, "voice/es/hello.wav"},
    VoiceCase{"BothInEnglish", true, true, oc::Language::English, "voice/en/hello.wav"},
    VoiceCase{"MaleInEnglish", true, false, oc::Language::English, "voice/en/helloMale.wav"},
    VoiceCase{"FemaleInSpanish", false, true, oc::Language::Spanish, "voice/es/hello.wav"},
    // Neither chosen: the voice source plays what it holds, here nothing.
    VoiceCase{"Neither", false, false, oc::Language::Spanish, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(QuizMenusTest, ThePlanetsAreToldToGoWhereTheQuizIs) {
    // Stays in the intro on purpose: that is the state in which the planets have not been told
    // anything yet.
    Load();
    auto& planets = Get<engine::Animator>("Planets");
    // Runs one frame so the change of state can take effect, then joins the names of the set
    // triggers. Both set would read "toMenutoMiniGame", so each comparison also checks that the
    // other trigger is no longer set.
    auto told = [&] {
        t.Step();
        return std::string(planets.IsTriggerSet("toMenu") ? "toMenu" : "") +
               (planets.IsTriggerSet("toMiniGame") ? "toMiniGame" : "");
    };
    EXPECT_EQ(told(), "");
    Game().gameState = State::Menu;
    EXPECT_EQ(told(), "toMenu");
    Game().gameState = State::MiniGame;
    EXPECT_EQ(told(), "toMiniGame");
    // In the other states the planets are left as they were told last.
    Game().gameState = State::Win;
    EXPECT_EQ(told(), "toMiniGame");
    Game().gameState = State::Menu;
    EXPECT_EQ(told(), "toMenu");
}

TEST_F(QuizMenusTest, TheBackgroundSlidesSidewaysBySpeedTimesTheFrameTime) {
    Load();
    t.Step(30);
    const engine::Rect window = Get<engine::RawImage>("Stars").UvRect();
    // After 30 frames the offset is 30 steps times the speed of 0.25; the tolerance allows for
    // rounding as it adds up.
    EXPECT_NEAR(window.x, 30 * TestWorld::kStep * 0.25f, 1e-5);
    // The window moves along x alone, so the other values must be exactly as they began.
    EXPECT_EQ(window.y, 0.0f);
    EXPECT_EQ(window.width, 1.0f);
    EXPECT_EQ(window.height, 1.0f);
}

}  // namespace
}  // namespace test
