/*
 * Builds the JSON text of a guess-the-sound scene from the numbers in its setup. Small helpers
 * write the object records and the buttons, and GuessSoundScene joins them with the layouts, the
 * two audio sources and the game. References go by id, "#b0" for a button and "#l0" for a layout,
 * so the ids written with the objects and the reference lists have to stay in step. The counts are
 * written as given, even when they don't fit together, which is how the tests obtain broken
 * scenes.
 */
#include "tests/game/minigames/guess_sound/GuessSoundSceneFixture.h"

#include "tests/game/localization/LocalizationFixture.h"
#include "tests/game/minigames/MiniGamesFixture.h"

namespace test {
namespace {

std::string S(int i) {
    return std::to_string(i);
}

std::string Objects(const char* lang, int count) {
    const std::string suffix = std::string(lang) == "en" ? "_en" : "";
    std::string out =
        R"({ "type": "Tumbalo::NewClass::SceneObjectDataArray", "sceneObjectsData": [)";
    for (int k = 0; k < count; ++k)
        out += std::string(k ? "," : "") +
               R"({ "type": "Tumbalo::NewClass::SceneObjectData", "image": "pictures/o)" + S(k) +
               suffix + R"(.png", "audioName": "voice/)" + lang + "/o" + S(k) +
               R"(.wav", "audioObject": "sounds/o)" + S(k) + R"(.wav" })";
    return out + "] }";
}

std::string Button(int i, int clips) {
    const std::string n = S(i);
    // The name clips start as nulls, so clips the tests find there later were put in by the game;
    // only their number is set here.
    std::string clipList;
    for (int c = 0; c < clips; ++c)
        clipList += c ? ", null" : "null";
    // Each event notes the button's id, which is how a line such as "b1 size 0" can be traced to
    // its button.
    return R"({ "name": "Button)" + n + R"(", "id": "b)" + n + R"(", "components": [
        { "type": "Quirlo::NewClass::GuessSoundMiniGame::ButtonOption",
          "image": "Picture", "buttonObject": "Picture", "nameObjectAudioClip": [ )" +
           clipList + R"( ],
          "correctAnswerEvent": )" +
           NoteOn("b" + n + " right") + R"(,
          "incorrectAnswerEvent": )" +
           NoteOn("b" + n + " wrong") + R"(,
          "objectNameAudioEvent": )" +
           NoteArgOn("NoteClip", "b" + n) + R"(,
          "sizeEvent": )" +
           NoteArgOn("NoteSize", "b" + n) + R"( } ],
      "children": [ { "name": "Picture", "rect": { "size": [10, 10] },
                      "components": [ { "type": "engine::Image" } ] } ] })";
}

}  // namespace

std::string GuessSoundScene(const GuessSoundSceneSetup& setup) {
    // Only a negative count means one per Spanish object; 0 really gives no layouts.
    const int layouts = setup.layouts < 0 ? setup.spanishObjects : setup.layouts;
    std::string layoutObjects, layoutRefs;
    for (int k = 0; k < layouts; ++k) {
        // The std::string around the literal matters: without it two character pointers would be
        // added, which does not compile. For k = 3 this writes x 30, size [103, 53] and scale
        // 1.300000.
        layoutObjects += (k ? "," : "") + std::string(R"({ "name": "L)") + S(k) + R"(", "id": "l)" +
                         S(k) + R"(", "rect": { "anchored": [)" + S(10 * k) + R"(, 5], "size": [)" +
                         S(100 + k) + ", " + S(50 + k) + R"(], "scale": )" +
                         std::to_string(1.0 + k / 10.0) + " } }";
        layoutRefs += (k ? ",\"#l" : "\"#l") + S(k) + "\"";
    }
    std::string buttons, buttonRefs;
    for (int i = 0; i < setup.buttons; ++i) {
        buttons += (i ? "," : "") + Button(i, setup.clipsPerButton);
        buttonRefs += (i ? ",\"#b" : "\"#b") + S(i) + "\"";
    }
    std::string lists = Objects("es", setup.spanishObjects);
    // Without it instrumentsArray has one entry, which differs from an English list with no
    // objects.
    if (setup.english) lists += "," + Objects("en", setup.englishObjects);
    // With voiceSource off only the game's field is left out; the "Voice" object stays in the
    // scene, so tests can still look it up.
    return R"({ "objects": [ )" + GameObject(setup.language) + R"(,
      { "name": "Witness", "id": "witness", "components": [ { "type": "Test::Witness" } ] },
      { "name": "Layouts", "rect": { "size": [1000, 1000] }, "children": [ )" +
           layoutObjects + R"( ] },
      { "name": "Voice", "id": "voice", "components": [ { "type": "engine::AudioSource" } ] },
      { "name": "Sound", "id": "sound", "components": [ { "type": "engine::AudioSource" } ] },
      { "name": "Quiz", "id": "game", "components": [
        { "type": "Quirlo::NewClass::GuessSoundMiniGame::GuessSoundMiniGame",
          "buttons": [ )" +
           buttonRefs + R"( ], "instrumentsArray": [ )" + lists + R"( ],
          )" +
           (setup.voiceSource ? R"("voiceAudioSource": "#voice",)" : "") +
           R"( "titleAudioClips": [ "voice/es/title.wav", "voice/en/title.wav" ],
          "correctOptionAudioSource": "#sound", "refTransforms": [ )" +
           layoutRefs + R"( ],
          "zeroSize": { "type": "Tumbalo::NewClass::Vector3Data", "sizeValue": [0, 0, 0] },
          "normalSize": { "type": "Tumbalo::NewClass::Vector3Data", "sizeValue": [1, 1, 1] },
          "showWinScreenEvent": )" +
           NoteOn("win screen") + R"( } ],
        "children": [ )" +
           buttons + R"( ] } ] })";
}

}  // namespace test
