// The browser's crash report: the page itself keeps every trace line and the scene shown, and
// reports them when the program aborts (web/tumbalo.js), so the program has nothing to prepare.
#include "app/CrashReport.h"

namespace app {

bool CrashReport::Install(const std::string&, std::string&) {
    return true;
}
void CrashReport::Finish() {}
void CrashReport::Watch(engine::World&) {}
void CrashReport::NoteScene(std::string_view) {}
void CrashReport::NoteTraceLine(std::string_view) {}

}  // namespace app
