/*
 * Registers the nested title lists as "titlesArrayX2", where TitleDataArrayOfArray uses the name
 * "titles".
 */
#include "game/content/TitleDataArrayX2.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tumbalo::NewClass {

void TitleDataArrayX2::Describe(engine::TypeBuilder<TitleDataArrayX2>& t) {
    t.Field("titlesArrayX2", &TitleDataArrayX2::titlesArrayX2);
}

}  // namespace Tumbalo::NewClass
