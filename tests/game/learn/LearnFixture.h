#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/TestWorld.h"

namespace test {

// Display tile `i` ("Tile<i>", id "tile<i>"): an answer tile with its picture, a word label
// "Word<i>", a voice source and a ScaleAnimation that scales the tile itself over 0.2 s.
std::string TileJson(int i);
// `count` references "#<prefix>0", "#<prefix>1", ... as the items of a JSON array.
std::string Refs(std::string_view prefix, int count);
// One content set per language written inline: `es` things in Spanish, `en` in English, whose
// words are "<key>-es-<k>" and "<key>-en-<k>".
std::string InlineContent(std::string_view key, int es, int en);

// The word of each of the first `count` tiles, "(hidden)" for a tile that is not shown.
std::vector<std::string> TileWords(TestWorld& t, int count);
// The data diagnostics of the world that name `component`.
std::vector<std::string> WarningsOf(const TestWorld& t, std::string_view component);
// What the probes said ("<tag>.Say(<text>)" in the journal), in order.
std::vector<std::string> Said();

}  // namespace test
