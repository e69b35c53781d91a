#pragma once

#include "Catalog.h"
#include "Diagnostics.h"
#include "Sources.h"

namespace tumbalo::baker {

// Checks that the catalog gives every screen what it reads: each word, syllable, title and count
// word has its picture and voice in both languages, every count and parallel order the screens
// rely on holds, and every id the catalog refers to exists. Each problem is one line in `diag`.
void CheckCoverage(const Catalog& cat, const Sources& src, Diagnostics& diag);

}  // namespace tumbalo::baker
