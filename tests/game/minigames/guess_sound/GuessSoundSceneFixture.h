#pragma once

#include <string>

namespace test {

// The data of a guess-the-sound fixture scene. Object k shows pictures/o<k>.png (the English
// records show pictures/o<k>_en.png, which the game must never use), is named by
// voice/<lang>/o<k>.wav and sounds like sounds/o<k>.wav; layout k has its x at 10 k, size
// (100 + k, 50 + k) and scale 1 + k / 10.
struct GuessSoundSceneSetup {
    const char* language = "Spanish";
    int buttons = 3;
    int spanishObjects = 8;
    int englishObjects = 8;
    bool english = true;  // an English list at all
    int layouts = -1;     // -1: one per Spanish object
    int clipsPerButton = 2;
    bool voiceSource = true;
};

// Game, Witness, the layouts "L0".., the sources "Voice" and "Sound", and the game "Quiz" (id
// "game") with its buttons "Button0".. (each with a "Picture"); every event is noted.
std::string GuessSoundScene(const GuessSoundSceneSetup& setup);

}  // namespace test
