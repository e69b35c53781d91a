/*
 * Chooses which baked files the game can reach and writes them into a single pack. WritePackFile
 * sets aside the files the assets folder replaces, and ReachedFiles follows path strings from JSON
 * file to JSON file among the rest. The paths and stamps of the reached files make one hash, and a
 * pack on disk that already carries it is kept. Otherwise the bytes are read from the output
 * folder, so the jobs must have run before.
 */
#include "Packer.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include <unistd.h>

#include "PlanHelpers.h"
#include "engine/assets/Pack.h"
#include "engine/assets/PackWriter.h"

namespace tumbalo::baker {

namespace fs = std::filesystem;

namespace {

// The string literals of a JSON text (comments and all: scene files may have them), unescaped
// where an asset path could need it.
std::vector<std::string> Strings(const std::string& text) {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '"') continue;
        std::string s;
        // A backslash is dropped and the next character kept as it is, so an escaped slash in
        // "a\/b" gives "a/b", and an escaped quote does not end the string. The loop stops on the
        // closing quote, and the outer loop steps past it.
        for (++i; i < text.size() && text[i] != '"'; ++i) {
            if (text[i] == '\\' && i + 1 < text.size()) ++i;
            s += text[i];
        }
        found.push_back(std::move(s));
    }
    return found;
}

bool IsJson(const std::string& path) {
    return path.size() > 5 && path.compare(path.size() - 5, 5, ".json") == 0;
}

std::uint64_t Fnv(std::uint64_t h, const std::string& text) {
    // Read as unsigned, because a negative char would be widened with its sign and change the
    // hash.
    for (unsigned char c : text)
        h = (h ^ c) * 1099511628211ull;
    return (h ^ 0xFF) * 1099511628211ull;  // a separator, so ("ab","c") differs from ("a","bc")
}

}  // namespace

// Works through a list that starts with the assets folder's JSON files and grows as they name
// others. With no assets folder nothing starts it, and the result is at most the default font.
std::set<std::string> ReachedFiles(const Sources& src, const std::set<std::string>& baked) {
    std::vector<std::string> todo;
    std::error_code ec;
    if (!src.assetsDir.empty() && fs::is_directory(src.assetsDir, ec)) {
        for (auto it = fs::recursive_directory_iterator(src.assetsDir, ec);
             it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (ec) break;
            const std::string rel = fs::relative(it->path(), src.assetsDir).generic_string();
            // The catalog is the baker's own input.
            if (it->is_regular_file() && IsJson(rel) && rel.rfind("content/", 0) != 0)
                todo.push_back(rel);
        }
    }
    std::set<std::string> reached, scanned;
    if (baked.count(kDefaultFont)) reached.insert(kDefaultFont);
    while (!todo.empty()) {
        const std::string path = todo.back();
        todo.pop_back();
        // Each path is read once, so two JSON files that name each other do not keep the loop
        // going.
        if (!scanned.insert(path).second) continue;
        // The assets folder's file wins over a baked one, as in the game.
        fs::path file = src.assetsDir / path;
        if (src.assetsDir.empty() || !fs::is_regular_file(file, ec)) file = src.outDir / path;
        std::string text;
        try {
            text = ReadText(file);
        } catch (const std::exception&) {
            continue;
        }
        for (std::string& s : Strings(text)) {
            const bool isBaked = baked.count(s) != 0;
            if (isBaked) reached.insert(s);
            // A replaced JSON file is followed although it is not in baked: it stays out of the
            // pack, but the files it names may belong in it.
            if (IsJson(s) && (isBaked || src.Overridden(s))) todo.push_back(std::move(s));
        }
    }
    return reached;
}

PackReport WritePackFile(const Sources& src, const std::vector<Job>& jobs, Diagnostics& diag) {
    PackReport report;
    std::map<std::string, const Job*> baked;
    std::set<std::string> names;
    for (const Job& job : jobs) {
        if (src.Overridden(job.path)) continue;  // the game reads the assets folder's file
        // Points into jobs, which must not change while the map is in use.
        baked.emplace(job.path, &job);
        names.insert(job.path);
    }
    const std::set<std::string> reached = ReachedFiles(src, names);

    // What the pack is made from: each file's path and stamp.
    std::uint64_t hash = 1469598103934665603ull;
    // The set is sorted, so the order of the jobs has no effect on the hash. Every reached path
    // comes from names, so at() finds it.
    for (const std::string& path : reached)
        hash = Fnv(Fnv(hash, path), HashText(baked.at(path)->key));
    report.files = int(reached.size());

    std::string why;
    if (auto old = engine::Pack::Open(src.packFile, why);
        old && old->SourceHash() == hash && old->Count() == reached.size()) {
        std::error_code ec;
        report.packBytes = fs::file_size(src.packFile, ec);
        // The sizes are summed from the old pack so that the report is complete; written stays
        // false.
        for (std::size_t i = 0; i < old->Count(); ++i)
            report.dataBytes += old->Find(old->Name(i))->size;
        return report;
    }

    std::vector<engine::PackInput> files;
    for (const std::string& path : reached) {
        std::ifstream in(src.outDir / path, std::ios::binary);
        if (!in) {
            diag.Error(path + ": not baked, so it cannot go into the pack");
            continue;
        }
        files.push_back({path, {std::istreambuf_iterator<char>(in), {}}});
        report.dataBytes += files.back().bytes.size();
    }
    // The loop goes on past a missing file to report them all, and then no pack is written. An
    // error that diag held before the call has the same effect.
    if (!diag.Empty()) return report;

    // Written beside and renamed, so a game reading the old pack keeps it whole.
    if (!src.packFile.parent_path().empty()) fs::create_directories(src.packFile.parent_path());
    // The process id keeps two bakers from writing the same temporary file. It lies in the pack's
    // own folder because a rename cannot cross file systems.
    const fs::path tmp = src.packFile.string() + ".tmp" + std::to_string(getpid());
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        // Flushing here brings out a late write error, such as a full disk, while the old pack is
        // still in place. The block then closes the file before the rename.
        if (!engine::WritePack(std::move(files), hash, out) || !out.flush()) {
            diag.Error(src.packFile.string() + ": cannot write the pack");
            std::error_code ec;
            fs::remove(tmp, ec);
            return report;
        }
    }
    fs::rename(tmp, src.packFile);
    std::error_code ec;
    report.packBytes = fs::file_size(src.packFile, ec);
    report.written = true;
    return report;
}

}  // namespace tumbalo::baker
