#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace app {

// One timed pointer action of a replayed play session, in screen coordinates (bottom left
// origin) and seconds of game time.
struct ScriptedAction {
    double at = 0;
    engine::PointerEvent event;
};

// Reads a --input file: { "actions": [ { "at": 1.0, "tap": [x, y] }, ... ] } (or the list
// alone), positions in pixels of the screen counted from its top left corner. A tap is a press
// and, a tenth of a second later, a release. Actions come back sorted by time; on a problem,
// nothing and `error` says what and where.
std::optional<std::vector<ScriptedAction>> ReadInputScript(const std::filesystem::path& file,
                                                           int screenHeight, std::string& error);

// Feeds the actions that are due to the world's input, in order.
class InputReplay {
public:
    explicit InputReplay(std::vector<ScriptedAction> actions) : actions(std::move(actions)) {}
    void Feed(engine::Input& input, double now);
    // Game seconds until the next action, or a very large number.
    double SecondsToNext(double now) const;

private:
    std::vector<ScriptedAction> actions;
    std::size_t next = 0;
};

}  // namespace app
