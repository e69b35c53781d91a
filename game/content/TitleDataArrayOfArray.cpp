/*
 * Registers the list of TitleDataArray references with the type builder under the name "titles".
 */
#include "game/content/TitleDataArrayOfArray.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tumbalo::NewClass {

void TitleDataArrayOfArray::Describe(engine::TypeBuilder<TitleDataArrayOfArray>& t) {
    t.Field("titles", &TitleDataArrayOfArray::titles);
}

}  // namespace Tumbalo::NewClass
