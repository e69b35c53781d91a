#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "game/localization/TranslateMe.h"

namespace Tumbalo::NewClass {

// The registry of the components on long-lived objects. When created it sets the run's
// language from the device (Spanish or English; any other language leaves it as it is) and
// tells its components. Scene data reaches it directly: it has no static instance.
class LanguageControllerPersistent : public engine::SceneComponent {
public:
    // Scratch storage of the fill operation.
    std::vector<engine::Ref<TranslateMe>> translateMeArray;
    // Authored; fixed for the run.
    std::vector<engine::Ref<TranslateMe>> persistentElements;

    void ChangeLanguage();

    static void Describe(engine::TypeBuilder<LanguageControllerPersistent>& t);

protected:
    void Awake() override;

private:
    void SetLanguageFromDevice();
    // Rebuilds the list from every loaded persistent component, active or not.
    void GetTranslateMe();

    int applying = 0;
};

}  // namespace Tumbalo::NewClass
