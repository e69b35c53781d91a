/*
 * Exposes the private title list to the engine's type builder as "titles".
 */
#include "game/content/TitleDataArray.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tumbalo::NewClass {

void TitleDataArray::Describe(engine::TypeBuilder<TitleDataArray>& t) {
    t.Field("titles", &TitleDataArray::titles);
}

}  // namespace Tumbalo::NewClass
