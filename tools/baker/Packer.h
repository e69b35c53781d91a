#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Diagnostics.h"
#include "Plan.h"
#include "Sources.h"

namespace tumbalo::baker {

// The font the game's text falls back to: shipped whether or not a scene names a font.
inline constexpr const char* kDefaultFont = "fonts/Andika-Regular.ttf";

// The baked files the game can read: what the JSON files of the assets folder (scenes,
// templates, settings; not the catalog) name, and what the JSON files they reach name in turn,
// plus the default font. A string of a JSON file that is the path of a file counts as naming it.
std::set<std::string> ReachedFiles(const Sources& src, const std::set<std::string>& baked);

struct PackReport {
    int files = 0;
    std::uint64_t dataBytes = 0;  // the files' own bytes
    std::uint64_t packBytes = 0;  // the pack on disk
    bool written = false;         // false: the pack on disk was already this one
};

// Writes the reached baked files of `jobs` from src.outDir into src.packFile, unless the pack
// there was made from the same files (their stamps), which leaves it untouched.
PackReport WritePackFile(const Sources& src, const std::vector<Job>& jobs, Diagnostics& diag);

}  // namespace tumbalo::baker
