#pragma once

#include <string>
#include <utility>

#include "engine/assets/AudioClip.h"
#include "engine/base/Color.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Ref.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// One colour in one language: its value, its name and the voice clip that says the name.
// The Spanish record's text also identifies the colour in the colouring game.
class ColorData : public engine::DataAsset {
public:
    const engine::Color& Color() const { return color; }
    void SetColor(engine::Color value) { color = std::move(value); }
    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    const engine::Ref<engine::AudioClip>& Audio() const { return audio; }
    void SetAudio(engine::Ref<engine::AudioClip> value) { audio = std::move(value); }

    static void Describe(engine::TypeBuilder<ColorData>& t);

private:
    engine::Color color;
    std::string text;
    engine::Ref<engine::AudioClip> audio;
};
