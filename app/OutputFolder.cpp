/*
 * Creates an output folder and tests it by writing and removing a small file named after the
 * process id.
 */
#include "app/OutputFolder.h"

#include <fstream>
#include <system_error>

#include <unistd.h>

namespace app {

std::string PrepareOutputFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return error.message();
    if (!std::filesystem::is_directory(folder, error)) return "not a folder";
    const auto probe = folder / (".tumbalo-write-test-" + std::to_string(::getpid()));
    bool written = false;
    {
        std::ofstream out(probe, std::ios::binary);
        // Flushed here because a buffered write could still fail after the stream has reported
        // success.
        written = out && (out << '\n') && out.flush();
    }
    std::filesystem::remove(probe, error);
    return written ? std::string() : "no file can be written there";
}

}  // namespace app
