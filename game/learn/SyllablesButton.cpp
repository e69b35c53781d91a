/*
 * Shows one syllable and plays its clip on request. SetupButton writes the text and stores the
 * clip, which PlaySound later hands to the audio source. Missing references are reported through
 * `faults` and only the step that needs them is skipped.
 */
#include "game/learn/SyllablesButton.h"

#include <utility>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace Tumbalo::NewClass::Learn::Alphabet {

void SyllablesButton::Awake() {
    rectTransform = GetSceneObject().GetRectTransform();
}

// A missing label does not stop the setup: the clip is still stored, so the button can speak
// without showing its text.
void SyllablesButton::SetupButton(std::string text, engine::Ref<engine::AudioClip> audio) {
    if (engine::Text* label = syllableText.Get())
        label->SetText(std::move(text));
    else
        faults.Report(*this, "syllableText is not assigned; the syllable is not written");
    syllableAudioClip = audio;
}

void SyllablesButton::PlaySound() {
    engine::AudioSource* voice = audioVoice.Get();
    if (!voice) return faults.Report(*this, "audioVoice is not assigned; the syllable is not said");
    // The clip is set at every press, so it does not matter what the source held before.
    voice->SetClip(syllableAudioClip);
    voice->Play();
}

void SyllablesButton::SetSize(engine::Vector2 size) {
    // The alphabet sizes every syllable button, also those still waiting in a hidden row to be
    // created: those take their own rectangle now.
    if (!rectTransform) rectTransform = GetSceneObject().GetRectTransform();
    // Reached with an empty reference only if the object gave no rectangle just above.
    if (engine::RectTransform* rect = rectTransform.Get())
        rect->SetSizeDelta(size);
    else
        faults.Report(*this, "has no rectangle to size");
}

void SyllablesButton::Describe(engine::TypeBuilder<SyllablesButton>& t) {
    using S = SyllablesButton;
    t.Field("syllableText", &S::syllableText)
        .Field("audioVoice", &S::audioVoice)
        .Field("syllableAudioClip", &S::syllableAudioClip)
        .Field("rectTransform", &S::rectTransform)
        .Operation("SetupButton", &S::SetupButton)
        .Operation("PlaySound", &S::PlaySound)
        .Operation("SetSize", &S::SetSize);
}

}  // namespace Tumbalo::NewClass::Learn::Alphabet
