#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/DrawList.h"

namespace engine {

// Rich text as the content writes it, turned into styled runs:
//   <#RRGGBB> <#RRGGBBAA> <#RGB> <color=#...> <color=name> <color="...">   </color>
//   <size=N> <size= N> <size=Npx> <size=N%> <size=Nem> <size=+N> <size=-N>  </size>
//   <b> <i> <u> <s> and their closing tags are accepted and not shown (runs carry no weight).
// Tags nest; a tag left open styles the rest of the text; a closing tag with nothing open is
// dropped. Anything else that starts with '<' (a stray "<", an unknown tag) is shown as written.
// A tag's alpha is multiplied by the base colour's, so fading a label fades its coloured words.
// Line breaks stay inside the runs. Adjacent text of the same style makes one run.
std::vector<TextRun> ParseRichText(std::string_view text, Color color, float size);

// The text a reader sees: the recognised tags removed, everything else kept.
std::string StripRichText(std::string_view text);

// "#c80c5c", "#FFEF00AA", "#fff", "red": a colour as the tags write it.
std::optional<Color> ParseTagColor(std::string_view value);

}  // namespace engine
