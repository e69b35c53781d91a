#pragma once

#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/localization/TranslateMe.h"

namespace Tumbalo::NewClass {

// A placement per language: the object takes the world position (and, on a rectangle, the
// anchors and size) of one reference object per language.
class TranslateMeTransform : public TranslateMe {
public:
    std::vector<engine::Ref<engine::Transform>> referenceTransformArray;
    // This object's own rectangle, taken when created; empty on an object without one.
    engine::Ref<engine::RectTransform> rectTransform;

    void ChangeLanguage(int languageIndex) override;

    static void Describe(engine::TypeBuilder<TranslateMeTransform>& t);

protected:
    void Awake() override;
};

}  // namespace Tumbalo::NewClass
