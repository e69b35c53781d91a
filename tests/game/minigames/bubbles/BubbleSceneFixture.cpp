/*
 * Writes the JSON text of a whole bubble scene from a few settings. BubbleScene first builds the
 * lists of places, bubbles and content as separate strings, then sets them into one frame around
 * the controller. Objects refer to one another by ids made from a running number, such as #b0 or
 * #start0, so the loop that creates an object also writes the reference to it. The text is
 * assembled by hand: the pieces must bring their own commas, and a missing one spoils the whole
 * scene.
 */
#include "tests/game/minigames/bubbles/BubbleSceneFixture.h"

#include "tests/game/localization/LocalizationFixture.h"
#include "tests/game/minigames/MiniGamesFixture.h"

namespace test {
namespace {

std::string S(int i) {
    return std::to_string(i);
}

// Groups {3, 2} in Spanish give the texts "es g0 i0" to "es g0 i2", then "es g1 i0" and "es g1
// i1".
std::string Syllables(const char* lang, const std::vector<int>& groups) {
    std::string out = R"({ "type": "Tumbalo::NewClass::TitleDataArrayX2", "titlesArrayX2": [)";
    // The first five Spanish syllables say ma, me, mi, pa, pe.
    const char* clips[] = {"ma", "me", "mi", "pa", "pe"};
    // Counts on across the groups, unlike i, so with {3, 2} the second group begins at clip 3, pa.
    int k = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        out += std::string(g ? "," : "") +
               R"({ "type": "Tumbalo::NewClass::TitleDataArray", "titles": [)";
        for (int i = 0; i < groups[g]; ++i, ++k) {
            // The language is wrapped in a string because comparing two char pointers would
            // compare addresses. Entries that are not voiced leave the audio field out altogether.
            const bool voiced = std::string(lang) == "es" && k < 5;
            out += std::string(i ? "," : "") +
                   R"({ "type": "Tumbalo::NewClass::TitleData", "text": ")" + lang + " g" +
                   S(static_cast<int>(g)) + " i" + S(i) + "\"" +
                   (voiced ? std::string(R"(, "audio": "voice/es/)") + clips[k] + ".wav\"" : "") +
                   " }";
        }
        out += "] }";
    }
    return out + "] }";
}

// Picture k of the walk is pictures/o<k % 8>.png, named by voice/<lang>/o<k % 8>.wav.
std::string Pictures(const char* lang, const std::vector<int>& groups) {
    std::string out =
        R"({ "type": "Tumbalo::NewClass::SceneObjectDataArrayX2", "sceneObjectsDataArrayX2": [)";
    int k = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        out += std::string(g ? "," : "") +
               R"({ "type": "Tumbalo::NewClass::SceneObjectDataArray", "sceneObjectsData": [)";
        for (int i = 0; i < groups[g]; ++i, ++k) {
            // The ninth picture takes o0 again. The name is spoken per language, while the
            // object's own sound is the same file for both languages.
            const std::string id = "o" + S(k % 8);
            out += std::string(i ? "," : "") +
                   R"({ "type": "Tumbalo::NewClass::SceneObjectData", "image": "pictures/)" + id +
                   R"(.png", "audioName": "voice/)" + lang + "/" + id +
                   R"(.wav", "audioObject": "sounds/)" + id + R"(.wav" })";
        }
        out += "] }";
    }
    return out + "] }";
}

// With the index, "$0" hands the argument of the raised event on to the listener's call; without
// it the call takes no arguments.
std::string ListenerCall(const char* call, bool withIndex) {
    return std::string(R"({ "target": "#listener",
        "component": "Quirlo::NewClass::BubbleMiniGame::BubbleControllerListener", "call": ")") +
           call + (withIndex ? R"(", "args": ["$0"] })" : R"(" })");
}

