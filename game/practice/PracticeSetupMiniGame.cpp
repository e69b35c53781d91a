/*
 * Builds and maintains one quiz question across the title, the spoken prompt and the answer tiles.
 * SetupPracticeGame passes its gates, checks the content and calls Ask, which draws the right
 * answer, writes and says it, then deals the tiles by the kind of question. The lower steps index
 * content without checking it again, so ContentProblem has to succeed first. `correctAnswer`,
 * `dealt` and `askedLanguage` remember what is on show; RefreshLanguage uses them to carry the
 * same question into another language, and AskAgain to repeat its voice.
 */
#include "game/practice/PracticeSetupMiniGame.h"

#include <algorithm>
#include <cstddef>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/animation/ScaleAnimation.h"
#include "game/content/SceneObjectData.h"
#include "game/content/SceneObjectDataArray.h"
#include "game/content/SceneObjectDataArrayX2.h"
#include "game/content/TitleData.h"
#include "game/content/TitleDataArray.h"
#include "game/content/TitleDataArrayOfArray.h"
#include "game/content/Vector3Data.h"
#include "game/core/Game.h"
#include "game/practice/PracticeSetupMiniGameListener.h"
#include "game/practice/SceneObject.h"

namespace Tumbalo::NewClass {
namespace {

constexpr int kEnglish = static_cast<int>(Language::English);
// The entry of sizeValueArray that is also every tile's normal scale.
constexpr int kNormalScale = 2;

int CurrentLanguage() {
    return static_cast<int>(Game::LanguageIndex());
}

// The search resumes behind the inserted text, so a replacement that itself contains `from` is not
// replaced again. `from` must not be empty, because an empty string is found at every position and
// the loop would not end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

template <class T>
void RemoveAt(std::vector<T>& list, int index) {
    // The index must be valid. Later entries move down by one, so two parallel lists stay aligned
    // only if the same index is removed from both.
    list.erase(list.begin() + index);
}

template <class T>
int IndexOf(const std::vector<engine::Ref<T>>& list, const engine::Ref<T>& entry) {
    const auto it = std::find(list.begin(), list.end(), entry);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace

// ---- Lifecycle ---------------------------------------------------------------------------------

void PracticeSetupMiniGame::Awake() {
    // An authored tile list is kept with its order; the world is searched only when the list is
    // empty.
    if (!sceneObjects.empty()) return;
    for (SceneObject* tile : GetWorld().FindObjectsByType<SceneObject>())
        sceneObjects.emplace_back(tile);
}

void PracticeSetupMiniGame::OnEnable() {
    if (auto* listener = GetWorld().FindFirstObjectByType<PracticeSetupMiniGameListener>())
        listener->Search(this);
}

// ---- Question ----------------------------------------------------------------------------------

void PracticeSetupMiniGame::SetupPracticeGame() {
    if (!GetSceneObject().ActiveSelf() || !Enabled()) return;
    StopAllTasks();
    if (!rocketInScreen || winGame) return;
    const int language = CurrentLanguage();
    // This check comes before anything is drawn or written, so content that cannot be used leaves
    // the title and tiles as they were.
    if (const std::string problem = ContentProblem(language); !problem.empty()) {
        Report(problem);
        return;
    }
    Ask(language, true);
}

void PracticeSetupMiniGame::Ask(int language, bool say) {
    // The right answer is drawn here, before the voice and the tiles, because both use
    // `correctAnswer`.
    SetupTitle(language);
    if (say) SayQuestion();
    askedLanguage = language;
    // One blank record per tile is needed before dealing, since the set-up methods write to
    // `dealt` by tile index. It also drops the groups of an earlier question, which a single or
    // size question would not overwrite.
    dealt.assign(sceneObjects.size(), Dealt{});
    switch (menuOptions) {
        case Options::Vowels:
        case Options::Alphabet:
        case Options::Colors:
            SetupGrouped(*GroupList(language));
            break;
        case Options::Numbers:
        case Options::Animals:
        case Options::Shapes:
        case Options::Music:
            SetupSingle(*SingleList(language));
            break;
        case Options::Sizes:
            SetupSizes(language);
            break;
    }
}

void PracticeSetupMiniGame::SetupTitle(int language) {
    // The number of names in this language bounds the draw, so an alphabet with more letters has
    // more possible answers.
    correctAnswer = engine::Random::Range(0, static_cast<int>(AnswerNames(language)->size()));
    WriteTitle(language);
}

void PracticeSetupMiniGame::WriteTitle(int language) {
    // Uses the stored `correctAnswer` without drawing, which lets a language change rewrite the
    // title for the same question.
    const TitleData& name = *(*AnswerNames(language))[static_cast<std::size_t>(correctAnswer)];
    const std::string styled = openStyle + name.Text() + closeStyle;
    twoPointEnd = menuOptions == Options::Animals || menuOptions == Options::Music ? "" : ":";
    // Line breaks are converted before the name is inserted, so only the template's own markers
    // are turned into breaks. With the template "Find {}" and the name A, the title becomes "Find
    // ", the opening style, A, the closing style and, except for animals and music, a colon.
    std::string question = ReplaceAll(Template(language)->Text(), "\\n", "\n");
    question = ReplaceAll(std::move(question), "{}", styled) + twoPointEnd;
    if (engine::Text* title = titleChooseText.Get())
        title->SetText(std::move(question));
    else
        faults.Report(*this, "titleChooseText is not assigned; the question is not shown");
}

void PracticeSetupMiniGame::SayQuestion() {
    if (!voiceAudio) {
        faults.Report(*this, "voiceAudio is not assigned; the question is not said");
        return;
    }
    const bool object = menuOptions == Options::Colors || menuOptions == Options::Sizes;
    StartTask(QuestionVoice(object ? objectAudioClip : nullptr));
}

// Every step reads the language as it runs; a language change restarts the sequence anyway.
engine::FrameTask PracticeSetupMiniGame::QuestionVoice(engine::Ref<engine::AudioClip> extraClip) {
    // The source is looked up on each poll because the wait spans frames. If it is destroyed
    // meanwhile the condition turns false, and the sequence goes on instead of waiting forever.
    auto speaking = [this] {
        const engine::AudioSource* voice = voiceAudio.Get();
        return voice && voice->IsPlaying();
    };
    const TitleData* question = Template(CurrentLanguage());
    PlayVoice(question ? question->Audio() : nullptr);
    co_await engine::WaitWhile(speaking);
    const Refs<TitleData>* names = AnswerNames(CurrentLanguage());
    // Frames have passed since the question was drawn, so the index is checked against the list of
    // the language current now. A missing name only skips this part of the speech.
    const TitleData* name = names && correctAnswer < static_cast<int>(names->size())
                                ? (*names)[static_cast<std::size_t>(correctAnswer)].Get()
                                : nullptr;
    PlayVoice(name ? name->Audio() : nullptr);
    co_await engine::WaitWhile(speaking);
    if (CurrentLanguage() == kEnglish) PlayVoice(extraClip);
}

void PracticeSetupMiniGame::PlayVoice(const engine::Ref<engine::AudioClip>& clip) {
    engine::AudioSource* voice = voiceAudio.Get();
    // A missing clip leaves the source untouched, so the sequence moves on to its next part
    // without a pause of its own.
    if (!clip || !voice) return;
    voice->SetClip(clip);
    voice->Play();
}

// ---- Answers -----------------------------------------------------------------------------------

void PracticeSetupMiniGame::SetupSingle(const SceneObjectDataArray& things) {
    // The assignment copies the list, so the removals below thin out the working copy and not the
    // content. With 8 things, 4 tiles and answer 5, entry 5 goes to the answer tile and the
    // distractors are drawn from the remaining 7, then 6, then 5, so no entry is dealt twice.
    answersList = things.SceneObjectsData();
    selectedObject = correctAnswer;
    // Tiles are reset and scaled before they are filled, so the reset cannot undo the word,
    // picture or answer mark of the new question.
    SetupNormalScale();
    DrawAnswerItem();
    if (answersList.empty()) return;
    selectedObject = std::clamp(selectedObject, 0, static_cast<int>(answersList.size()) - 1);
    Fill(answerItem, answersList[static_cast<std::size_t>(selectedObject)], true);
    RemoveAt(answersList, selectedObject);
    for (int i = 0; i < static_cast<int>(sceneObjects.size()); ++i) {
        if (i == answerItem) continue;
        selectedObject = engine::Random::Range(0, static_cast<int>(answersList.size()));
        Fill(i, answersList[static_cast<std::size_t>(selectedObject)], false);
        RemoveAt(answersList, selectedObject);
    }
}

void PracticeSetupMiniGame::SetupGrouped(const SceneObjectDataArrayX2& groups) {
    answerListOfList = groups.SceneObjectsDataArrayX2();
    // The reference is held by value because the group is about to be erased from the working list
    // and is still needed for the tile's record.
    const engine::Ref<SceneObjectDataArray> asked =
        answerListOfList[static_cast<std::size_t>(correctAnswer)];
    answersList = asked->SceneObjectsData();
    // Taking the asked group out keeps its things from turning up as distractors, where a second
    // tile would also fit the question.
    RemoveAt(answerListOfList, correctAnswer);
    SetupNormalScale();
    DrawAnswerItem();
    if (answersList.empty()) return;
    selectedObject = engine::Random::Range(0, static_cast<int>(answersList.size()));
    Fill(answerItem, answersList[static_cast<std::size_t>(selectedObject)], true);
    // Fill records only the thing. The group is stored here as well, because Redeal matches
    // grouped tiles through it.
    dealt[static_cast<std::size_t>(answerItem)].group = asked;
    RemoveAt(answersList, selectedObject);
    for (int i = 0; i < static_cast<int>(sceneObjects.size()); ++i) {
        if (i == answerItem) continue;
        // Each distractor uses up a whole group, so no two tiles show the same one. Four tiles
        // need the asked group and at least three others with things in them.
        const engine::Ref<SceneObjectDataArray> group = DrawGroup();
        selectedObject = engine::Random::Range(0, static_cast<int>(answersList.size()));
        Fill(i, answersList[static_cast<std::size_t>(selectedObject)], false);
        dealt[static_cast<std::size_t>(i)].group = group;
        RemoveAt(answersList, selectedObject);
    }
}

engine::Ref<SceneObjectDataArray> PracticeSetupMiniGame::DrawGroup() {
    incorrectAnswer = engine::Random::Range(0, static_cast<int>(answerListOfList.size()));
    const engine::Ref<SceneObjectDataArray> group =
        answerListOfList[static_cast<std::size_t>(incorrectAnswer)];
    // This replaces `answersList`, so the caller must finish with the previous group's things
    // before drawing again.
    answersList = group->SceneObjectsData();
    RemoveAt(answerListOfList, incorrectAnswer);
    return group;
}

void PracticeSetupMiniGame::SetupSizes(int language) {
    // Groups without pictures are left out of the draw: one of them would leave nothing to show.
    answerListOfList.clear();
    for (const engine::Ref<SceneObjectDataArray>& group :
         sizesObjectsArray->SceneObjectsDataArrayX2())
        if (!group->SceneObjectsData().empty()) answerListOfList.push_back(group);
    // One picture is drawn for all the tiles, so that they differ only in scale and in the name of
    // the size.
    DrawGroup();
    selectedObject = engine::Random::Range(0, static_cast<int>(answersList.size()));
    const engine::Ref<engine::Sprite> picture =
        answersList[static_cast<std::size_t>(selectedObject)]->Image();
    for (const engine::Ref<SceneObject>& tile : sceneObjects)
        if (engine::Image* image = tile->Image().Get()) image->SetSprite(picture);

    sizeValueList = sizeValueArray;
    // `scaleAnswer` indexes both `sizeValueList` and `answerTitles`, which must stay parallel:
    // entry k of one names entry k of the other.
    scaleAnswer = correctAnswer;
    answerTitles = sizeTittlesArray[static_cast<std::size_t>(language)]->SceneObjectsData();
    DrawAnswerItem();
    if (sizeValueList.empty()) return;
    auto deal = [this](int i, bool correct) {
        SceneObject& tile = *sceneObjects[static_cast<std::size_t>(i)];
        const engine::Ref<SceneObjectData>& name =
            answerTitles[static_cast<std::size_t>(scaleAnswer)];
        if (correct) tile.SetCorrectAnswer(true);
        Scale(tile, sizeValueList[static_cast<std::size_t>(scaleAnswer)], true);
        tile.SetAudioVoiceClip(name->AudioName());
        WriteWord(tile, *name);
        if (!correct) tile.SetCorrectAnswer(false);
        dealt[static_cast<std::size_t>(i)].thing = name;
        // Removing the same index from both lists keeps scale and name paired and stops a size
        // from being dealt twice. After size 1 of 0, 1, 2, 3 is removed, a draw of 2 means size 3
        // in both lists.
        RemoveAt(answerTitles, scaleAnswer);
        RemoveAt(sizeValueList, scaleAnswer);
    };
    deal(answerItem, true);
    for (int i = 0; i < static_cast<int>(sceneObjects.size()); ++i) {
        if (i == answerItem) continue;
        scaleAnswer = engine::Random::Range(0, static_cast<int>(sizeValueList.size()));
        deal(i, false);
    }
}

void PracticeSetupMiniGame::SetupNormalScale() {
    // The scale list needs at least three entries, as entry 2 is read for every tile below.
    sizeValueList = sizeValueArray;
    scaleAnswer = kNormalScale;
    for (const engine::Ref<SceneObject>& tile : sceneObjects) {
        tile->ResetSceneObject();
        Scale(*tile, sizeValueList[kNormalScale], true);
    }
}

void PracticeSetupMiniGame::DrawAnswerItem() {
    const int tiles = static_cast<int>(sceneObjects.size());
    // There must be at least one tile; with none, the upper bound would be -1, below the lower
    // one.
    answerItem = std::clamp(engine::Random::Range(0, tiles), 0, tiles - 1);
}

void PracticeSetupMiniGame::Fill(int i, const engine::Ref<SceneObjectData>& thing, bool correct) {
    SceneObject& tile = *sceneObjects[static_cast<std::size_t>(i)];
    tile.SetAudioVoiceClip(thing->AudioName());
    WriteWord(tile, *thing);
    if (engine::Image* image = tile.Image().Get())
        image->SetSprite(thing->Image());
    else
        faults.Report(*this, engine::Str("tile '", tile.GetSceneObject().Path(),
                                         "' has no image for its picture"));
    tile.SetCorrectAnswer(correct);
    // Recorded so that a language change can find this thing's counterpart for the same tile.
    dealt[static_cast<std::size_t>(i)].thing = thing;
}

void PracticeSetupMiniGame::WriteWord(SceneObject& tile, const SceneObjectData& thing) const {
    if (engine::Text* label = tile.TextMesh().Get())
        label->SetText(thing.Text());
    else
        faults.Report(*this, engine::Str("tile '", tile.GetSceneObject().Path(),
                                         "' has no textMesh for its word"));
}

void PracticeSetupMiniGame::Scale(SceneObject& tile, const engine::Ref<Vector3Data>& scale,
                                  bool animate) const {
    ScaleAnimation* scaler = tile.GetComponent<ScaleAnimation>();
    if (!scaler) {
        // A tile without a scaler is reported and skipped, so the rest of the deal still goes
        // through.
        faults.Report(*this, engine::Str("tile '", tile.GetSceneObject().Path(),
                                         "' has no ScaleAnimation; its scale is left as it is"));
        return;
    }
    if (animate)
        scaler->ScaleObjectSetDataAnimation(scale);
    else
        scaler->SetScaleObjectData(scale);
}

void PracticeSetupMiniGame::ScaleDownIncorrect(engine::Ref<Vector3Data> sizeValueDown) {
    if (!sizeValueDown) {
        faults.Report(*this, "ScaleDownIncorrect was given no scale; no tile is scaled");
        return;
    }
    // Empty tile entries are skipped here because this operation can be called without the content
    // check having run.
    for (const engine::Ref<SceneObject>& tile : sceneObjects)
        if (tile && !tile->CorrectAnswer()) Scale(*tile, sizeValueDown, false);
}

// ---- Language ----------------------------------------------------------------------------------

void PracticeSetupMiniGame::RefreshLanguage() {
    const int from = askedLanguage;
    const int to = CurrentLanguage();
    // A negative `from` means no question has been asked yet, and equal languages mean the texts
    // already match. Both cases leave a running voice alone.
    if (from < 0 || from == to || !GetSceneObject().ActiveSelf() || !Enabled()) return;
    // The new language is checked before the tasks are stopped, so if it lacks content the old
    // question stays on show and its voice goes on.
    if (const std::string problem = ContentProblem(to); !problem.empty()) {
        Report(problem);
        return;
    }
    StopAllTasks();
    // Once answered, the question is only shown in the new language, not asked again.
    if (!Redeal(from, to)) {
        // Redeal has changed nothing when it fails, so a fresh question of the same kind is drawn
        // in the new language.
        Ask(to, !winGame);
        return;
    }
    // Set only after the tiles are mapped. WriteTitle then reads the `correctAnswer` that Redeal
    // has translated for this language.
    askedLanguage = to;
    WriteTitle(to);
    if (!winGame) SayQuestion();
}

void PracticeSetupMiniGame::AskAgain() {
    if (askedLanguage < 0 || winGame || !GetSceneObject().ActiveSelf() || !Enabled()) return;
    // The running sequence is stopped first, so two of them do not compete for the one voice
    // source.
    StopAllTasks();
    SayQuestion();
}

int PracticeSetupMiniGame::MapAnswer(int from, int to, int answer) const {
    const Refs<TitleData>* before = AnswerNames(from);
    const Refs<TitleData>* after = AnswerNames(to);
    if (!before || !after || answer < 0 || answer >= static_cast<int>(before->size())) return -1;
    // Lists of the same length hold the same answers in the same order.
    if (before->size() == after->size()) return answer;
    // Otherwise (the alphabets) the same answer is the one of the same name, if there is one.
    const TitleData* name = (*before)[static_cast<std::size_t>(answer)].Get();
    // Names are compared by their text. From A, B, D to A, B, C, D, answer 2 (D) becomes 3; the
    // other way round, answer 2 (C) has no match and gives -1.
    for (std::size_t k = 0; name && k < after->size(); ++k)
        if ((*after)[k] && (*after)[k]->Text() == name->Text()) return static_cast<int>(k);
    return -1;
}

bool PracticeSetupMiniGame::Redeal(int from, int to) {
    const int asked = MapAnswer(from, to, correctAnswer);
    if (asked < 0) return false;
    // The mapping works on a copy, and members change only once every tile has a counterpart. Each
    // early false therefore leaves the question on show intact for the caller.
    std::vector<Dealt> next = dealt;
    next.resize(sceneObjects.size());

    if (menuOptions == Options::Sizes) {
        const Refs<SceneObjectData>& before =
            sizeTittlesArray[static_cast<std::size_t>(from)]->SceneObjectsData();
        const Refs<SceneObjectData>& after =
            sizeTittlesArray[static_cast<std::size_t>(to)]->SceneObjectsData();
        for (Dealt& d : next) {
            const int k = IndexOf(before, d.thing);
            // A tile that was dealt nothing stays empty. A dealt name that is not in the old list,
            // or has no entry at its index in the new one, makes the whole mapping fail.
            if (d.thing && (k < 0 || k >= static_cast<int>(after.size()))) return false;
            if (d.thing) d.thing = after[static_cast<std::size_t>(k)];
        }
    } else if (GroupArrays()) {
        // The content check covered only the new language, so the old one's list may be missing
        // and is tested here.
        if (!GroupList(from)) return false;
        const Refs<SceneObjectDataArray>& before = GroupList(from)->SceneObjectsDataArrayX2();
        const Refs<SceneObjectDataArray>& after = GroupList(to)->SceneObjectsDataArrayX2();
        std::vector<bool> used(after.size(), false);
        // The asked group is reserved up front, so no distractor can be moved into it. The answer
        // tile itself still gets there through the `g != asked` exception below.
        used[static_cast<std::size_t>(asked)] = true;
        std::vector<Dealt*> unmatched;
        for (Dealt& d : next) {
            if (!d.thing) continue;
            if (!d.group) return false;  // dealt by another kind of question
            // Group numbers and answer numbers are the same, so MapAnswer also translates a
            // distractor's group. A group not found enters as -1 and comes back as -1.
            const int g = MapAnswer(from, to, IndexOf(before, d.group));
            if (g < 0 || (g != asked && used[static_cast<std::size_t>(g)])) {
                unmatched.push_back(&d);
                continue;
            }
            used[static_cast<std::size_t>(g)] = true;
            // The position has to be taken before `d.group` is replaced, since it refers to the
            // old group's things.
            const int j = IndexOf(d.group->SceneObjectsData(), d.thing);
            d.group = after[static_cast<std::size_t>(g)];
            const Refs<SceneObjectData>& things = d.group->SceneObjectsData();
            // Parallel groups keep the thing; a word list of another language gives another word.
            d.thing = things[static_cast<std::size_t>(
                j >= 0 && j < static_cast<int>(things.size())
                    ? j
                    : engine::Random::Range(0, static_cast<int>(things.size())))];
        }
        // A distractor letter the new alphabet lacks gives way to an unused letter of it.
        for (Dealt* d : unmatched) {
            // The list is rebuilt for each tile because the previous one has taken a group. If
            // groups 0 and 3 of 5 are used, the choice is among 1, 2 and 4; should 4 be taken, the
            // next tile chooses between 1 and 2.
            std::vector<int> free;
            for (std::size_t g = 0; g < used.size(); ++g)
                if (!used[g]) free.push_back(static_cast<int>(g));
            if (free.empty()) return false;
            const int g = free[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(free.size())))];
            used[static_cast<std::size_t>(g)] = true;
            d->group = after[static_cast<std::size_t>(g)];
            const Refs<SceneObjectData>& things = d->group->SceneObjectsData();
            d->thing = things[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(things.size())))];
        }
    } else {
        // Single lists are mapped by position, so thing k in one language has to be the
        // counterpart of thing k in the other.
        if (!SingleList(from)) return false;
        const Refs<SceneObjectData>& before = SingleList(from)->SceneObjectsData();
        const Refs<SceneObjectData>& after = SingleList(to)->SceneObjectsData();
        for (Dealt& d : next) {
            const int k = IndexOf(before, d.thing);
            if (d.thing && (k < 0 || k >= static_cast<int>(after.size()))) return false;
            if (d.thing) d.thing = after[static_cast<std::size_t>(k)];
        }
    }

    // From here the mapping is complete and is committed, first to the state and then to the
    // tiles.
    correctAnswer = asked;
    dealt = std::move(next);
    for (std::size_t i = 0; i < sceneObjects.size(); ++i) {
        SceneObject& tile = *sceneObjects[i];
        if (!dealt[i].thing) continue;
        if (menuOptions == Options::Sizes) {
            // Size tiles keep their picture and scale, which do not depend on the language; only
            // the voice clip and the word change.
            tile.SetAudioVoiceClip(dealt[i].thing->AudioName());
            WriteWord(tile, *dealt[i].thing);
        } else {
            const engine::Ref<SceneObjectDataArray> group = dealt[i].group;
            // The tile's present mark is passed back in, so the right answer stays on the same
            // tile.
            Fill(static_cast<int>(i), dealt[i].thing, tile.CorrectAnswer());
            dealt[i].group = group;
        }
    }
    return true;
}

