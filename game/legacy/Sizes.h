#pragma once

#include "game/legacy/ButtonMenu.h"

namespace Tumbalo::OldClass {

// The menu button of the sizes questions.
class Sizes : public ButtonMenu {
public:
    void Action() override;

    static void Describe(engine::TypeBuilder<Sizes>& t);
};

}  // namespace Tumbalo::OldClass
