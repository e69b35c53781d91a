#pragma once

// The older quiz's controller (not the application singleton of the newer screens). Sections:
//   fields      state, audio, the content of the five kinds as parallel arrays per language,
//               their working copies, the tiles, the title, the screens, the title voices
//   operations  what scene data and the quiz's buttons call
//   dealing     Game_Dealing.cpp: one question of each kind, in each language
//   voice       Game_Voice.cpp: the spoken title

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "engine/tasks/FrameTask.h"
#include "game/core/DataFaults.h"
#include "game/legacy/GameState.h"
#include "game/legacy/Language.h"
#include "game/legacy/MiniGames.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Image;
class RectTransform;
class SceneObject;
class Sprite;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::OldClass {

class SceneObjects;
class TranslateMe;

class Game : public engine::SceneComponent {
public:
    using Sprites = std::vector<engine::Ref<engine::Sprite>>;
    using Clips = std::vector<engine::Ref<engine::AudioClip>>;
    using Texts = std::vector<std::string>;

    // The live quiz: the most recently created one.
    static engine::Ref<Game> instance;
    // Effects and voices allowed; background music on. Only the two toggles change them, and
    // they keep their value for the whole run.
    static bool sounds;
    static bool music;

    // ---- State ----
    GameState gameState = GameState::Intro;
    MiniGames miniGames = MiniGames::Vowels;
    Language language = Language::Spanish;

    // ---- Audio: the background music and the voice ----
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioSource> voiceAudioSource;

    // ---- Vowels: pictures per vowel and language, the English words, the voices ----
    Sprites objectLetterArrayA_Spanish, objectLetterArrayE_Spanish, objectLetterArrayI_Spanish,
        objectLetterArrayO_Spanish, objectLetterArrayU_Spanish;
    Sprites objectLetterArrayA_English, objectLetterArrayE_English, objectLetterArrayI_English,
        objectLetterArrayO_English, objectLetterArrayU_English;
    Texts objectNameLetterArrayA_English, objectNameLetterArrayE_English,
        objectNameLetterArrayI_English, objectNameLetterArrayO_English,
        objectNameLetterArrayU_English;
    Clips objectLetterArrayA_AudioSpanish, objectLetterArrayE_AudioSpanish,
        objectLetterArrayI_AudioSpanish, objectLetterArrayO_AudioSpanish,
        objectLetterArrayU_AudioSpanish;
    Clips objectLetterArrayA_AudioEnglish, objectLetterArrayE_AudioEnglish,
        objectLetterArrayI_AudioEnglish, objectLetterArrayO_AudioEnglish,
        objectLetterArrayU_AudioEnglish;
    // Working copies, made afresh for every question.
    Sprites objectsLetterAList, objectsLetterEList, objectsLetterIList, objectsLetterOList,
        objectsLetterUList;
    Texts objectNameLetterAList, objectNameLetterEList, objectNameLetterIList,
        objectNameLetterOList, objectNameLetterUList;
    Clips objectsLetterAList_Audio, objectsLetterEList_Audio, objectsLetterIList_Audio,
        objectsLetterOList_Audio, objectsLetterUList_Audio;
    Texts vowelArray, vowelList;

    // ---- Numbers: pictures (the Spanish word is the picture's name), English words, the
    // numbers the title shows ----
    Sprites objectsNumberArray, objectsNumberList;
    Texts objectsNumberArray_English, objectsNumberList_English;
    Texts numberArray, numberList;

    // ---- Colours, in the order red, blue, yellow, green, orange ----
    Sprites objectsColorRedArray, objectsColorBlueArray, objectsColorYellowArray,
        objectsColorGreenArray, objectsColorOrangeArray;
    Sprites objectsColorRedList, objectsColorBlueList, objectsColorYellowList,
        objectsColorGreenList, objectsColorOrangeList;
    Texts colorArray, colorList, colorArray_English, colorList_English;

    // ---- Sizes: words per language and the scale of each; the last is shown, never asked ----
    Texts sizeArray, sizeList, sizeArray_English, sizeList_English;
    std::vector<float> sizeValueArray, sizeValueList;

    // ---- Shapes: pictures (the Spanish word is the picture's name) and words ----
    Sprites objectsShapesArray, objectsShapesList;
    Texts shapeArray, shapeList, shapeArray_English, shapeList_English;

    // ---- Tiles: tile i is made of the entries at index i ----
    std::vector<engine::Ref<SceneObjects>> sceneObjects;
    std::vector<engine::Ref<engine::Image>> sceneObjectsImages;
    std::vector<engine::Ref<engine::RectTransform>> pivotsImages;
    std::vector<engine::Ref<engine::Text>> nameObjects;

    // ---- Tile choice: itemList counts the tiles the right one is drawn among; the lists of
    // lists hold one working list per item, removed together with the item ----
    std::vector<int> itemList;
    std::vector<Sprites> listOfListLetterObjects;
    std::vector<Texts> listOfListLetterObjectsName;
    std::vector<Clips> listOfListLetterObjects_Audio;
    std::vector<Sprites> listOfListColorsObjects;
    std::vector<Sprites> listOfListSizeObjects;

