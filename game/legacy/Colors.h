#pragma once

#include "game/legacy/ButtonMenu.h"

namespace Tumbalo::OldClass {

// The menu button of the colours questions.
class Colors : public ButtonMenu {
public:
    void Action() override;

    static void Describe(engine::TypeBuilder<Colors>& t);
};

}  // namespace Tumbalo::OldClass
