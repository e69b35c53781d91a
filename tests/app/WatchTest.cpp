#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/wait.h>

#include "tests/app/Spawn.h"

namespace test {
namespace {

using Json = nlohmann::json;

// A scene of its own assets folder: a Game that keeps the language across scene loads, an effect
// said when it is shown, a voice (from a template) said a tenth of a second later in the
// language of the moment, and a language toggle in the top right corner.
const char* kScene = R"({ "objects": [
    { "name": "Game", "components": [
        { "type": "Tumbalo::NewClass::Game",
          "gameData": { "type": "Tumbalo::NewClass::GameData", "languageIndex": "Spanish" } } ],
      "children": [ { "name": "Language", "components": [
          { "type": "Tumbalo::NewClass::LanguageControllerPersistent" } ] } ] },
    { "name": "Effect", "components": [
        { "type": "AudioSource", "clip": "effects/click.ogg", "playOnAwake": true } ] },
    { "template": "templates/voice.json", "id": "voice" },
    { "name": "Canvas", "rect": {},
      "components": [ { "type": "Canvas", "referenceResolution": [1920, 1080] }, { "type": "EventSystem" } ],
      "children": [
        { "name": "Toggle", "id": "toggle",
          "rect": { "anchor": [1, 1], "pivot": [1, 1], "anchored": [-40, -40], "size": [200, 200] },
          "components": [
            { "type": "Image", "sprite": "ui/button_round.png" },
            { "type": "Tumbalo::NewClass::ChangeLanguage", "imageButton": "#toggle",
              "spanishSprite": "ui/flag_es.png", "englishSprite": "ui/flag_en.png" },
            { "type": "Button", "onClick": [
                { "target": "#toggle", "component": "Tumbalo::NewClass::ChangeLanguage", "call": "Touched" } ] } ] } ] },
    { "name": "Language", "components": [
        { "type": "Tumbalo::NewClass::LanguageController", "nonPersistentElements": ["#voice"] } ] }
] })";

const char* kVoice = R"({ "name": "Voice", "id": "voice",
  "components": [
    { "type": "AudioSource" },
    { "type": "Tumbalo::NewClass::TranslateMeSound", "audioVoice": "#voice",
      "audioArray": ["voice/es/title/wellDone.ogg", "voice/en/title/wellDone.ogg"] },
    { "type": "Quirlo::NewClass::Utils::Events::EventAfterTime", "timeDelay": 0.1, "EnventTrigger": [
        { "target": "#voice", "component": "Tumbalo::NewClass::TranslateMeSound", "call": "PlaySelectedClip" } ] } ] })";

// As an editor saves: the whole new text at once.
void Save(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    const auto scratch = file.string() + ".saving";
    std::ofstream(scratch) << text;
    std::filesystem::rename(scratch, file);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

// The trace of a run still going: complete lines only.
std::vector<Json> ReadTrace(const std::filesystem::path& file) {
    std::vector<Json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (in.eof()) break;  // still being written
        lines.push_back(Json::parse(line));
    }
    return lines;
}

class WatchTest : public ::testing::Test {
protected:
    // Waits until a trace line after `from` matches; its index, or -1 after a generous time.
    int WaitFor(std::size_t from, const std::function<bool(const Json&)>& matches) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            trace = ReadTrace(folder / "trace.jsonl");
            for (std::size_t i = from; i < trace.size(); ++i)
                if (matches(trace[i])) return static_cast<int>(i);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ADD_FAILURE() << "the trace never had the line looked for";
        return -1;
    }
    int Clip(std::size_t from, const std::string& clip) {
        return WaitFor(
            from, [&](const Json& l) { return l["event"] == "clip_started" && l["clip"] == clip; });
    }
    int Reloaded(std::size_t from, const std::string& file) {
        return WaitFor(from, [&](const Json& l) {
            return l["event"] == "scene_reloaded" && l["scene"] == "Watched" && l["file"] == file;
        });
    }
    void TearDown() override {
        if (child > 0) {
            kill(child, SIGTERM);
            test::WaitFor(child);
        }
    }

    std::filesystem::path folder = TestFolder();
    std::vector<Json> trace;
    pid_t child = -1;
};

// An author's edits land while the scene plays: a change to the scene file and then to a
// template it instantiates each bring the scene back from the new files, and the language the
// child chose stays.
TEST_F(WatchTest, AnEditedSceneOrTemplateReloadsTheSceneKeepingTheLanguage) {
    const auto assets = folder / "assets";
    Save(assets / "scenes/index.json",
         R"({ "scenes": [ { "name": "Watched", "file": "scenes/watched.json" } ] })");
    Save(assets / "scenes/watched.json", kScene);
    Save(assets / "templates/voice.json", kVoice);
    Save(folder / "input.json", R"({ "actions": [ { "at": 0.5, "tap": [1780, 140] } ] })");
    child = SpawnTumbalo(
        {"--headless", "--watch", "--assets", assets.string(), "--scene", "Watched", "--lang", "en",
         "--seconds", "120", "--input", (folder / "input.json").string(), "--trace",
         (folder / "trace.jsonl").string()},
        {}, folder / "stderr.txt");
    ASSERT_GT(child, 0);

    ASSERT_GE(Clip(0, "effects/click.ogg"), 0);
    ASSERT_GE(Clip(0, "voice/en/title/wellDone.ogg"), 0);
    const int toggled = WaitFor(0, [](const Json& l) {
        return l["event"] == "game_event" && l["name"] == "language_changed" && l["value"] == "es";
    });
    ASSERT_GE(toggled, 0);

    Save(assets / "scenes/watched.json", Replaced(kScene, "effects/click.ogg", "effects/star.ogg"));
    const int first = Reloaded(toggled, "scenes/watched.json");
    ASSERT_GE(first, 0);
    EXPECT_GE(Clip(first, "effects/star.ogg"), 0);
    EXPECT_GE(Clip(first, "voice/es/title/wellDone.ogg"), 0);

    Save(assets / "templates/voice.json",
         Replaced(kVoice, "voice/es/title/wellDone.ogg", "voice/es/title/gameCounting.ogg"));
    const int second = Reloaded(first + 1, "templates/voice.json");
    ASSERT_GE(second, 0);
    EXPECT_GE(Clip(second, "voice/es/title/gameCounting.ogg"), 0);
    EXPECT_GE(Clip(second, "effects/star.ogg"), 0);

    // A reload is one scene load more, and the author is told of it.
    int loads = 0;
    for (const Json& line : trace)
        loads += line["event"] == "scene_loaded";
    EXPECT_EQ(loads, 3);
    const std::string err = ReadFile(folder / "stderr.txt");
    EXPECT_NE(err.find("tumbalo: templates/voice.json changed; reloading Watched"),
              std::string::npos)
        << err;
}

}  // namespace
}  // namespace test
