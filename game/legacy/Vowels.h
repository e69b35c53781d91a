#pragma once

#include "game/legacy/ButtonMenu.h"

namespace Tumbalo::OldClass {

// The menu button of the vowels questions.
class Vowels : public ButtonMenu {
public:
    void Action() override;

    static void Describe(engine::TypeBuilder<Vowels>& t);
};

}  // namespace Tumbalo::OldClass