// An unplayed bubble has only its show, pauses and activation noted; its pop, score, hide, win and
// index events stay unbound. In a played one the show event also sets CanExplode, since the bubble
// does not make itself poppable again after a pop.
std::string Bubble(int i, bool played) {
    const std::string n = S(i);
    std::string events;
    if (played) {
        events = R"(,
        "bubbleShowEvent": [
          { "target": "#witness", "component": "Test::Witness", "call": "Note", "args": ["show )" +
                 n + R"("] },
          { "target": "#b)" +
                 n +
                 R"(", "component": "Quirlo::NewClass::BubbleMiniGame::BubbleObject",
            "set": "CanExplode", "value": true } ],
        "bubbleExplodeEvent": [ )" +
                 ListenerCall("IncreasePoints", false) + R"(,
          { "target": "#witness", "component": "Test::Witness", "call": "Note", "args": ["pop )" +
                 n + R"("] } ],
        "checkScoreEvent": [ )" +
                 ListenerCall("CheckBubbleScore", true) + R"( ],
        "bubbleHideEvent": )" +
                 NoteOn("hide " + n) + R"(,
        "checkWinEvent": [ )" +
                 ListenerCall("CheckWin", false) + R"( ],
        "indexEvent": [ )" +
                 ListenerCall("UpdateObjects", true) + " ]";
    } else {
        events = R"(, "bubbleShowEvent": )" + NoteOn("show " + n);
    }
    // The child names repeat from bubble to bubble, so "Label" alone does not tell whose label it
    // is; the names B0, B1 and so on do.
    return R"({ "name": "B)" + n + R"(", "id": "b)" + n + R"(", "components": [
        { "type": "Tumbalo::NewClass::CallBackInitializer", "Event": )" +
           NoteOn("on " + n) + R"( },
        { "type": "Quirlo::NewClass::BubbleMiniGame::BubbleObject",
          "syllabeObject": "Label", "imageObject": "Picture",
          "pauseMoveBubbleEvent": )" +
           NoteOn("pause move " + n) + R"(,
          "pauseScaleBubbleEvent": )" +
           NoteOn("pause scale " + n) + events + R"( } ],
      "children": [
        { "name": "Label", "components": [ { "type": "engine::Text" } ] },
        { "name": "Picture", "components": [ { "type": "engine::Image" } ] } ] })";
}

}  // namespace

std::string BubbleScene(const BubbleSceneSetup& setup) {
    // A negative count means one place per bubble. Zero or a different count is kept, so places
    // and bubbles can be made not to match.
    const int places = setup.positions < 0 ? setup.bubbles : setup.positions;
    std::string placesJson, firsts, lasts;
    for (int i = 0; i < places; ++i) {
        placesJson += (i ? "," : "") + std::string(R"({ "name": "Start)") + S(i) +
                      R"(", "id": "start)" + S(i) + R"(" }, { "name": "End)" + S(i) +
                      R"(", "id": "end)" + S(i) + R"(" })";
        // The comma goes in front of all but the first, so two places give "#start0","#start1" and
        // none gives an empty list.
        firsts += (i ? ",\"#start" : "\"#start") + S(i) + "\"";
        lasts += (i ? ",\"#end" : "\"#end") + S(i) + "\"";
    }
    std::string bubbles, refs;
    for (int i = 0; i < setup.bubbles; ++i) {
        bubbles += (i ? "," : "") + Bubble(i, setup.played);
        refs += (i ? ",\"#b" : "\"#b") + S(i) + "\"";
    }
    // Only the exact word Objects selects pictures. Another mode gets syllables and is still
    // written to the controller as it stands.
    const bool pictures = std::string(setup.mode) == "Objects";
    std::string content = pictures ? R"("objectsArray": [)" + Pictures("es", setup.spanishGroups)
                                   : R"("syllableArray": [)" + Syllables("es", setup.spanishGroups);
    // Content is listed by language, Spanish first. Without English the list has one entry,
    // whatever language the game is set to; with empty englishGroups there is a second entry that
    // holds no groups.
    if (setup.englishContent)
        content += "," + (pictures ? Pictures("en", setup.englishGroups)
                                   : Syllables("en", setup.englishGroups));
    content += "]";
    // The controller is the parent of the bubbles and also lists them by id. The listener stands
    // after them, and its initializer calls Search on the listener itself.
    return R"({ "objects": [ )" + GameObject(setup.language) + R"(,
      { "name": "Witness", "id": "witness", "components": [ { "type": "Test::Witness" } ] },
      { "name": "Places", "children": [ )" +
           placesJson + R"( ] },
      { "name": "Small", "id": "small" }, { "name": "Big", "id": "big" },
      { "name": "Bubbles", "id": "ctrl", "components": [
        { "type": "Quirlo::NewClass::BubbleMiniGame::BubbleController",
          "bubblesObjects": [ )" +
           refs + R"( ], "gameMode": ")" + setup.mode + R"(", )" + content + R"(,
          "firstPositions": [ )" +
           firsts + R"( ], "lastPositions": [ )" + lasts + R"( ],
          "firstSize": "#small", "lastSize": "#big", "maxPointToWin": )" +
           S(setup.maxPointToWin) + R"(,
          "resetEvent": )" +
           NoteOn("reset") + R"(,
          "moveAstroToFirstPositionEvent": )" +
           NoteOn("astro") + R"(,
          "showCelebrationScreenEvent": )" +
           NoteOn("celebrate") + R"( } ],
        "children": [ )" +
           bubbles + R"( ] },
      { "name": "Listener", "id": "listener", "components": [
        { "type": "Quirlo::NewClass::BubbleMiniGame::BubbleControllerListener" },
        { "type": "Tumbalo::NewClass::CallBackInitializer", "Event": [
          { "target": "#listener",
            "component": "Quirlo::NewClass::BubbleMiniGame::BubbleControllerListener",
            "call": "Search" } ] } ] } ] })";
}

}  // namespace test
