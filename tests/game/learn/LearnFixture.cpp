/*
 * Writes scene fragments as JSON text and reads results back from a loaded world. The builders
 * join strings without escaping, so keys and prefixes must be free of quotes and backslashes. Ids
 * tie the pieces together: TileJson() names a tile "tile<i>", and Refs("tile", n) points at the
 * first n of them.
 */
#include "tests/game/learn/LearnFixture.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "tests/support/TestTypes.h"

namespace test {

// Every label starts as "old", so a test can tell a tile that was never written from one that was
// filled.
std::string TileJson(int i) {
    const std::string n = std::to_string(i);
    return R"({ "name": "Tile)" + n + R"(", "id": "tile)" + n +
           R"(", "rect": { "size": [200, 200] }, "components": [
        { "type": "engine::Image" },
        { "type": "engine::AudioSource" },
        { "type": "Tumbalo::NewClass::SceneObject", "image": "#tile)" +
           n + R"(", "textMesh": "#word)" + n + R"(", "audioVoice": "#tile)" + n + R"(" },
        { "type": "Tumbalo::NewClass::ScaleAnimation", "objectTransform": "#tile)" +
           n + R"(", "duration": 0.2 } ],
      "children": [ { "name": "Word)" +
           n + R"(", "id": "word)" + n + R"(", "rect": {},
        "components": [ { "type": "engine::Text", "text": "old" } ] } ] })";
}

std::string Refs(std::string_view prefix, int count) {
    std::string refs;
    // The separator goes before each item but the first, so a count of 0 gives an empty string and
    // the surrounding brackets stay valid JSON.
    for (int i = 0; i < count; ++i)
        refs += (i ? ", \"#" : "\"#") + std::string(prefix) + std::to_string(i) + "\"";
    return refs;
}

namespace {
std::string Set(std::string_view key, std::string_view language, int count) {
    std::string things;
    for (int k = 0; k < count; ++k)
        things += std::string(k ? ", " : "") +
                  R"({ "type": "Tumbalo::NewClass::SceneObjectData", "text": ")" +
                  std::string(key) + "-" + std::string(language) + "-" + std::to_string(k) + "\" }";
    return R"({ "type": "Tumbalo::NewClass::SceneObjectDataArray", "sceneObjectsData": [ )" +
           things + " ] }";
}
}  // namespace

std::string InlineContent(std::string_view key, int es, int en) {
    // The sets carry no language field; their position is what tells them apart, Spanish first and
    // English second.
    return "[ " + Set(key, "es", es) + ", " + Set(key, "en", en) + " ]";
}

std::vector<std::string> TileWords(TestWorld& t, int count) {
    std::vector<std::string> words;
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& tile = t.Find("Tile" + std::to_string(i));
        // The label is read only for an active tile, and a shown tile must have its "Word<i>"
        // child with a Text.
        words.push_back(
            tile.ActiveSelf()
                ? t.Find("Word" + std::to_string(i)).GetComponent<engine::Text>()->GetText()
                : "(hidden)");
    }
    return words;
}

std::vector<std::string> WarningsOf(const TestWorld& t, std::string_view component) {
    std::vector<std::string> lines;
    for (const std::string& line : t.DiagnosticLines())
        if (line.find(component) != std::string::npos) lines.push_back(line);
    return lines;
}

std::vector<std::string> Said() {
    std::vector<std::string> said;
    for (const std::string& line : Journal())
        if (line.find(".Say(") != std::string::npos) said.push_back(line);
    return said;
}

}  // namespace test
