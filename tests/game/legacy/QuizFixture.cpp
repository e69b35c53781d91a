/*
 * Drives a loaded quiz scene and reads its state back as plain strings and lists. Load comes
 * first, because the other helpers look things up in the loaded scene; Deal can then put a
 * question on the screen without the menu. The game object is found afresh at each call, so the
 * readers follow a reload. Started and TakeTriggers use up what they report, while the other
 * readers leave the scene as it is.
 */
#include "tests/game/legacy/QuizFixture.h"

#include "engine/anim/Animator.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioService.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace test {
// The switches keep their value for a whole run, so each test starts them afresh.
QuizFixture::QuizFixture() {
    oc::Game::sounds = true;
    oc::Game::music = true;
}

// Resets the switches once more, so a test that turned them off leaves nothing behind for tests
// outside this fixture.
QuizFixture::~QuizFixture() {
    oc::Game::sounds = true;
    oc::Game::music = true;
}

void QuizFixture::Load(engine::SystemLanguage language) {
    // Set before the load, so components created with the scene already see this language.
    t.world.GetService<engine::Device>().SetLanguageOverride(language);
    ASSERT_NE(t.LoadListedScene("Quiz"), nullptr);
    ASSERT_EQ(t.DiagnosticLines(), Lines{});
}

void QuizFixture::Deal(oc::MiniGames kind, oc::Language language) {
    oc::Game& game = Game();
    game.miniGames = kind;
    game.language = language;
    game.miniGame->SetActive(true);
    game.setupMiniGame->SetActive(true);
    // Comes last, once the kind and language to deal are set and the screens are active.
    game.ChangeLanguageResetMiniGame();
}

oc::Game& QuizFixture::Game() {
    return *t.Find("Quiz").GetComponent<oc::Game>();
}

oc::SceneObjects& QuizFixture::Tile(int i) {
    return *Game().sceneObjects.at(static_cast<std::size_t>(i));
}

std::string QuizFixture::Title() {
    return Game().tittleMiniGame->GetText();
}

std::string QuizFixture::Label(int i) {
    return Game().nameObjects.at(static_cast<std::size_t>(i))->GetText();
}

std::string QuizFixture::Picture(int i) {
    const engine::Sprite* sprite =
        Game().sceneObjectsImages.at(static_cast<std::size_t>(i))->Sprite();
    return sprite ? sprite->Path() : "-";
}

std::string QuizFixture::Word(int i) {
    const engine::AudioClip* clip = Tile(i).answer_Sound.Get();
    return clip ? clip->Path() : "-";
}

std::vector<int> QuizFixture::RightTiles() {
    std::vector<int> right;
    // Tiles are numbered 0 to 2, so the result is in ascending order.
    for (int i = 0; i < 3; ++i)
        if (Tile(i).correctAnswer) right.push_back(i);
    return right;
}

bool QuizFixture::Shown(const std::string& path) {
    engine::SceneObject* object = t.Find("Canvas").FindChild(path);
    // A path that does not exist reads as hidden, and so does an active object below an inactive
    // parent.
    return object && object->ActiveInHierarchy();
}

Lines QuizFixture::Started() {
    auto& audio = t.world.GetService<engine::AudioService>();
    Lines started;
    for (const engine::PlaybackEntry& e : audio.Record())
        if (e.change == engine::PlaybackChange::Started) started.push_back(e.source + " " + e.clip);
    // Drops the whole record, including the entries that are not starts.
    audio.ClearRecord();
    return started;
}

Lines QuizFixture::TakeTriggers(const std::string& name) {
    auto* animator = t.Find(name).GetComponent<engine::Animator>();
    Lines set;
    if (!animator) return {"no animator on " + name};
    // Triggers outside this list go unnoticed, and the result follows the order here, not the
    // order in which they were set.
    for (const char* trigger : {"RocketEnter", "ResetObject", "win", "toMenu", "toMiniGame"})
        if (animator->IsTriggerSet(trigger)) {
            set.push_back(trigger);
            animator->ResetTrigger(trigger);
        }
    return set;
}

Lines QuizFixture::Problems() {
    Lines problems;
    for (const engine::LogEntry& e : engine::Log::Captured())
        if (e.level != engine::LogLevel::Debug) problems.push_back(e.text);
    for (const std::string& line : t.DiagnosticLines())
        problems.push_back(line);
    return problems;
}

}  // namespace test
