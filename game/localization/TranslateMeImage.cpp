/*
 * Swaps an image's sprite for the one stored at the language index.
 */
#include "game/localization/TranslateMeImage.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"

namespace Tumbalo::NewClass {

void TranslateMeImage::ChangeLanguage(int languageIndex) {
    // Checked before the image, so a component with no sprites is not reported for a missing
    // image.
    if (!HasEntry(spriteArray.size(), languageIndex, "spriteArray")) return;
    engine::Image* image = imageInterface.Get();
    if (!image) {
        Warn("imageInterface is not assigned");
        return;
    }
    // The cast and the index are in range because HasEntry returned true.
    image->SetSprite(spriteArray[static_cast<std::size_t>(languageIndex)]);
}

void TranslateMeImage::Describe(engine::TypeBuilder<TranslateMeImage>& t) {
    t.Base<TranslateMe>()
        .Field("imageInterface", &TranslateMeImage::imageInterface)
        .Field("spriteArray", &TranslateMeImage::spriteArray);
}

}  // namespace Tumbalo::NewClass
