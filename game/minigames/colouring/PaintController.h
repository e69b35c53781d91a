#pragma once

#include <vector>

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "engine/scene/SceneObject.h"
#include "game/core/DataFaults.h"

namespace engine {
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace engine

class ColorData;

namespace Tumbalo::NewClass::ColorMiniGame {

// Holds the colour picked last and paints the region a tap lands on when it is that region's
// own colour: the region shows its colour, the colour's name is said on the region's audio
// source and an ink splash in that colour bursts where the finger touched. A tap with a colour
// picked on a region still waiting for another colour raises `wrongColorEvent`, for the scene's
// gentle "not that one"; every other tap that paints nothing stays silent.
class PaintController : public engine::SceneComponent {
public:
    engine::Ref<engine::SceneObject> inkParticle;
    std::vector<engine::Ref<ColorData>> colorData;
    engine::Ref<engine::AudioSource> audioSource;
    int indexParticle = 0;
    engine::ConfigurableEvent<> wrongColorEvent;

    void GetColorData(std::vector<engine::Ref<ColorData>> picked);
    void SetAndPlayAudio();
    void CallObjectTapEvent(engine::Ref<engine::SceneObject> drawObject);

    static void Describe(engine::TypeBuilder<PaintController>& t);

private:
    void Splash(class DrawElement& region);
    // The picked colour in the current language, or nothing (one warning) when it has none.
    const ColorData* CurrentColour(const char* operation) const;
    bool warnedNoCamera = false;

private:
    game::DataFaults faults;
};

}  // namespace Tumbalo::NewClass::ColorMiniGame
