#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "game/localization/TranslateMe.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Tumbalo::NewClass {

// A picture per language, swapped on an image.
class TranslateMeImage : public TranslateMe {
public:
    engine::Ref<engine::Image> imageInterface;
    std::vector<engine::Ref<engine::Sprite>> spriteArray;

    void ChangeLanguage(int languageIndex) override;

    static void Describe(engine::TypeBuilder<TranslateMeImage>& t);
};

}  // namespace Tumbalo::NewClass
