/*
 * Moves an object to the placement of a per-language reference object. Awake stores the object's
 * own rectangle, and ChangeLanguage copies the position first, then the anchors and size if both
 * sides have a rectangle.
 */
#include "game/localization/TranslateMeTransform.h"

#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Tumbalo::NewClass {

void TranslateMeTransform::Awake() {
    rectTransform = GetSceneObject().GetRectTransform();
}

// A missing entry or empty reference leaves the placement untouched.
void TranslateMeTransform::ChangeLanguage(int languageIndex) {
    if (!HasEntry(referenceTransformArray.size(), languageIndex, "referenceTransformArray")) return;
    engine::Transform* reference =
        referenceTransformArray[static_cast<std::size_t>(languageIndex)].Get();
    if (!reference) {
        Warn(engine::Str("referenceTransformArray[", languageIndex, "] is empty"));
        return;
    }
    GetTransform().SetPosition(reference->Position());
    engine::RectTransform* rect = rectTransform.Get();
    // An object without a rectangle is finished once its position is set, so this is not reported;
    // a reference lacking one is, because the copy is then only partial.
    if (!rect) return;
    const engine::RectTransform* referenceRect = reference->GetSceneObject().GetRectTransform();
    if (!referenceRect) {
        Warn(engine::Str("referenceTransformArray[", languageIndex,
                         "] has no rectangle to copy; only its position was taken"));
        return;
    }
    rect->SetAnchorMax(referenceRect->AnchorMax());
    rect->SetAnchorMin(referenceRect->AnchorMin());
    rect->SetSizeDelta(referenceRect->SizeDelta());
}

void TranslateMeTransform::Describe(engine::TypeBuilder<TranslateMeTransform>& t) {
    t.Base<TranslateMe>()
        .Field("referenceTransformArray", &TranslateMeTransform::referenceTransformArray)
        .Field("rectTransform", &TranslateMeTransform::rectTransform);
}

}  // namespace Tumbalo::NewClass
