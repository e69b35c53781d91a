/*
 * Binds the title's text and clip, each under a field name and a property name that reach the same
 * member.
 */
#include "game/content/TitleData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tumbalo::NewClass {

void TitleData::Describe(engine::TypeBuilder<TitleData>& t) {
    t.Field("text", &TitleData::text)
        .Property("Text", &TitleData::Text, &TitleData::SetText)
        .Field("audio", &TitleData::audio)
        .Property("Audio", &TitleData::Audio, &TitleData::SetAudio);
}

}  // namespace Tumbalo::NewClass
