/*
 * Runs a screen of option buttons and tiles on two separate paths. On the first, SelectedOption
 * marks a button, remembers it and has its fillers load, after which DisplayObjects counts the
 * remembered option's content and switches tiles on to match. On the second, UpdateObjectsNumbers
 * takes the count directly and ignores the selection. Leaving the screen takes off the highlights
 * and saves the scroll position, and coming back repeats the remembered selection. Unusable
 * indexes, counts and lists are reported through the shared fault reporter, mostly before anything
 * has changed.
 */
#include "game/learn/LearnManager.h"

#include <algorithm>
#include <string>

#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/animation/ScaleAnimation.h"
#include "game/content/SceneObjectDataArray.h"
#include "game/content/Vector3Data.h"
#include "game/events/CallbackNameList.h"
#include "game/learn/ButtonOption.h"
#include "game/localization/TranslateMeSceneObjectDataArray.h"
#include "game/localization/TranslateMeSceneObjectDataArrayofArray.h"
#include "game/practice/SceneObject.h"

namespace Tumbalo::NewClass::Learn {
namespace {

void Show(const engine::Ref<SceneObject>& tile, bool shown) {
    if (SceneObject* t = tile.Get()) t->GetSceneObject().SetActive(shown);
}

void ColourWord(SceneObject& tile, engine::Color color) {
    if (engine::Text* label = tile.TextMesh().Get()) label->SetColor(color);
}

// The number of things in a filler's current content; 0 while it has none.
template <class Filler>
int ThingsOf(const Filler& filler) {
    // A filler without content counts as 0, which makes DisplayObjects hide all the tiles instead
    // of failing.
    const SceneObjectDataArray* content = filler.GetSceneObjectDataArray().Get();
    return content ? static_cast<int>(content->SceneObjectsData().size()) : 0;
}

}  // namespace

// Looks the grid's callback list up once and overwrites the field, even if scene data had filled
// it. Without a grid it becomes null, and UpdateObjectsNumbers then skips the grid call.
void LearnManager::Awake() {
    engine::SceneObject* grid = gridLayout.Get();
    gridLayoutEventTriggers = grid ? grid->GetComponent<CallbackNameList>() : nullptr;
}

void LearnManager::OnEnable() {
    InitializeScreenSize();
    // Back on the screen: the same option again, reloaded in the current language.
    if (selectedButton) SelectedOption(selectedButton);
    if (lastPosition != engine::Vector3())
        if (engine::RectTransform* scroll = objectScroll.Get()) scroll->SetPosition(lastPosition);
}

void LearnManager::OnDisable() {
    // Three equal sizes undo the normal, small and big that InitializeScreenSize gave; OnEnable
    // applies those again.
    if (sizeScreen) SizeFirstThree({normalSize, normalSize, normalSize}, "leaving the screen");
    // Takes the highlight off the last tile recorded by SelectedObject. The reference itself is
    // kept, but OnEnable does not highlight the tile again.
    if (SceneObject* tile = selectedObject.Get()) {
        // A screen that never sizes its tiles has no normal size to give back.
        ScaleAnimation* scale = normalSize ? tile->GetComponent<ScaleAnimation>() : nullptr;
        if (scale) scale->ScaleObject(normalSize);
        ColourWord(*tile, colorUnSelected);
    }
    // The selection itself stays, so that coming back shows the same option.
    if (ButtonOption* option = selectedButton.Get()) option->MarkFillers(false);
    // Without a scroll the earlier saved value stays as it was.
    if (engine::RectTransform* scroll = objectScroll.Get()) lastPosition = scroll->Position();
}

void LearnManager::SelectedOption(engine::Ref<ButtonOption> option) {
    ButtonOption* chosen = option.Get();
    if (!chosen) {
        faults.Report(*this,
                      "SelectedOption needs an option button and was given none; nothing changes");
        return;
    }
    // Goes through the whole list, not just the previous selection, because SelectedOptionIndex
    // can mark an option without storing it in selectedButton. The chosen one is skipped, so
    // selecting it again never clears its own flag here.
    for (const engine::Ref<ButtonOption>& other : unselectedButtons) {
        ButtonOption* b = other.Get();
        if (!b || b == chosen) continue;
        // The second argument is an output: Paint overwrites it with the button's own block plus
        // the new colour. After the loop the field holds the block of the last option painted that
        // has a button, and its earlier contents have no effect.
        b->Paint(colorUnSelected, unSelectedButtonColor);
        b->MarkFillers(false);
    }
    // Stored before the fillers load, so a DisplayObjects call made during loading would already
    // count this option's content.
    selectedButton = option;
    chosen->Paint(colorSelected, selectedButtonColor);
    // The flag goes up before LoadObject, so the load runs on a filler already marked as selected,
    // after the other options' flags were cleared. An option with both fillers loads both, this
    // one first.
    if (TranslateMeSceneObjectDataArray* filler = chosen->translateMe.Get()) {
        filler->SetSelected(true);
        filler->LoadObject();
    }
    if (TranslateMeSceneObjectDataArrayofArray* filler = chosen->translateMeArray.Get()) {
        filler->SetSelected(true);
        filler->LoadObject();
    }
}

void LearnManager::SelectedOptionIndex(int index) {
    // A screen without options ignores the call quietly; only a bad index into a filled list is
    // reported. With 5 buttons, 0 to 4 are accepted, while -1 and 5 are reported.
    if (unselectedButtons.empty()) return;
    if (index < 0 || static_cast<std::size_t>(index) >= unselectedButtons.size()) {
        faults.Report(
            *this,
            engine::Str("SelectedOptionIndex(", index,
                        ") needs an option button at that position; unselectedButtons holds ",
                        unselectedButtons.size(), "; nothing changes"));
        return;
    }
    ButtonOption* chosen = unselectedButtons[static_cast<std::size_t>(index)].Get();
    // If the slot at `index` is empty, `chosen` is null and matches no button, so every option
    // present is unmarked before the report below.
    for (const engine::Ref<ButtonOption>& other : unselectedButtons) {
        ButtonOption* b = other.Get();
        if (!b || b == chosen) continue;
        b->Paint(colorUnSelected, unSelectedButtonColor);
        b->MarkFillers(false);
    }
    if (!chosen) {
        faults.Report(*this,
                      engine::Str("unselectedButtons[", index, "] is empty; no option is marked"));
        return;
    }
    chosen->Paint(colorSelected, selectedButtonColor);
    chosen->MarkFillers(true);
    // Raised last, so its handlers find the buttons and fillers already marked.
    chosen->CallOptionEvent();
}

void LearnManager::SelectedObject(engine::Ref<SceneObject> tile, bool scale) {
    SceneObject* chosen = tile.Get();
    if (!chosen) return;
    selectedObject = tile;
    if (!centeredMenu) return;
    // The index serves both lists, since the scale animators run parallel to the tiles. With
    // `scale` false no animator is fetched and only the word colours change.
    for (std::size_t i = 0; i < sceneObjects.size(); ++i) {
        SceneObject* other = sceneObjects[i].Get();
        if (!other || other == chosen) continue;
        ColourWord(*other, colorUnSelected);
        if (ScaleAnimation* animator = scale ? TileScale(i) : nullptr)
            animator->ScaleObject(normalSize);
    }
    // The animator is taken from the tile itself, not by index, so a tile that is not in
    // sceneObjects is enlarged too.
    if (scale)
        if (ScaleAnimation* own = chosen->GetComponent<ScaleAnimation>()) own->ScaleObject(bigSize);
    ColourWord(*chosen, colorSelected);
}

void LearnManager::DisplayObjects() {
    ButtonOption* option = selectedButton.Get();
    if (!option) return;
    // When both fillers are present the second count wins: 4 things here and 6 in the array filler
    // give a size of 6. With neither, `size` keeps the value it had.
    if (const TranslateMeSceneObjectDataArray* filler = option->translateMe.Get())
        size = ThingsOf(*filler);
    if (const TranslateMeSceneObjectDataArrayofArray* filler = option->translateMeArray.Get())
        size = ThingsOf(*filler);
    for (const engine::Ref<SceneObject>& tile : sceneObjects)
        Show(tile, false);
    // Limits the count to the tiles there are: 7 things on 5 tiles show 5 and are reported. A
    // negative size is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned number.
    const std::size_t shown =
        std::min(static_cast<std::size_t>(std::max(size, 0)), sceneObjects.size());
    if (shown < static_cast<std::size_t>(std::max(size, 0)))
        faults.Report(*this, engine::Str("option '", option->word, "' has ", size,
                                         " things but there are only ", sceneObjects.size(),
                                         " tiles; ", shown, " are shown"));
    for (std::size_t i = 0; i < shown; ++i)
        Show(sceneObjects[i], true);
}

void LearnManager::UpdateObjectsNumbers(int n) {
    const std::size_t tiles = sceneObjects.size();
    // Checked before any tile is touched, so a refused count leaves the screen as it was. Zero and
    // negative counts pass, and they hide every tile.
    if (n > 0 &&
        (static_cast<std::size_t>(n) > tiles || static_cast<std::size_t>(n) > sizeData.size())) {
        faults.Report(
            *this, engine::Str("UpdateObjectsNumbers(", n, ") needs at least ", n, " tiles and ", n,
                               " entries of sizeData; there are ", tiles, " tiles and ",
                               sizeData.size(), " entries; nothing changes"));
        return;
    }
    const std::size_t first = static_cast<std::size_t>(std::max(n, 0));
    // Counts down from the last tile to `first`: with 5 tiles and n = 3 it hides 4 and then 3. The
    // test compares before decrementing, so the unsigned index ends the loop correctly even when
    // `first` is 0.
    for (std::size_t i = tiles; i-- > first;)
        Show(sceneObjects[i], false);
    for (std::size_t i = 0; i < first; ++i) {
        // The order is reset, show, animate, so the animation starts from the reset scale on a
        // tile already switched on. A tile without an animator is just shown.
        ScaleAnimation* animator = TileScale(i);
        if (animator) animator->ResetScale();
        Show(sceneObjects[i], true);
        // Every shown tile gets the same entry, chosen by the count and not by its position: n = 4
        // reads sizeData[3] four times. The loop body runs only when `first` is at least 1, so the
        // subtraction cannot wrap.
        if (animator) animator->ScaleObjectSetDataAnimation(sizeData[first - 1]);
    }
    // Every count from six up shares the arrangement named "6".
    nameEvent = n <= 5 ? std::to_string(n) : "6";
    // Called once the tiles are switched, so the grid's handlers see the final set. A count of 3
    // calls "3", 8 calls "6" and 0 calls "0".
    if (CallbackNameList* grid = gridLayoutEventTriggers.Get()) grid->CallEvents(nameEvent);
}

void LearnManager::InitializeScreenSize() {
    if (sizeScreen) SizeFirstThree({normalSize, smallSize, bigSize}, "InitializeScreenSize");
}

// Sizes match tiles by position, and the array reference makes the compiler insist on exactly
// three. `step` only names the caller in the report.
void LearnManager::SizeFirstThree(const engine::Ref<engine::Transform> (&sizes)[3],
                                  const char* step) {
    // A list that is too short sizes nothing at all, so the screen is never left partly sized; an
    // empty entry in a long enough list is merely skipped.
    if (sceneObjectsScaleAnimations.size() < 3) {
        faults.Report(
            *this,
            engine::Str(
                step, ": the sizes screen needs 3 entries in sceneObjectsScaleAnimations; it has ",
                sceneObjectsScaleAnimations.size(), "; no tile is sized"));
        return;
    }
    for (std::size_t i = 0; i < 3; ++i)
        if (ScaleAnimation* animator = sceneObjectsScaleAnimations[i].Get())
            animator->ScaleObject(sizes[i]);
}

// Covers an animator list shorter than the tile list as well as empty entries; callers take null
// to mean that the tile is not scaled.
ScaleAnimation* LearnManager::TileScale(std::size_t tile) const {
    return tile < sceneObjectsScaleAnimations.size() ? sceneObjectsScaleAnimations[tile].Get()
                                                     : nullptr;
}

void LearnManager::CallHorizontalLayoutToOrigin() {
    horizontalLayoutToOriginEvent.Invoke();
}

// Clears each list before refilling it, so repeated calls add no duplicates, but entries set in
// scene data are lost. Positions then follow the order in which the world returns the objects, and
// SelectedOptionIndex and UpdateObjectsNumbers count in that order.
void LearnManager::SearchObjects() {
    const engine::World& world = GetWorld();
    unselectedButtons.clear();
    for (ButtonOption* b : world.FindObjectsByType<ButtonOption>())
        unselectedButtons.emplace_back(b);
    sceneObjects.clear();
    for (SceneObject* tile : world.FindObjectsByType<SceneObject>())
        sceneObjects.emplace_back(tile);
}

// SearchObjects is private, yet it can be registered here because a member function may take its
// address; scene data then reaches it by name.
void LearnManager::Describe(engine::TypeBuilder<LearnManager>& t) {
    using M = LearnManager;
    t.Field("unselectedButtons", &M::unselectedButtons)
        .Field("sceneObjects", &M::sceneObjects)
        .Field("selectedObject", &M::selectedObject)
        .Field("sceneObjectsScaleAnimations", &M::sceneObjectsScaleAnimations)
        .Field("colorSelected", &M::colorSelected)
        .Field("colorUnSelected", &M::colorUnSelected)
        .Field("selectedButtonColor", &M::selectedButtonColor)
        .Field("unSelectedButtonColor", &M::unSelectedButtonColor)
        .Field("selectedButton", &M::selectedButton)
        .Field("objectScroll", &M::objectScroll)
        .Field("lastPosition", &M::lastPosition)
        .Field("centeredMenu", &M::centeredMenu)
        .Field("sizeScreen", &M::sizeScreen)
        .Field("smallSize", &M::smallSize)
        .Field("normalSize", &M::normalSize)
        .Field("bigSize", &M::bigSize)
        .Field("sizeData", &M::sizeData)
        .Field("gridLayout", &M::gridLayout)
        .Field("gridLayoutEventTriggers", &M::gridLayoutEventTriggers)
        .Field("horizontalLayoutToOriginEvent", &M::horizontalLayoutToOriginEvent)
        .Field("size", &M::size)
        .Field("nameEvent", &M::nameEvent)
        .Operation("SelectedOption", &M::SelectedOption)
        .Operation("SelectedOptionIndex", &M::SelectedOptionIndex)
        .Operation("SelectedObject", &M::SelectedObject)
        .Operation("DisplayObjects", &M::DisplayObjects)
        .Operation("UpdateObjectsNumbers", &M::UpdateObjectsNumbers)
        .Operation("InitializeScreenSize", &M::InitializeScreenSize)
        .Operation("CallHorizontalLayoutToOrigin", &M::CallHorizontalLayoutToOrigin)
        .Operation("SearchObjects", &M::SearchObjects);
}

}  // namespace Tumbalo::NewClass::Learn
