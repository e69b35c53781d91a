#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "game/localization/TranslateMe.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Tumbalo::NewClass {

// A voice clip per language. A language change only selects the clip; the source receives it
// when scene data asks (SelectClip, PlaySelectedClip).
class TranslateMeSound : public TranslateMe {
public:
    engine::Ref<engine::AudioSource> audioVoice;
    // The clip of the language last told (its authored value until then).
    engine::Ref<engine::AudioClip> audioClip;
    std::vector<engine::Ref<engine::AudioClip>> audioArray;

    void ChangeLanguage(int languageIndex) override;
    // Puts the selected clip into the source without playing it.
    void SelectClip();
    // Logs the clip's name, then plays it on the source, replacing what it was playing.
    void PlaySelectedClip();

    static void Describe(engine::TypeBuilder<TranslateMeSound>& t);

private:
    engine::AudioSource* Source() const;
};

}  // namespace Tumbalo::NewClass
