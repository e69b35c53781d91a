#pragma once

#include <string>
#include <vector>

#include "Catalog.h"
#include "Diagnostics.h"
#include "Packer.h"
#include "Plan.h"
#include "Sources.h"

namespace tumbalo::baker {

struct BakeOptions {
    int jobs = 0;            // 0: one per core
    bool progress = true;    // a progress bar on stderr
    bool checkOnly = false;  // check the catalog, write nothing
};

struct BakeReport {
    int planned = 0, made = 0, upToDate = 0, fromAssets = 0, removed = 0;
    PackReport pack;
    Diagnostics diag;
    bool Ok() const { return diag.Empty(); }
};

// Loads the catalog, checks it and, when it is complete, brings the pack up to date: makes each
// file whose inputs changed (in parallel), leaves the others alone, skips files that assets/
// provides, and removes baked files no longer planned; then packs what the game reads of it.
BakeReport Bake(Sources src, const BakeOptions& options);

// Runs the given jobs into src.outDir with stamps (the lower layer of Bake, for tests too).
void RunJobs(const std::vector<Job>& jobs, const Sources& src, const BakeOptions& options,
             BakeReport& report);

}  // namespace tumbalo::baker
