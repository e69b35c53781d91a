#pragma once

#include <string>
#include <utility>

#include "engine/assets/AudioClip.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Ref.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass {

// A spoken title or label and the voice clip that says it. The text is rich text; a question
// template may hold the two characters backslash and n (a line break to be) and "{}".
class TitleData : public engine::DataAsset {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    const engine::Ref<engine::AudioClip>& Audio() const { return audio; }
    void SetAudio(engine::Ref<engine::AudioClip> value) { audio = std::move(value); }

    static void Describe(engine::TypeBuilder<TitleData>& t);

private:
    std::string text;
    engine::Ref<engine::AudioClip> audio;
};

}  // namespace Tumbalo::NewClass
