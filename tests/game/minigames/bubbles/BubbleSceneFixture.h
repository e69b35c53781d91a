#pragma once

#include <string>
#include <vector>

namespace test {

// The data of a bubble fixture scene: the bubbles, their places, the content per language
// (group sizes; texts read "es g1 i0", pictures "pictures/o<k>.png") and the threshold.
struct BubbleSceneSetup {
    int bubbles = 3;
    int positions = -1;  // start and end places; -1: one per bubble
    const char* mode = "Syllabes";
    const char* language = "Spanish";
    std::vector<int> spanishGroups = {3, 2};
    std::vector<int> englishGroups = {2};
    bool englishContent = true;
    int maxPointToWin = 10;
    // Bubbles bound as a screen binds them: shown → poppable, pop → points and retire test,
    // hide → win test and refill, through the listener.
    bool played = true;
};

// The scene: Game, Witness (id "witness"), places, the controller "Bubbles" (id "ctrl") with
// its bubbles "B0".. (each with a "Label" and a "Picture"), and the listener (id "listener").
std::string BubbleScene(const BubbleSceneSetup& setup);

}  // namespace test