// ---- Registration ------------------------------------------------------------------------------

void PracticeSetupMiniGame::Describe(engine::TypeBuilder<PracticeSetupMiniGame>& t) {
    using P = PracticeSetupMiniGame;
    // The working lists and drawn indexes are registered along with the authored content, while
    // `dealt`, `askedLanguage` and `faults` are left out and exist only as run-time state.
    t.Field("menuOptions", &P::menuOptions)
        .Field("sceneObjects", &P::sceneObjects)
        .Field("titleChooseText", &P::titleChooseText)
        .Field("chooseTitles", &P::chooseTitles)
        .Field("optionsTitle", &P::optionsTitle)
        .Field("openStyle", &P::openStyle)
        .Field("closeStyle", &P::closeStyle)
        .Field("vowelsArray", &P::vowelsArray)
        .Field("alphabetArray", &P::alphabetArray)
        .Field("numbersArray", &P::numbersArray)
        .Field("colorsArray", &P::colorsArray)
        .Field("animalsArray", &P::animalsArray)
        .Field("shapesArray", &P::shapesArray)
        .Field("musicArray", &P::musicArray)
        .Field("sizesObjectsArray", &P::sizesObjectsArray)
        .Field("sizeValueArray", &P::sizeValueArray)
        .Field("sizeValueList", &P::sizeValueList)
        .Field("sizeTittlesArray", &P::sizeTittlesArray)
        .Field("answerListOfList", &P::answerListOfList)
        .Field("answerTitles", &P::answerTitles)
        .Field("answersList", &P::answersList)
        .Field("answerItem", &P::answerItem)
        .Field("correctAnswer", &P::correctAnswer)
        .Field("selectedObject", &P::selectedObject)
        .Field("incorrectAnswer", &P::incorrectAnswer)
        .Field("voiceAudio", &P::voiceAudio)
        .Field("objectAudioClip", &P::objectAudioClip)
        .Field("twoPointEnd", &P::twoPointEnd)
        .Field("scaleAnswer", &P::scaleAnswer)
        .Field("rocketInScreen", &P::rocketInScreen)
        .Field("winGame", &P::winGame)
        .Property("MenuOptions", &P::MenuOptions, &P::SetMenuOptions)
        .Property("RocketInScreen", &P::RocketInScreen, &P::SetRocketInScreen)
        .Property("WinGame", &P::WinGame, &P::SetWinGame)
        .Operation("SetupPracticeGame", &P::SetupPracticeGame)
        .Operation("ScaleDownIncorrect", &P::ScaleDownIncorrect)
        .Operation("RefreshLanguage", &P::RefreshLanguage)
        .Operation("AskAgain", &P::AskAgain);
}

}  // namespace Tumbalo::NewClass
