#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
class Animator;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::OldClass {

// Keeps the planets' animator told where the quiz is: on the menu or in a question.
class MovePlanets : public engine::SceneComponent {
public:
    engine::Ref<engine::Animator> planetas;

    static void Describe(engine::TypeBuilder<MovePlanets>& t);

protected:
    void Update() override;
};

}  // namespace Tumbalo::OldClass
