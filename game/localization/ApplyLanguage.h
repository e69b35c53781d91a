#pragma once

#include <vector>

#include "engine/scene/Ref.h"

namespace engine {
class SceneComponent;
}

namespace Tumbalo::NewClass {

class TranslateMe;

// The apply step of both registries: tells each entry of `list`, in list order, the language
// Game::LanguageIndex holds at that moment; empty entries are skipped, an entry listed twice is
// told twice. The length is read again before every entry because an entry's language change
// may register or unregister components: one appended is told in the same pass, and removing
// an entry already told shifts the rest, so the one after it is skipped in this pass.
//
// `depth` is the registry's count of applies in progress: an entry bound back to its own
// registry would otherwise apply without end, so past a few nested levels the apply stops with
// a warning naming `registry`.
void ApplyLanguage(std::vector<engine::Ref<TranslateMe>>& list, int& depth,
                   const engine::SceneComponent& registry);

// The fill step of both registries: `found` is kept in `scratch`, and `list` becomes, in that
// order, the entries of `scratch` whose isPersistent equals `persistent`.
void CollectTranslateMe(const std::vector<TranslateMe*>& found, bool persistent,
                        std::vector<engine::Ref<TranslateMe>>& scratch,
                        std::vector<engine::Ref<TranslateMe>>& list);

}  // namespace Tumbalo::NewClass
