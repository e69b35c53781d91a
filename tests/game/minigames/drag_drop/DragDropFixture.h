#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TestWorld.h"

namespace test::drag_drop {

using Lines = std::vector<std::string>;

// Pictures (pictures/<name>.png) and voices (voice/<lang>/<name>.wav) of the fixtures.
inline std::filesystem::path Media() {
    return FixturesDir() / "game/minigames/drag_drop/fixtures";
}

// A thing written inline: its picture and its word in `lang` ("es" or "en").
inline std::string Record(const std::string& name, const std::string& lang) {
    return R"({ "type": "Tumbalo::NewClass::SceneObjectData", "text": ")" + name +
           R"(", "image": "pictures/)" + name + R"(.png", "audioName": "voice/)" + lang + "/" +
           name + R"(.wav" })";
}

// An inline list of things.
inline std::string List(const std::vector<std::string>& names, const std::string& lang) {
    std::string records;
    for (const std::string& n : names)
        records += (records.empty() ? "" : ", ") + Record(n, lang);
    return R"({ "type": "Tumbalo::NewClass::SceneObjectDataArray", "sceneObjectsData": [ )" +
           records + " ] }";
}

// The same things in both languages: [Spanish list, English list].
inline std::string PerLanguage(const std::vector<std::string>& names) {
    return "[ " + List(names, "es") + ", " + List(names, "en") + " ]";
}

// A call of the fixtures' event log: Hit("label").
inline std::string Hit(const std::string& label) {
    return R"({ "target": "#log", "component": "Test::EventLog", "call": "Hit", "args": [")" +
           label + R"("] })";
}

// The data diagnostics of the components so far.
inline Lines Warnings(const TestWorld& t) {
    return t.DiagnosticLines();
}

}  // namespace test::drag_drop
