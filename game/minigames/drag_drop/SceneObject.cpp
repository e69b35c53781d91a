/*
 * Gives a draggable object its place, its target event and its spoken voice. The start place and
 * target are assigned from outside, by the game or by scene data, before the calls that use them.
 * Both voices run through PlayFor, which picks the clip by the current language; an unset place or
 * audio source, or a clip list too short for the language, is reported and the call does nothing
 * more.
 */
#include "game/minigames/drag_drop/SceneObject.h"

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/core/Game.h"

namespace Tumbalo::NewClass::DragAndDropMiniGames {

void SceneObject::SetInitialPosition() {
    if (engine::Transform* place = initialPosition.Get()) {
        GetTransform().SetPosition(place->Position());
        return;
    }
    faults.Report(*this, "initialPosition is not set (the game deals it), so the object stays");
}

void SceneObject::CallMoveToTargetEvent() {
    // The target travels as the event's argument, so listeners need no reference to this
    // component; without a target the event is not raised.
    if (target) MoveToTargetEvent.Invoke(target);
}

void SceneObject::PlaySoundVoice() {
    PlayFor(audioClips, voiceAudioSource, "audioClips", "voiceAudioSource");
}

void SceneObject::PlaySoundVoiceDrag() {
    // Drag clips are optional, so an empty list ends here without the report that PlayFor would
    // make for it.
    if (audioClipsDrag.empty()) return;
    PlayFor(audioClipsDrag, voiceAudioSourceDrag, "audioClipsDrag", "voiceAudioSourceDrag");
}

void SceneObject::PlayFor(const std::vector<engine::Ref<engine::AudioClip>>& clips,
                          const engine::Ref<engine::AudioSource>& source, const char* clipsField,
                          const char* sourceField) {
    const int language = static_cast<int>(Game::LanguageIndex());
    engine::AudioSource* player = source.Get();
    if (!player) {
        faults.Report(*this, engine::Str(sourceField, " is not assigned, so nothing is said"));
        return;
    }
    // The list is indexed by language, so a single clip serves language 0, while language 1 is
    // caught by 1 >= 1 and reported.
    if (language >= static_cast<int>(clips.size())) {
        faults.Report(*this, engine::Str(clipsField, " needs a clip for language ", language,
                                         " but has ", clips.size(), "; nothing is said"));
        return;
    }
    player->SetClip(clips[static_cast<std::size_t>(language)]);
    player->Play();
}

void SceneObject::Describe(engine::TypeBuilder<SceneObject>& t) {
    using S = SceneObject;
    // SetInitialPosition, the operation, moves the object; the InitialPosition property goes
    // through SetInitialPositionTransform and just stores the place.
    t.Field("image", &S::image)
        .Field("audioClipsDrag", &S::audioClipsDrag)
        .Field("audioClips", &S::audioClips)
        .Field("voiceAudioSource", &S::voiceAudioSource)
        .Field("voiceAudioSourceDrag", &S::voiceAudioSourceDrag)
        .Field("initialPosition", &S::initialPosition)
        .Field("target", &S::target)
        .Field("InitializeEvent", &S::InitializeEvent)
        .Field("ScaleZeroEvent", &S::ScaleZeroEvent)
        .Field("MoveToTargetEvent", &S::MoveToTargetEvent)
        .Property("Image", &S::Image, &S::SetImage)
        .Property("InitialPosition", &S::InitialPosition, &S::SetInitialPositionTransform)
        .Property("Target", &S::Target, &S::SetTarget)
        .Operation("ResetObject", &S::ResetObject)
        .Operation("CallScaleZeroEvent", &S::CallScaleZeroEvent)
        .Operation("SetInitialPosition", &S::SetInitialPosition)
        .Operation("SetTarget", &S::SetTarget)
        .Operation("CallMoveToTargetEvent", &S::CallMoveToTargetEvent)
        .Operation("PlaySoundVoice", &S::PlaySoundVoice)
        .Operation("PlaySoundVoiceDrag", &S::PlaySoundVoiceDrag);
}

}  // namespace Tumbalo::NewClass::DragAndDropMiniGames
