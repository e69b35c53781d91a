/*
 * Turns a checked catalog into baked files and keeps them current from run to run. Bake loads and
 * checks the catalog, fills in the tool versions that src lacks, builds the plan and hands its
 * jobs to RunJobs. RunJobs compares the hash of a job's key with a stamp kept under the output
 * folder, cleans up what the plan has dropped, then shares the outstanding jobs among threads.
 * Errors and counts gather in one BakeReport, and the pack file comes last, after an error-free
 * run.
 */
#include "Bake.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include <unistd.h>

#include "Coverage.h"

namespace tumbalo::baker {

namespace fs = std::filesystem;

namespace {

constexpr const char* kStampDir = ".stamps";

// A missing file gives an empty string, so an absent stamp needs no separate test. getline drops
// the newline that RunJobs writes after the hash.
std::string ReadSmall(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::string s;
    std::getline(in, s);
    return s;
}

// Writes next to the target and renames, so a crashed bake never leaves half a file.
void WriteFileAtomically(const fs::path& path, const Bytes& bytes) {
    fs::create_directories(path.parent_path());
    // The temporary file sits in the target's own folder because rename cannot cross file systems.
    // The process id keeps two bakes apart; within one run, jobs must have different paths or they
    // would share this name.
    const fs::path tmp = path.string() + ".tmp" + std::to_string(getpid());
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + tmp.string());
    }
    fs::rename(tmp, path);
}

class Progress {
public:
    // A total of 0 turns the display off, which also keeps Step from dividing by zero.
    Progress(int total, bool enabled) : total(total), enabled(enabled && total > 0) {
        tty = isatty(STDERR_FILENO);
    }

    void Step(const std::string& what) {
        if (!enabled) return;
        std::lock_guard lock(mutex);
        ++done;
        const int percent = done * 100 / total;
        // A log gets a line per tenth instead of a redrawn bar. With 200 jobs, the first prints
        // (decile 0 against the initial -1), then nothing until the 20th reaches 10%.
        if (tty) {
            const int width = 30, filled = done * width / total;
            std::fprintf(stderr, "\r  baking [%s%s] %3d%% %d/%d %-40.40s",
                         std::string(filled, '#').c_str(), std::string(width - filled, '.').c_str(),
                         percent, done, total, what.c_str());
            if (done == total) std::fprintf(stderr, "\n");
        } else if (percent / 10 != lastDecile || done == total) {
            lastDecile = percent / 10;
            std::fprintf(stderr, "  baking %3d%% (%d/%d)\n", percent, done, total);
        }
        std::fflush(stderr);
    }

private:
    int total, done = 0, lastDecile = -1;
    bool enabled, tty = false;
    std::mutex mutex;
};

}  // namespace

void RunJobs(const std::vector<Job>& jobs, const Sources& src, const BakeOptions& options,
             BakeReport& report) {
    report.planned = int(jobs.size());
    const fs::path stamps = src.outDir / kStampDir;
    std::vector<const Job*> todo;
    std::vector<std::string> hashes(jobs.size());
    std::set<std::string> planned;
    for (size_t i = 0; i < jobs.size(); ++i) {
        const Job& job = jobs[i];
        // Recorded before the override test, so the cleanup below does not take a file that assets
        // provide for a stale one.
        planned.insert(job.path);
        if (src.Overridden(job.path)) {
            ++report.fromAssets;
            continue;
        }
        hashes[i] = HashText(job.key);
        if (fs::exists(src.outDir / job.path) &&
            ReadSmall(stamps / (job.path + ".stamp")) == hashes[i]) {
            ++report.upToDate;
            continue;
        }
        todo.push_back(&job);
    }

    // Files a previous bake made that nothing plans any more.
    if (fs::is_directory(stamps)) {
        // Collected first, because deleting during a directory iteration gives unspecified
        // results.
        std::vector<fs::path> stale;
        for (const auto& e : fs::recursive_directory_iterator(stamps)) {
            if (!e.is_regular_file() || e.path().extension() != ".stamp") continue;
            std::string rel = fs::relative(e.path(), stamps).string();
            // Cuts the six characters of .stamp: a/b.png.stamp becomes a/b.png.
            rel.resize(rel.size() - 6);
            if (!planned.count(rel)) stale.push_back(rel);
        }
        for (const fs::path& rel : stale) {
            std::error_code ec;
            fs::remove(src.outDir / rel, ec);
            fs::remove(stamps / (rel.string() + ".stamp"), ec);
            ++report.removed;
        }
    }

    Progress progress(int(todo.size()), options.progress);
    std::atomic<size_t> next{0};
    std::mutex errorMutex;
    auto worker = [&] {
        for (size_t k; (k = next++) < todo.size();) {
            const Job& job = *todo[k];
            const size_t i = size_t(&job - jobs.data());
            try {
                const Bytes bytes = job.make();
                // Output before stamp: after a crash in between, the stamp does not match this
                // key, and the next run with the same inputs makes the file again.
                WriteFileAtomically(src.outDir / job.path, bytes);
                const std::string hash = hashes[i] + "\n";
                WriteFileAtomically(stamps / (job.path + ".stamp"),
                                    Bytes(hash.begin(), hash.end()));
            } catch (const std::exception& e) {
                std::lock_guard lock(errorMutex);
                report.diag.Error(job.path + ": " + e.what());
            }
            progress.Step(job.path);
        }
    };
    int threads = options.jobs > 0 ? options.jobs : int(std::thread::hardware_concurrency());
    // At least one thread, even when the core count is unknown and reads 0. The calling thread
    // works too: with 8 allowed and 3 jobs, two more are started.
    threads = std::max(1, std::min(threads, int(todo.size())));
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(worker);
    worker();
    for (std::thread& t : pool)
        t.join();
    // A failed job adds one error, so this counts successes as long as diag was empty on entry,
    // which Bake ensures.
    report.made = int(todo.size()) - int(report.diag.Errors().size());
    // Errors come from several threads; sorted they read the same on every run.
    auto errors = report.diag.Errors();
    std::sort(errors.begin(), errors.end());
    report.diag = Diagnostics{};
    for (auto& e : errors)
        report.diag.Error(std::move(e));
}

BakeReport Bake(Sources src, const BakeOptions& options) {
    BakeReport report;
    const Catalog cat = LoadCatalog(src.catalogDir, report.diag);
    if (report.Ok()) CheckCoverage(cat, src, report.diag);
    if (!report.Ok() || options.checkOnly) return report;

    // Values the caller has set are kept. The gaps are filled before PackPlan is built from src.
    if (src.voiceVersion.empty()) src.voiceVersion = ProgramVersion(src.voice.program);
    if (src.synthVersion.empty()) src.synthVersion = ProgramVersion(src.synth.program);
    if (src.soundfontStamp.empty()) {
        std::error_code ec;
        src.soundfontStamp =
            std::to_string(fs::file_size(src.synth.soundfont, ec)) + "@" +
            std::to_string(fs::last_write_time(src.synth.soundfont, ec).time_since_epoch().count());
    }
    PackPlan plan(cat, src);
    PlanRecords(plan);
    PlanMedia(plan);
    RunJobs(plan.Jobs(), src, options, report);
    if (report.Ok() && !src.packFile.empty())
        report.pack = WritePackFile(src, plan.Jobs(), report.diag);
    return report;
}

}  // namespace tumbalo::baker
