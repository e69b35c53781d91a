#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "game/legacy/Game.h"
#include "game/legacy/SceneObjects.h"
#include "tests/support/TestWorld.h"

namespace test {

using Lines = std::vector<std::string>;
namespace oc = Tumbalo::OldClass;

// The small quiz of fixtures/scenes/quiz.json, loaded in a language, with readers for what a
// child sees and hears.
class QuizFixture : public ::testing::Test {
public:
    static constexpr const char* kOpen = "<#c80c5c><size= 90>";
    static constexpr const char* kClose = "</color></size>";

    QuizFixture();
    ~QuizFixture() override;

    void Load(engine::SystemLanguage language = engine::SystemLanguage::Spanish);
    // The quiz screen shown (as a menu button shows it) and one question of `kind` dealt in
    // `language` at once, without the entrance.
    void Deal(oc::MiniGames kind, oc::Language language);

    oc::Game& Game();
    oc::SceneObjects& Tile(int i);
    std::string Title();
    std::string Label(int i);
    // The picture's asset path; "-" without one.
    std::string Picture(int i);
    // The tile's word clip; "-" without one.
    std::string Word(int i);
    // The tiles holding the right answer.
    std::vector<int> RightTiles();
    // Whether the object at `path` below the canvas is active in the hierarchy.
    bool Shown(const std::string& path);
    // The clips started since the last call, as "source clip".
    Lines Started();
    // The triggers set on the animator of the object named `name`, which are then cleared.
    Lines TakeTriggers(const std::string& name);
    // Warnings and errors logged and data diagnostics so far.
    Lines Problems();

    TestWorld t{{FixturesDir() / "game/legacy/fixtures"}};
};

}  // namespace test