    // ---- Title and question ----
    engine::Ref<engine::Text> tittleMiniGame;
    int correctAnswer = 0;
    int answerItem = 0;
    int itemListCount = 3;
    int selectedObject = 0;
    engine::Ref<engine::Animator> astronauta;
    std::string openStyle = "<#c80c5c><size= 90>";
    std::string closeStyle = "</color></size>";

    // ---- Screens ----
    engine::Ref<engine::SceneObject> menu, miniGame, setupMiniGame, rocket, next, canvasLogo;

    // ---- Labels and voice choice ----
    std::vector<engine::Ref<TranslateMe>> translateMeArray;
    bool maleVoice = true;
    bool femaleVoice = true;

    // ---- Title voices: the sentence per kind and language, and the spoken items ----
    engine::Ref<engine::AudioClip> femaleVoiceEspMessageVowel, femaleVoiceEngMessageVowel;
    Clips vowelArray_AudioEsp, vowelArray_AudioEng;
    engine::Ref<engine::AudioClip> femaleVoiceEspMessageNumber, femaleVoiceEngMessageNumber;
    Clips numberArray_AudioEsp, numberArray_AudioEng;
    engine::Ref<engine::AudioClip> femaleVoiceEspMessageColor, femaleVoiceEngMessageColor;
    Clips colorArray_AudioEsp, colorArray_AudioEng;
    // The English word "object", said after a colour or size word.
    engine::Ref<engine::AudioClip> objectAudio;
    engine::Ref<engine::AudioClip> femaleVoiceEspMessageSize, femaleVoiceEngMessageSize;
    Clips sizeArray_AudioEsp, sizeArray_AudioEng, sizeTittleArray_AudioEng;
    engine::Ref<engine::AudioClip> femaleVoiceEspMessageShapes, femaleVoiceEngMessageShapes;
    Clips shapesArray_AudioEsp, shapesArray_AudioEng;
    // The item words of the title voice; the words of the tiles, taken as tiles are dealt.
    Clips audioList, audioListT;

    // ---- Operations ----
    void IntroFinished();
    void InitializeVowels();
    void InitializeNumbers();
    void InitializeColors();
    void InitializeSizes();
    void InitializeShapes();
    // The next question of the current kind.
    void ResetMiniGame();
    // Relabels the screen in the current language; the spoken words of the old question go.
    void ChangeLanguage();
    // On the quiz screen: the tiles are reset and usable, and a question of the current kind is
    // dealt in the current language at once (no entrance).
    void ChangeLanguageResetMiniGame();
    // Says the title: its sentence, then the asked item (and "object" in English for colours
    // and sizes). One title is said at a time: saying it again, a new question, or another voice
    // taking the voice source over ends the one still being said.
    void AudioTittle();
    // Plays a tile's word on the voice source, whatever the sound switch says.
    void PlayAudioAnswer(engine::Ref<engine::AudioClip> answer_Sound);
    void HideIncorrectAnswer();
    void ResetObjects();
    void ResetScale();
    void RocketEnterScene();
    void SetupMiniGameScene();

    void SetupVowels();
    void SetupNumbers();
    void SetupColors();
    void SetupSizes();
    void SetupShapes();

    static void Describe(engine::TypeBuilder<Game>& t);

protected:
    void Awake() override;

private:
    // ---- Dealing (Game_Dealing.cpp) ----
    void InitializeVocalsObjectInSpanish();
    void InitializeVocalsObjectsInEnglish();
    void InitializeNumbersInSpanish();
    void InitializeNumbersInEnglish();
    void InitializeColorsInSpanish();
    void InitializeColorsInEnglish();
    void InitializeSizeInSpanish();
    void InitializeSizeInEnglish();
    void InitializeShapesInSpanish();
    void InitializeShapesInEnglish();
    void DealVowels(Language in);
    void DealNumbers(Language in);
    void DealColors(Language in);
    void DealSizes(Language in);
    void DealShapes(Language in);
    // The checks every deal makes first; false (with one diagnostic) when the data cannot give
    // `items` distinct items to the tiles. `kind` names the question in the diagnostic.
    bool CanDeal(std::string_view kind, std::size_t items, std::size_t bound);
    // False (with one diagnostic) when `array` holds fewer than `need` entries.
    bool Holds(std::string_view kind, std::string_view array, std::size_t have, std::size_t need);
    // Draws the right tile and marks it; returns its index.
    int DrawAnswerTile();
    void FillTile(int tile, engine::Sprite* picture, std::string label,
                  engine::Ref<engine::AudioClip> word);
    void SetTitle(std::string text);
    // The tiles other than the right one, in order.
    std::vector<int> OtherTiles() const;

    // ---- Voice (Game_Voice.cpp) ----
    engine::FrameTask TitleVoice();
    void Speak(const engine::Ref<engine::AudioClip>& clip);

    engine::FrameTask Entrance();
    SceneObjects* Tile(int index) const;
    void Report(std::string_view problem) { faults.Report(*this, std::string(problem)); }
    // Setters of the static switches for scene data, which sets properties on an instance.
    void AssignSounds(bool value) { sounds = value; }
    void AssignMusic(bool value) { music = value; }

    // Stops the title still being said, if any, and what the voice says of it.
    void StopTitleVoice();

    engine::TaskHandle entrance;
    engine::TaskHandle titleVoice;
    game::DataFaults faults;
};

}  // namespace Tumbalo::OldClass
