#pragma once

#include <cstddef>
#include <string_view>

#include "engine/scene/SceneComponent.h"
#include "game/core/DataFaults.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::NewClass {

// Something on a screen that differs between Spanish and English. It keeps one value per
// language (index 0 Spanish, 1 English) and shows the one it is told; it never reads the
// current language itself. The registries tell it.
class TranslateMe : public engine::SceneComponent {
public:
    // True on objects that survive scene changes: the persistent registry collects these, the
    // scene's registry the others.
    bool isPersistent = false;

    virtual void ChangeLanguage(int languageIndex) = 0;

    static void Describe(engine::TypeBuilder<TranslateMe>& t);

protected:
    // Whether a per-language list of `size` entries can be read at `languageIndex`. An empty
    // list is simply nothing to show; a list without an entry for that language is bad data
    // and is reported, naming `field`.
    bool HasEntry(std::size_t size, int languageIndex, std::string_view field) const;
    // Reports bad data of this component, naming its scene file, type and object, once per
    // distinct problem: a language change that keeps meeting it does not repeat it.
    void Warn(std::string_view problem) const;

private:
    game::DataFaults faults;
};

}  // namespace Tumbalo::NewClass
