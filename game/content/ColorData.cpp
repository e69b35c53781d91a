/*
 * Binds the colour, its name and its clip, each as a field and as a property whose getter and
 * setter reach the same member.
 */
#include "game/content/ColorData.h"

#include "engine/reflect/TypeBuilder.h"

void ColorData::Describe(engine::TypeBuilder<ColorData>& t) {
    t.Field("color", &ColorData::color)
        .Property("Color", &ColorData::Color, &ColorData::SetColor)
        .Field("text", &ColorData::text)
        .Property("Text", &ColorData::Text, &ColorData::SetText)
        .Field("audio", &ColorData::audio)
        .Property("Audio", &ColorData::Audio, &ColorData::SetAudio);
}
