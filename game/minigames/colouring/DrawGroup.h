#pragma once

#include <vector>

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "game/core/DataFaults.h"
#include "game/minigames/colouring/GroupCollection.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::NewClass::ColorMiniGame {

class DrawElement;

// One drawing, made of colour groups. Every painted region runs its completeness check; when
// nothing is left to paint it raises its completion events and, once per activation, asks the
// loader for the next drawing.
class DrawGroup : public engine::SceneComponent {
public:
    std::vector<engine::Ref<DrawElement>> drawObjectsList;
    std::vector<GroupCollection> groupCollections;
    bool allIsPainted = false;
    engine::ConfigurableEvent<> checkEvent;
    engine::ConfigurableEvent<> eventDrawComplete;
    engine::ConfigurableEvent<> eventLoadNextDraw;
    engine::ConfigurableEvent<> eventLastDrawComplete;
    bool isLastDraw = false;
    bool incresed = false;

    bool IsLastDraw() const { return isLastDraw; }
    void SetIsLastDraw(bool value) { isLastDraw = value; }

    void CallCheckAllIsPainted();
    // Every region blank and paintable again.
    void ResetDrawObjects();
    // The regions its groups list, whether the drawing has been created yet or not.
    int RegionCount() const;

    static void Describe(engine::TypeBuilder<DrawGroup>& t);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    game::DataFaults faults;
};

}  // namespace Tumbalo::NewClass::ColorMiniGame
