#pragma once

// One question of the practice quiz: the title, its voice, and the answer tiles.
//
//   Question     SetupPracticeGame, SetupTitle, the voice sequence
//   Answers      single, grouped and size answers, normal-scale set-up, ScaleDownIncorrect
//   Language     RefreshLanguage: the question on show, asked again in the new language
//   Reminder     AskAgain: the question on show said again
//   Checks       the content a question needs (PracticeSetupMiniGame_Checks.cpp)

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "engine/tasks/FrameTask.h"
#include "game/core/DataFaults.h"
#include "game/practice/Options.h"

namespace engine {
class AudioClip;
class AudioSource;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass {

class SceneObject;
class SceneObjectData;
class SceneObjectDataArray;
class SceneObjectDataArrayX2;
class TitleData;
class TitleDataArray;
class TitleDataArrayOfArray;
class Vector3Data;

// Writes a question into the title, says it, and fills the answer tiles: the right answer on a
// random tile, distractors on the others. What follows a choice is the tiles' business; the
// scene asks for the next question through PracticeSetupMiniGameListener.
class PracticeSetupMiniGame : public engine::SceneComponent {
public:
    template <class T>
    using Refs = std::vector<engine::Ref<T>>;

    Options menuOptions = Options::Vowels;
    // The answer tiles in a fixed order; found at creation when none are authored.
    Refs<SceneObject> sceneObjects;
    engine::Ref<engine::Text> titleChooseText;
    // Per language: titles[option] is the question template and its voice.
    Refs<TitleDataArray> chooseTitles;
    // Per language: titles[option].titles[k] names answer k.
    Refs<TitleDataArrayOfArray> optionsTitle;
    std::string openStyle = "<#c80c5c><size= 90>";
    std::string closeStyle = "</color></size>";
    // Per language; group k (or thing k) is what answer k describes.
    Refs<SceneObjectDataArrayX2> vowelsArray;
    Refs<SceneObjectDataArrayX2> alphabetArray;
    Refs<SceneObjectDataArray> numbersArray;
    Refs<SceneObjectDataArrayX2> colorsArray;
    Refs<SceneObjectDataArray> animalsArray;
    Refs<SceneObjectDataArray> shapesArray;
    Refs<SceneObjectDataArray> musicArray;
    // Pictures for the size question, one set for both languages.
    engine::Ref<SceneObjectDataArrayX2> sizesObjectsArray;
    // Entry k is the scale of size k; entry 2 is also the normal tile scale.
    Refs<Vector3Data> sizeValueArray;
    Refs<Vector3Data> sizeValueList;
    // Per language: thing k names size k.
    Refs<SceneObjectDataArray> sizeTittlesArray;
    // Working lists, rebuilt from the records for every question.
    Refs<SceneObjectDataArray> answerListOfList;
    Refs<SceneObjectData> answerTitles;
    Refs<SceneObjectData> answersList;
    int answerItem = 0;
    int correctAnswer = 0;
    int selectedObject = 0;
    int incorrectAnswer = 0;
    engine::Ref<engine::AudioSource> voiceAudio;
    // Said after the answer's name, in English only, for the colour and size questions.
    engine::Ref<engine::AudioClip> objectAudioClip;
    std::string twoPointEnd;
    int scaleAnswer = 0;
    bool rocketInScreen = false;
    bool winGame = false;

    Options MenuOptions() const { return menuOptions; }
    void SetMenuOptions(Options value) { menuOptions = value; }
    bool RocketInScreen() const { return rocketInScreen; }
    void SetRocketInScreen(bool value) { rocketInScreen = value; }
    bool WinGame() const { return winGame; }
    void SetWinGame(bool value) { winGame = value; }

    // Starts a question: only while the carrier of the tiles is in place and the right answer
    // has not been chosen. Any call on an active, enabled component stops the question voice.
    void SetupPracticeGame();
    // Sets at once the scale of every tile that is not the right answer.
    void ScaleDownIncorrect(engine::Ref<Vector3Data> sizeValueDown);
    // Bound to the language change: the question on show is written, said and dealt again in
    // the current language, the same answer asked on the same tiles (a new question of the kind
    // when the asked answer has no counterpart there). Once the right answer has been chosen it
    // is only written again, not said.
    void RefreshLanguage();
    // The question on show said again from its start (a child who tapped nothing is reminded),
    // as it stands, until its right answer is chosen; nothing before the first question.
    void AskAgain();

    static void Describe(engine::TypeBuilder<PracticeSetupMiniGame>& t);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // What a tile was dealt, so that a language change can show the same thing again.
    struct Dealt {
        engine::Ref<SceneObjectDataArray> group;  // grouped answers
        engine::Ref<SceneObjectData> thing;       // the thing, or the size's name
    };

    // The question itself, once the gates are passed and the content is checked; `say` starts
    // its voice.
    void Ask(int language, bool say);
    void SetupTitle(int language);
    void WriteTitle(int language);
    void SayQuestion();
    engine::FrameTask QuestionVoice(engine::Ref<engine::AudioClip> extraClip);
    void PlayVoice(const engine::Ref<engine::AudioClip>& clip);

    void SetupSingle(const SceneObjectDataArray& things);
    void SetupGrouped(const SceneObjectDataArrayX2& groups);
    void SetupSizes(int language);
    void SetupNormalScale();
    void DrawAnswerItem();
    // Takes a random group out of answerListOfList; its things become answersList.
    engine::Ref<SceneObjectDataArray> DrawGroup();
    void Fill(int tile, const engine::Ref<SceneObjectData>& thing, bool correct);
    void WriteWord(SceneObject& tile, const SceneObjectData& thing) const;
    void Scale(SceneObject& tile, const engine::Ref<Vector3Data>& scale, bool animate) const;

    // Language change: maps what is on show into `language`; false when the asked answer has
    // no counterpart there.
    bool Redeal(int from, int to);
    int MapAnswer(int from, int to, int answer) const;

    // Checks (PracticeSetupMiniGame_Checks.cpp). A problem is "<invariant> (<numbers>)"; empty
    // when the question can be asked in `language`.
    std::string ContentProblem(int language) const;
    std::string TilesProblem() const;
    std::string TitlesProblem(int language) const;
    std::string AnswersProblem(int language, int answers) const;
    void Report(const std::string& problem) const;

    const TitleData* Template(int language) const;
    const Refs<TitleData>* AnswerNames(int language) const;
    // The option's per-language content field; nullptr for the kinds of the other shape.
    const Refs<SceneObjectDataArray>* SingleArrays() const;
    const Refs<SceneObjectDataArrayX2>* GroupArrays() const;
    const SceneObjectDataArray* SingleList(int language) const;
    const SceneObjectDataArrayX2* GroupList(int language) const;

    std::vector<Dealt> dealt;
    // The language of the question on show; -1 while none is.
    int askedLanguage = -1;
    game::DataFaults faults;
};

}  // namespace Tumbalo::NewClass
