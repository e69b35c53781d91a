#pragma once

#include "game/legacy/ButtonMenu.h"

namespace Tumbalo::OldClass {

// The menu button of the numbers questions.
class Numbers : public ButtonMenu {
public:
    void Action() override;

    static void Describe(engine::TypeBuilder<Numbers>& t);
};

}  // namespace Tumbalo::OldClass
