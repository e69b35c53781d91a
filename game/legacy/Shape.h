#pragma once

#include "game/legacy/ButtonMenu.h"

namespace Tumbalo::OldClass {

// The menu button of the shapes questions.
class Shape : public ButtonMenu {
public:
    void Action() override;

    static void Describe(engine::TypeBuilder<Shape>& t);
};

}  // namespace Tumbalo::OldClass
