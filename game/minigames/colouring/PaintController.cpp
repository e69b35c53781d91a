/*
 * Turns a tap into paint, voice and splash, using the colour list stored by the last GetColorData
 * call. The list is read in two ways: entry 0 is compared with the region's colorID, and the entry
 * at the current language index supplies the audio. CallObjectTapEvent runs the checks, paints,
 * speaks and then calls Splash; a missing voice or ink container is reported and does not undo the
 * painting.
 */
#include "game/minigames/colouring/PaintController.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Text.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "game/content/ColorData.h"
#include "game/core/Game.h"
#include "game/events/PointerCamera.h"
#include "game/minigames/colouring/DrawElement.h"
#include "game/minigames/colouring/DrawGroup.h"

namespace Tumbalo::NewClass::ColorMiniGame {

namespace pointer = Quirlo::NewClass::Utils::Events;

// Stores a list instead of returning one. An empty list clears the pick, after which taps and
// SetAndPlayAudio do nothing.
void PaintController::GetColorData(std::vector<engine::Ref<ColorData>> picked) {
    colorData = std::move(picked);
}

const ColorData* PaintController::CurrentColour(const char* operation) const {
    const int language = static_cast<int>(Game::LanguageIndex());
    // The size is tested before indexing: with language index 1 and a list of one entry the result
    // is null, and the caller plays no voice.
    const ColorData* colour = language < static_cast<int>(colorData.size())
                                  ? colorData[static_cast<std::size_t>(language)].Get()
                                  : nullptr;
    if (!colour)
        faults.Report(*this, engine::Str(operation, " needs the picked colour's entry ", language,
                                         " and it has ", colorData.size(), "; no voice"));
    return colour;
}

void PaintController::SetAndPlayAudio() {
    if (colorData.empty()) return;
    const ColorData* colour = CurrentColour("SetAndPlayAudio");
    engine::AudioSource* source = audioSource.Get();
    if (!colour || !source) return;
    source->SetClip(colour->Audio());
    source->Play();
}

void PaintController::CallObjectTapEvent(engine::Ref<engine::SceneObject> drawObject) {
    if (colorData.empty() || !drawObject) return;
    // Matching needs entry 0 whatever language is spoken, because colorID holds the Spanish name.
    if (!colorData[0]) {
        faults.Report(*this, engine::Str("the picked colour needs its Spanish entry (0) to match "
                                         "regions and has none of its ",
                                         colorData.size(), "; the tap paints nothing"));
        return;
    }
    DrawElement* region = drawObject->GetComponent<DrawElement>();
    // Comes before the colour comparison, so a region that can no longer be painted does not raise
    // wrongColorEvent.
    if (!region || !region->CanCallEvent()) return;
    if (colorData[0]->Text() != region->ColorID()) {
        wrongColorEvent.Invoke();
        return;
    }
    // Painting comes before the voice lookup, so a colour without an entry for the current
    // language still fills its region.
    region->CallSetColorEvent();
    if (const ColorData* colour = CurrentColour("CallObjectTapEvent")) {
        if (auto* voice = drawObject->GetComponent<engine::AudioSource>()) {
            voice->SetClip(colour->Audio());
            voice->Play();
        } else {
            faults.Report(*this,
                          engine::Str("every region must carry an audio source and '",
                                      drawObject->Path(), "' has none; its colour is not said"));
        }
    }
    Splash(*region);
}

// The last child of the ink container is never used: the turn wraps at count - 1.
void PaintController::Splash(DrawElement& region) {
    engine::SceneObject* ink = inkParticle.Get();
    if (!ink) {
        faults.Report(*this, engine::Str("no inkParticle container; no splash"));
        return;
    }
    indexParticle += 1;
    // With four children and a starting index of 0, the turn runs 1, 2, 0, 1. With one child or
    // none the index is held at 0, and the ChildCount test further down tells those two cases
    // apart.
    if (indexParticle >= ink->ChildCount() - 1) indexParticle = 0;
    // Without a camera or a hit the container keeps its previous position, and the splash still
    // goes on.
    if (const engine::Camera* camera = pointer::PointerCamera(*this, warnedNoCamera))
        if (const auto hit =
                engine::Physics::Raycast(GetWorld(), pointer::PointerRay(*this, *camera)))
            ink->GetTransform().SetPosition(hit->point);
    if (indexParticle < ink->ChildCount()) {
        engine::SceneObject& child = ink->Child(indexParticle);
        if (auto* particles = child.GetComponent<engine::ParticleSystem>())
            particles->SetStartColor(region.LastColor());
        child.SetActive(true);
    } else {
        faults.Report(*this, engine::Str("the inkParticle container has no children; no splash"));
    }
    // Puts the container under the painted region's drawing; a region with no drawing leaves the
    // parent as it was.
    if (DrawGroup* drawing = region.drawGroup.Get())
        ink->SetParent(&drawing->GetSceneObject(), true);
}

void PaintController::Describe(engine::TypeBuilder<PaintController>& t) {
    using P = PaintController;
    t.Field("inkParticle", &P::inkParticle)
        .Field("colorData", &P::colorData)
        .Field("audioSource", &P::audioSource)
        .Field("indexParticle", &P::indexParticle)
        .Field("wrongColorEvent", &P::wrongColorEvent)
        .Operation("GetColorData", &P::GetColorData)
        .Operation("SetAndPlayAudio", &P::SetAndPlayAudio)
        .Operation("CallObjectTapEvent", &P::CallObjectTapEvent);
}

}  // namespace Tumbalo::NewClass::ColorMiniGame
