/*
 * Holds the two steps both registries share, filling a list and telling its entries the language.
 * The caller owns the lists and the depth counter, so nesting is counted per registry and survives
 * from one call into the next.
 */
#include "game/localization/ApplyLanguage.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Game.h"
#include "game/localization/TranslateMe.h"

namespace Tumbalo::NewClass {
namespace {

constexpr int kMaxNestedApplies = 8;

// Counts an apply for as long as it is on the stack; the destructor takes it off again on each way
// out, an exception included.
struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
};

}  // namespace

void ApplyLanguage(std::vector<engine::Ref<TranslateMe>>& list, int& depth,
                   const engine::SceneComponent& registry) {
    // Depths 0 to 7 run; a call arriving with depth 8 is stopped before it is counted.
    if (depth >= kMaxNestedApplies) {
        engine::Log::Warning(
            engine::Str("language registry on '", registry.GetSceneObject().Path(),
                        "': applied again from ", depth,
                        " applies deep inside its own apply; stopped (is a language change bound "
                        "back to the registry?)"));
        return;
    }
    DepthGuard guard(depth);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A copy: the entry's change may append to the list and move its storage.
        TranslateMe* entry = list[i].Get();
        if (!entry) continue;
        entry->ChangeLanguage(static_cast<int>(Game::LanguageIndex()));
    }
}

void CollectTranslateMe(const std::vector<TranslateMe*>& found, bool persistent,
                        std::vector<engine::Ref<TranslateMe>>& scratch,
                        std::vector<engine::Ref<TranslateMe>>& list) {
    // `scratch` and `list` must be different vectors, as `list` is emptied before `scratch` is
    // read.
    scratch.assign(found.begin(), found.end());
    list.clear();
    for (const engine::Ref<TranslateMe>& element : scratch)
        if (element && element->isPersistent == persistent) list.push_back(element);
}

}  // namespace Tumbalo::NewClass
