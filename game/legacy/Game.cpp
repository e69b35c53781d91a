/*
 * Runs the quiz scene, holding the state, question kind and language that the legacy buttons read
 * and change through the static `instance`. A question starts in an Initialize method:
 * SetupMiniGameScene starts the timed entrance, then a Setup method picks the Spanish or English
 * dealer of that kind. The entrance ends in RocketEnterScene, which brings in the tiles.
 * ChangeLanguage refreshes the labels and drops old voice clips, while ChangeLanguageResetMiniGame
 * deals the current kind again without an entrance. Unset references are skipped, so a missing
 * object costs only its own step.
 */
#include "game/legacy/Game.h"

#include "engine/anim/Animator.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Device.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/legacy/SceneObjects.h"
#include "game/legacy/TranslateMe.h"

namespace Tumbalo::OldClass {
namespace {

// An unset reference is passed over, so a caller can switch several objects in a row without
// checking each one.
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

// Does nothing for a null object or one without an Animator, which lets the tile loops below run
// on past such a tile.
void Trigger(engine::SceneObject* object, const char* trigger) {
    if (!object) return;
    if (auto* animator = object->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

// Only ever enables the button; it cannot be used to lock one.
void MakeInteractable(engine::SceneObject* object) {
    if (!object) return;
    if (auto* button = object->GetComponent<engine::Button>()) button->SetInteractable(true);
}

}  // namespace

// The way in for the menu, language and sound code, which has no reference of its own to the Game.
// It is set in Awake, so callers check it for null before use.
engine::Ref<Game> Game::instance;
// Static, so the sound and music switches are shared by every Game and keep their values when a
// scene is loaded again.
bool Game::sounds = true;
bool Game::music = true;

// Order matters here: the labels are collected and the language chosen before ChangeLanguage runs
// at the end, because that call walks the collected labels.
void Game::Awake() {
    instance = this;
    // Cleared first because the array is also a scene data field; entries stored there would
    // otherwise be refreshed twice.
    translateMeArray.clear();
    // The search covers the whole world, so labels belonging to another loaded scene are filtered
    // out and stay untouched by this quiz's language.
    for (TranslateMe* label : GetWorld().FindObjectsByType<TranslateMe>(true))
        if (label->GetSceneObject().GetScene() == GetSceneObject().GetScene())
            translateMeArray.emplace_back(label);
    switch (GetWorld().GetService<engine::Device>().Language()) {
        case engine::SystemLanguage::Spanish:
            language = Language::Spanish;
            break;
        case engine::SystemLanguage::English:
            language = Language::English;
            break;
        // For any other device language the field keeps the value it already has, such as one set
        // in scene data.
        case engine::SystemLanguage::Other:
            break;
    }
    // The switch outlives the scene: music turned off stays off when the quiz is played again.
    if (engine::AudioSource* source = audioSource.Get()) source->SetMute(!music);
    ChangeLanguage();
}

// Gives the tile at an index, or nullptr when the index is out of range or the slot is empty. The
// loops below count to `itemListCount`, which is set apart from the size of `sceneObjects`, so
// this check is what keeps them inside the array.
SceneObjects* Game::Tile(int index) const {
    if (index < 0 || index >= static_cast<int>(sceneObjects.size())) return nullptr;
    return sceneObjects[static_cast<std::size_t>(index)].Get();
}

// Leaving the Intro state is what makes the menu buttons respond, since ButtonMenu::Select returns
// early during it.
void Game::IntroFinished() {
    gameState = GameState::Menu;
    Show(menu, true);
    Show(canvasLogo, false);
    // This is the source found on the Game's own object, looked up separately from the
    // `audioSource` field that Awake mutes.
    if (auto* source = GetSceneObject().GetComponent<engine::AudioSource>())
        source->SetEnabled(true);
}

// The five Initialize methods share this shape: start the entrance, then deal the question. The
// dealing does not wait for the entrance, so it is done while the tiles have yet to be brought in.
void Game::InitializeVowels() {
    SetupMiniGameScene();
    SetupVowels();
}

void Game::InitializeNumbers() {
    SetupMiniGameScene();
    SetupNumbers();
}

void Game::InitializeColors() {
    SetupMiniGameScene();
    SetupColors();
}

void Game::InitializeSizes() {
    SetupMiniGameScene();
    SetupSizes();
}

void Game::InitializeShapes() {
    SetupMiniGameScene();
    SetupShapes();
}

// Starts another question of the kind last stored in `miniGames`, with the full entrance.
// ChangeLanguageResetMiniGame has a matching switch that calls the Setup methods instead, so a new
// kind needs a case in both.
void Game::ResetMiniGame() {
    switch (miniGames) {
        case MiniGames::Vowels:
            InitializeVowels();
            break;
        case MiniGames::Numbers:
            InitializeNumbers();
            break;
        case MiniGames::Colors:
            InitializeColors();
            break;
        case MiniGames::Sizes:
            InitializeSizes();
            break;
        case MiniGames::Shapes:
            InitializeShapes();
            break;
    }
}

// Here and in the four Setup methods below, whatever is not Spanish is dealt in English.
void Game::SetupVowels() {
    if (language == Language::Spanish)
        InitializeVocalsObjectInSpanish();
    else
        InitializeVocalsObjectsInEnglish();
}

void Game::SetupNumbers() {
    if (language == Language::Spanish)
        InitializeNumbersInSpanish();
    else
        InitializeNumbersInEnglish();
}

void Game::SetupColors() {
    if (language == Language::Spanish)
        InitializeColorsInSpanish();
    else
        InitializeColorsInEnglish();
}

void Game::SetupSizes() {
    if (language == Language::Spanish)
        InitializeSizeInSpanish();
    else
        InitializeSizeInEnglish();
}

void Game::SetupShapes() {
    if (language == Language::Spanish)
        InitializeShapesInSpanish();
    else
        InitializeShapesInEnglish();
}

// Refreshes the labels for the language already stored in `language`, so callers set that field
// first. It deals no question; ChangeLanguageResetMiniGame does that.
void Game::ChangeLanguage() {
    for (const engine::Ref<TranslateMe>& label : translateMeArray)
        if (TranslateMe* l = label.Get()) l->ChangeLanguage();
    // The voice source and the tiles may still hold clips of the previous language. Clearing them
    // keeps a later play from speaking the wrong one.
    if (engine::AudioSource* voice = voiceAudioSource.Get()) voice->SetClip(nullptr);
    for (const engine::Ref<SceneObjects>& tile : sceneObjects)
        if (SceneObjects* t = tile.Get()) t->answer_Sound = nullptr;
}

// Deals the current kind again in the present language. It calls the Setup methods directly, so
// the rocket does not return and `gameState` is left as it is.
void Game::ChangeLanguageResetMiniGame() {
    engine::SceneObject* screen = miniGame.Get();
    // With the quiz screen hidden there is no question on show to replace.
    if (!screen || !screen->ActiveInHierarchy()) return;
    // Goes over every tile, not just the first `itemListCount`, because the new question may use a
    // different number of them. The reset comes before the switch so that it cannot undo what the
    // dealer writes.
    for (const engine::Ref<SceneObjects>& tile : sceneObjects) {
        SceneObjects* t = tile.Get();
        if (!t) continue;
        t->ResetSceneObject();
        MakeInteractable(&t->GetSceneObject());
    }
    switch (miniGames) {
        case MiniGames::Vowels:
            SetupVowels();
            break;
        case MiniGames::Numbers:
            SetupNumbers();
            break;
        case MiniGames::Colors:
            SetupColors();
            break;
        case MiniGames::Sizes:
            SetupSizes();
            break;
        case MiniGames::Shapes:
            SetupShapes();
            break;
    }
}

// Replaces the clip on the shared voice source, so a new answer takes over from whatever clip was
// set before.
void Game::PlayAudioAnswer(engine::Ref<engine::AudioClip> answer_Sound) {
    engine::AudioSource* voice = voiceAudioSource.Get();
    if (!voice) return;
    voice->SetClip(answer_Sound);
    voice->Play();
}

// Sends "win" to the character and "ResetObject" to each tile except the right one. With
// `itemListCount` 4 and `answerItem` 2, tiles 0, 1 and 3 get the trigger and tile 2 stays.
void Game::HideIncorrectAnswer() {
    // Once the state is Win, neither the character nor the tiles are triggered again.
    if (gameState == GameState::Win) return;
    if (engine::Animator* character = astronauta.Get()) character->SetTrigger("win");
    for (int i = 0; i < itemListCount; ++i)
        if (i != answerItem)
            if (SceneObjects* tile = Tile(i)) Trigger(&tile->GetSceneObject(), "ResetObject");
}

// Unlike HideIncorrectAnswer, this includes the answer's tile and leaves the character alone.
void Game::ResetObjects() {
    if (gameState == GameState::Win) return;
    for (int i = 0; i < itemListCount; ++i)
        if (SceneObjects* tile = Tile(i)) Trigger(&tile->GetSceneObject(), "ResetObject");
}

void Game::ResetScale() {
    // Bounded by the shorter of the two: with 5 items and 3 pivots only pivots 0 to 2 are reset,
    // and with no items the loop does not run.
    const int count = std::min(itemListCount, static_cast<int>(pivotsImages.size()));
    for (int i = 0; i < count; ++i)
        if (engine::RectTransform* pivot = pivotsImages[static_cast<std::size_t>(i)].Get())
            pivot->SetLocalScale({1, 1, 1});
}

// Brings in the title and the tiles in use, and makes the next button and those tiles answer
// touches. Entrance calls it last; scene data can also call it directly, and then there is no wait
// before it.
void Game::RocketEnterScene() {
    MakeInteractable(next.Get());
    if (engine::Text* title = tittleMiniGame.Get())
        Trigger(&title->GetSceneObject(), "RocketEnter");
    for (int i = 0; i < itemListCount; ++i) {
        SceneObjects* tile = Tile(i);
        if (!tile) continue;
        Trigger(&tile->GetSceneObject(), "RocketEnter");
        MakeInteractable(&tile->GetSceneObject());
    }
}

// Starts the entrance only while the quiz screen is active, so whoever opens the quiz has to show
// that screen first, as ButtonMenu::Change does.
void Game::SetupMiniGameScene() {
    engine::SceneObject* screen = miniGame.Get();
    if (!screen || !screen->ActiveInHierarchy()) return;
    // One entrance at a time: a question started again before its entrance ended (home, then
    // straight back) must not have the earlier one bring the tiles in early.
    StopTask(entrance);
    // The handle is kept so that the next question can stop this entrance if it is still waiting.
    entrance = StartTask(Entrance());
    // Pivots may still carry a scale from the previous question; each new one starts from 1.
    ResetScale();
}

// The timed steps of a question's start. The rocket appears after 0.1 seconds and the tiles come
// in 2.3 seconds later, about 2.4 seconds from the beginning. Stopping the task during a wait
// leaves out the steps after it.
engine::FrameTask Game::Entrance() {
    gameState = GameState::MiniGame;
    Show(setupMiniGame, true);
    co_await engine::WaitForSeconds(0.1f);
    Show(rocket, true);
    co_await engine::WaitForSeconds(2.3f);
    RocketEnterScene();
}

void Game::Describe(engine::TypeBuilder<Game>& t) {
    using G = Game;
    // The strings are the keys scene data uses, so they have to keep their exact spelling, as in
    // "tittleMiniGame". `sounds` and `music` are static and have no member pointer to bind, so
    // they go in as properties: their getters ignore the Game passed in, and writes go through
    // AssignSounds and AssignMusic.
    t.Field("gameState", &G::gameState)
        .Field("miniGames", &G::miniGames)
        .Field("language", &G::language)
        .Field("audioSource", &G::audioSource)
        .Field("voiceAudioSource", &G::voiceAudioSource)
        .Field("objectLetterArrayA_Spanish", &G::objectLetterArrayA_Spanish)
        .Field("objectLetterArrayE_Spanish", &G::objectLetterArrayE_Spanish)
        .Field("objectLetterArrayI_Spanish", &G::objectLetterArrayI_Spanish)
        .Field("objectLetterArrayO_Spanish", &G::objectLetterArrayO_Spanish)
        .Field("objectLetterArrayU_Spanish", &G::objectLetterArrayU_Spanish)
        .Field("objectLetterArrayA_English", &G::objectLetterArrayA_English)
        .Field("objectLetterArrayE_English", &G::objectLetterArrayE_English)
        .Field("objectLetterArrayI_English", &G::objectLetterArrayI_English)
        .Field("objectLetterArrayO_English", &G::objectLetterArrayO_English)
        .Field("objectLetterArrayU_English", &G::objectLetterArrayU_English)
        .Field("objectNameLetterArrayA_English", &G::objectNameLetterArrayA_English)
        .Field("objectNameLetterArrayE_English", &G::objectNameLetterArrayE_English)
        .Field("objectNameLetterArrayI_English", &G::objectNameLetterArrayI_English)
        .Field("objectNameLetterArrayO_English", &G::objectNameLetterArrayO_English)
        .Field("objectNameLetterArrayU_English", &G::objectNameLetterArrayU_English)
        .Field("objectLetterArrayA_AudioSpanish", &G::objectLetterArrayA_AudioSpanish)
        .Field("objectLetterArrayE_AudioSpanish", &G::objectLetterArrayE_AudioSpanish)
        .Field("objectLetterArrayI_AudioSpanish", &G::objectLetterArrayI_AudioSpanish)
        .Field("objectLetterArrayO_AudioSpanish", &G::objectLetterArrayO_AudioSpanish)
        .Field("objectLetterArrayU_AudioSpanish", &G::objectLetterArrayU_AudioSpanish)
        .Field("objectLetterArrayA_AudioEnglish", &G::objectLetterArrayA_AudioEnglish)
        .Field("objectLetterArrayE_AudioEnglish", &G::objectLetterArrayE_AudioEnglish)
        .Field("objectLetterArrayI_AudioEnglish", &G::objectLetterArrayI_AudioEnglish)
        .Field("objectLetterArrayO_AudioEnglish", &G::objectLetterArrayO_AudioEnglish)
        .Field("objectLetterArrayU_AudioEnglish", &G::objectLetterArrayU_AudioEnglish)
        .Field("objectsLetterAList", &G::objectsLetterAList)
        .Field("objectsLetterEList", &G::objectsLetterEList)
        .Field("objectsLetterIList", &G::objectsLetterIList)
        .Field("objectsLetterOList", &G::objectsLetterOList)
        .Field("objectsLetterUList", &G::objectsLetterUList)
        .Field("objectNameLetterAList", &G::objectNameLetterAList)
        .Field("objectNameLetterEList", &G::objectNameLetterEList)
        .Field("objectNameLetterIList", &G::objectNameLetterIList)
        .Field("objectNameLetterOList", &G::objectNameLetterOList)
        .Field("objectNameLetterUList", &G::objectNameLetterUList)
        .Field("objectsLetterAList_Audio", &G::objectsLetterAList_Audio)
        .Field("objectsLetterEList_Audio", &G::objectsLetterEList_Audio)
        .Field("objectsLetterIList_Audio", &G::objectsLetterIList_Audio)
        .Field("objectsLetterOList_Audio", &G::objectsLetterOList_Audio)
        .Field("objectsLetterUList_Audio", &G::objectsLetterUList_Audio)
        .Field("vowelArray", &G::vowelArray)
        .Field("vowelList", &G::vowelList)
        .Field("objectsNumberArray", &G::objectsNumberArray)
        .Field("objectsNumberList", &G::objectsNumberList)
        .Field("objectsNumberArray_English", &G::objectsNumberArray_English)
        .Field("objectsNumberList_English", &G::objectsNumberList_English)
        .Field("numberArray", &G::numberArray)
        .Field("numberList", &G::numberList)
        .Field("objectsColorRedArray", &G::objectsColorRedArray)
        .Field("objectsColorBlueArray", &G::objectsColorBlueArray)
        .Field("objectsColorYellowArray", &G::objectsColorYellowArray)
        .Field("objectsColorGreenArray", &G::objectsColorGreenArray)
        .Field("objectsColorOrangeArray", &G::objectsColorOrangeArray)
        .Field("objectsColorRedList", &G::objectsColorRedList)
        .Field("objectsColorBlueList", &G::objectsColorBlueList)
        .Field("objectsColorYellowList", &G::objectsColorYellowList)
        .Field("objectsColorGreenList", &G::objectsColorGreenList)
        .Field("objectsColorOrangeList", &G::objectsColorOrangeList)
        .Field("colorArray", &G::colorArray)
        .Field("colorList", &G::colorList)
        .Field("colorArray_English", &G::colorArray_English)
        .Field("colorList_English", &G::colorList_English)
        .Field("sizeArray", &G::sizeArray)
        .Field("sizeList", &G::sizeList)
        .Field("sizeArray_English", &G::sizeArray_English)
        .Field("sizeList_English", &G::sizeList_English)
        .Field("sizeValueArray", &G::sizeValueArray)
        .Field("sizeValueList", &G::sizeValueList)
        .Field("objectsShapesArray", &G::objectsShapesArray)
        .Field("objectsShapesList", &G::objectsShapesList)
        .Field("shapeArray", &G::shapeArray)
        .Field("shapeList", &G::shapeList)
        .Field("shapeArray_English", &G::shapeArray_English)
        .Field("shapeList_English", &G::shapeList_English)
        .Field("sceneObjects", &G::sceneObjects)
        .Field("sceneObjectsImages", &G::sceneObjectsImages)
        .Field("pivotsImages", &G::pivotsImages)
        .Field("nameObjects", &G::nameObjects)
        .Field("itemList", &G::itemList)
        .Field("tittleMiniGame", &G::tittleMiniGame)
        .Field("correctAnswer", &G::correctAnswer)
        .Field("answerItem", &G::answerItem)
        .Field("itemListCount", &G::itemListCount)
        .Field("selectedObject", &G::selectedObject)
        .Field("astronauta", &G::astronauta)
        .Field("openStyle", &G::openStyle)
        .Field("closeStyle", &G::closeStyle)
        .Field("menu", &G::menu)
        .Field("miniGame", &G::miniGame)
        .Field("setupMiniGame", &G::setupMiniGame)
        .Field("rocket", &G::rocket)
        .Field("next", &G::next)
        .Field("canvasLogo", &G::canvasLogo)
        .Field("translateMeArray", &G::translateMeArray)
        .Field("maleVoice", &G::maleVoice)
        .Field("femaleVoice", &G::femaleVoice)
        .Field("femaleVoiceEspMessageVowel", &G::femaleVoiceEspMessageVowel)
        .Field("femaleVoiceEngMessageVowel", &G::femaleVoiceEngMessageVowel)
        .Field("vowelArray_AudioEsp", &G::vowelArray_AudioEsp)
        .Field("vowelArray_AudioEng", &G::vowelArray_AudioEng)
        .Field("femaleVoiceEspMessageNumber", &G::femaleVoiceEspMessageNumber)
        .Field("femaleVoiceEngMessageNumber", &G::femaleVoiceEngMessageNumber)
        .Field("numberArray_AudioEsp", &G::numberArray_AudioEsp)
        .Field("numberArray_AudioEng", &G::numberArray_AudioEng)
        .Field("femaleVoiceEspMessageColor", &G::femaleVoiceEspMessageColor)
        .Field("femaleVoiceEngMessageColor", &G::femaleVoiceEngMessageColor)
        .Field("colorArray_AudioEsp", &G::colorArray_AudioEsp)
        .Field("colorArray_AudioEng", &G::colorArray_AudioEng)
        .Field("objectAudio", &G::objectAudio)
        .Field("femaleVoiceEspMessageSize", &G::femaleVoiceEspMessageSize)
        .Field("femaleVoiceEngMessageSize", &G::femaleVoiceEngMessageSize)
        .Field("sizeArray_AudioEsp", &G::sizeArray_AudioEsp)
        .Field("sizeArray_AudioEng", &G::sizeArray_AudioEng)
        .Field("sizeTittleArray_AudioEng", &G::sizeTittleArray_AudioEng)
        .Field("femaleVoiceEspMessageShapes", &G::femaleVoiceEspMessageShapes)
        .Field("femaleVoiceEngMessageShapes", &G::femaleVoiceEngMessageShapes)
        .Field("shapesArray_AudioEsp", &G::shapesArray_AudioEsp)
        .Field("shapesArray_AudioEng", &G::shapesArray_AudioEng)
        .Field("audioList", &G::audioList)
        .Field("audioListT", &G::audioListT)
        .Property(
            "sounds", [](G&) { return sounds; }, &G::AssignSounds)
        .Property(
            "music", [](G&) { return music; }, &G::AssignMusic)
        .Operation("IntroFinished", &G::IntroFinished)
        .Operation("InitializeVowels", &G::InitializeVowels)
        .Operation("InitializeNumbers", &G::InitializeNumbers)
        .Operation("InitializeColors", &G::InitializeColors)
        .Operation("InitializeSizes", &G::InitializeSizes)
        .Operation("InitializeShapes", &G::InitializeShapes)
        .Operation("ResetMiniGame", &G::ResetMiniGame)
        .Operation("ChangeLanguage", &G::ChangeLanguage)
        .Operation("ChangeLanguageResetMiniGame", &G::ChangeLanguageResetMiniGame)
        .Operation("AudioTittle", &G::AudioTittle)
        .Operation("PlayAudioAnswer", &G::PlayAudioAnswer)
        .Operation("HideIncorrectAnswer", &G::HideIncorrectAnswer)
        .Operation("ResetObjects", &G::ResetObjects)
        .Operation("ResetScale", &G::ResetScale)
        .Operation("RocketEnterScene", &G::RocketEnterScene)
        .Operation("SetupMiniGameScene", &G::SetupMiniGameScene)
        .Operation("SetupVowels", &G::SetupVowels)
        .Operation("SetupNumbers", &G::SetupNumbers)
        .Operation("SetupColors", &G::SetupColors)
        .Operation("SetupSizes", &G::SetupSizes)
        .Operation("SetupShapes", &G::SetupShapes);
}

}  // namespace Tumbalo::OldClass
