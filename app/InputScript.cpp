/*
 * Reads a list of timed pointer actions and plays it back by game time. ReadInputScript checks the
 * JSON entry by entry, turns it into events sorted by time, and gives up on the first problem.
 * InputReplay walks that sorted list with one index that moves forward: Feed pushes what is due,
 * and SecondsToNext tells how long the loop may wait for the rest.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/base/JsonText.h"

namespace app {

std::optional<std::vector<ScriptedAction>> ReadInputScript(const std::filesystem::path& file,
                                                           int screenHeight, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot read the file";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    nlohmann::json root;
    std::string problem;
    if (!engine::ParseJsonText(text.str(), root, problem)) {
        error = file.string() + ": " + problem;
        return std::nullopt;
    }
    // An object without "actions" is taken as the list itself and then refused, as it is no array.
    const nlohmann::json& list =
        root.is_object() && root.contains("actions") ? root["actions"] : root;
    if (!list.is_array()) {
        error = file.string() + ": expected a list of actions";
        return std::nullopt;
    }
    std::vector<ScriptedAction> actions;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& a = list[i];
        const std::string where = file.string() + ": actions[" + std::to_string(i) + "]";
        if (!a.is_object() || !a.contains("at") || !a["at"].is_number() ||
            a["at"].get<double>() < 0) {
            error = where + ": every action needs \"at\", seconds of game time";
            return std::nullopt;
        }
        const double at = a["at"].get<double>();
        int kinds = 0;
        for (const char* kind : {"tap", "press", "move", "release"}) {
            if (!a.contains(kind)) continue;
            ++kinds;
            const auto& p = a[kind];
            auto onScreen = [](const nlohmann::json& v) {
                return v.is_number() && std::fabs(v.get<double>()) <= 1e6;
            };
            if (!p.is_array() || p.size() != 2 || !onScreen(p[0]) || !onScreen(p[1])) {
                error = where + ": \"" + kind + "\" takes [x, y]";
                return std::nullopt;
            }
            // Flips y to a bottom left origin: on a screen 1080 high, 100 from the top becomes
            // 980.
            const engine::Vector2 position{p[0].get<float>(),
                                           static_cast<float>(screenHeight) - p[1].get<float>()};
            const std::string k = kind;
            if (k == "tap") {
                actions.push_back({at, {engine::PointerAction::Press, position}});
                actions.push_back({at + 0.1, {engine::PointerAction::Release, position}});
            } else {
                const auto action = k == "press"  ? engine::PointerAction::Press
                                    : k == "move" ? engine::PointerAction::Move
                                                  : engine::PointerAction::Release;
                actions.push_back({at, {action, position}});
            }
        }
        // Two kinds in one entry, or none, end here; the events already pushed go with the dropped
        // list.
        if (kinds != 1) {
            error = where + ": give exactly one of \"tap\", \"press\", \"move\", \"release\"";
            return std::nullopt;
        }
    }
    // A tap at 1.0 adds its release at 1.1, ahead of a move at 1.05 that comes later in the file.
    // The sort is stable, so events with equal times keep the file's order.
    std::stable_sort(actions.begin(), actions.end(),
                     [](const ScriptedAction& a, const ScriptedAction& b) { return a.at < b.at; });
    return actions;
}

void InputReplay::Feed(engine::Input& input, double now) {
    // The small margin catches an action whose time the summed frame steps miss by a rounding
    // error.
    while (next < actions.size() && actions[next].at <= now + 1e-6)
        input.Push(actions[next++].event);
}

double InputReplay::SecondsToNext(double now) const {
    // An overdue action gives 0, not a negative wait.
    return next < actions.size() ? std::max(0.0, actions[next].at - now) : 1e9;
}

}  // namespace app
