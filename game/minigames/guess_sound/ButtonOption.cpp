/*
 * Answers calls on one button by raising its configurable events or by changing its picture. The
 * game writes isCorrect and the name clips beforehand, and they are read only when an event is
 * called, so a refilled button responds with its new values. Colour goes through image and layout
 * through buttonObject, two separate references, so one can be missing while the other still
 * works.
 */
#include "game/minigames/guess_sound/ButtonOption.h"

#include "engine/assets/AudioClip.h"
#include "engine/base/Color.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/content/Vector3Data.h"
#include "game/core/Game.h"

namespace Quirlo::NewClass::GuessSoundMiniGame {
namespace {}  // namespace

void ButtonOption::Awake() {
    waitForSeconds = engine::WaitForSeconds(kFlash);
}

// Raises exactly one of the two events per call. isCorrect starts out false, so a button that
// nothing has marked counts as wrong.
void ButtonOption::CallAnswerEvents() {
    if (isCorrect)
        correctAnswerEvent.Invoke();
    else
        incorrectAnswerEvent.Invoke();
}

void ButtonOption::CallObjectNameAudioEvent() {
    const int language = static_cast<int>(Tumbalo::NewClass::Game::LanguageIndex());
    // Compared as int before the cast below, because a negative language would turn into a huge
    // index. With two clips, only 0 and 1 pass.
    if (language < 0 || language >= static_cast<int>(nameObjectAudioClip.size())) {
        faults.Report(
            *this, "nameObjectAudioClip",
            engine::Str("has ", nameObjectAudioClip.size(), " clips, needs one for language ",
                        language, "; no name is said"));
        return;
    }
    objectNameAudioEvent.Invoke(nameObjectAudioClip[static_cast<std::size_t>(language)]);
}

void ButtonOption::CallSizeEvent(engine::Ref<Tumbalo::NewClass::Vector3Data> sizeData) {
    sizeEvent.Invoke(sizeData);
}

// Returns before the flash is over; the change back to black happens later, inside the task.
void ButtonOption::ResetColor() {
    StartTask(ResetColorC());
}

// SetPictureColor looks the image up afresh on each side of the wait, so a picture that is missing
// by then is skipped.
engine::FrameTask ButtonOption::ResetColorC() {
    SetPictureColor(true);
    co_await waitForSeconds;
    SetPictureColor(false);
}

void ButtonOption::SetPictureColor(bool white) {
    // Fixed colours: the game's blackColor is not consulted.
    if (engine::Image* picture = image.Get())
        picture->SetColor(white ? engine::Color::White() : engine::Color::Black());
}

// Returns nothing despite its name: it writes to buttonObject. Both rectangles are checked before
// the first write, so a fault never leaves a half-applied layout.
void ButtonOption::GetShapeRefTransform(
    int index, const std::vector<engine::Ref<engine::RectTransform>>& refTransforms) {
    engine::RectTransform* laidOut = buttonObject.Get();
    // An index out of range becomes a null reference and so takes the same fault path as an empty
    // entry. With 5 references, index 5 is already out.
    const bool inRange = index >= 0 && index < static_cast<int>(refTransforms.size());
    const engine::RectTransform* reference =
        inRange ? refTransforms[static_cast<std::size_t>(index)].Get() : nullptr;
    if (!laidOut || !reference) {
        faults.Report(*this, laidOut ? "refTransforms" : "buttonObject",
                      laidOut ? engine::Str("a layout needs reference ", index, " of ",
                                            refTransforms.size(), "; the picture keeps its layout")
                              : std::string("no picture rectangle to lay out"));
        return;
    }
    laidOut->SetLocalPosition(reference->LocalPosition());
    laidOut->SetLocalScale(reference->LocalScale());
    // The size is applied one axis at a time, 0 for x and 1 for y.
    const engine::Vector2 size = reference->Size();
    laidOut->SetSizeWithCurrentAnchors(0, size.x);
    laidOut->SetSizeWithCurrentAnchors(1, size.y);
}

// GetShapeRefTransform and waitForSeconds are not described, so they have no name here for scene
// data to use.
void ButtonOption::Describe(engine::TypeBuilder<ButtonOption>& t) {
    using B = ButtonOption;
    t.Field("isCorrect", &B::isCorrect)
        .Field("correctAnswerEvent", &B::correctAnswerEvent)
        .Field("incorrectAnswerEvent", &B::incorrectAnswerEvent)
        .Field("nameObjectAudioClip", &B::nameObjectAudioClip)
        .Field("objectNameAudioEvent", &B::objectNameAudioEvent)
        .Field("image", &B::image)
        .Field("buttonObject", &B::buttonObject)
        .Field("sizeEvent", &B::sizeEvent)
        .Property("IsCorrect", &B::IsCorrect, &B::SetIsCorrect)
        .Property("Image", &B::Image, &B::SetImage)
        .Operation("CallAnswerEvents", &B::CallAnswerEvents)
        .Operation("CallObjectNameAudioEvent", &B::CallObjectNameAudioEvent)
        .Operation("CallSizeEvent", &B::CallSizeEvent)
        .Operation("ResetColor", &B::ResetColor);
}

}  // namespace Quirlo::NewClass::GuessSoundMiniGame
