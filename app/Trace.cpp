/*
 * Turns what happens in the world into JSON lines. The constructor registers listeners for scenes,
 * log entries, diagnostics, sounds, game events and pointer input, and each ends in Write, which
 * builds the line, hands it to the crash report and appends it to the file if one is open. Label
 * texts are found differently: a render-phase hook compares the current draw list with the text
 * last written for each label. A shared flag silences the guarded listeners once the trace is
 * gone; the log listener and the render hook are removed by their handles.
 */
#include "app/Trace.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "app/CrashReport.h"
#include "engine/assets/SceneManager.h"
#include "engine/audio/AudioService.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/PointerNotices.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneComponent.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiService.h"
#include "game/core/GameEventLog.h"

namespace app {

namespace {

// A release this close to its press (reference pixels), this soon after it (real seconds), is
// a tap, as an input script's "tap" is.
constexpr double kTapDistance = 10.0;
constexpr double kTapSeconds = 0.5;

const std::filesystem::path& WithFolder(const std::filesystem::path& file) {
    std::error_code error;
    // A failure here is not reported, since opening the file then fails too and ok() tells of it.
    // A bare file name has no folder to create.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    return file;
}

// The generation fills the upper 32 bits, so an index used again under a new generation gets its
// own key: index 5, generation 2 becomes 0x200000005.
std::uint64_t Key(engine::ObjectId id) {
    return (static_cast<std::uint64_t>(id.generation) << 32) | id.index;
}

const char* ActionName(engine::PointerAction action) {
    switch (action) {
        case engine::PointerAction::Press:
            return "press";
        case engine::PointerAction::Move:
            return "move";
        case engine::PointerAction::Release:
            return "release";
    }
    return "";
}

// The trace names four reasons: a source switched off or deactivated was stopped.
const char* StopName(engine::StopReason reason) {
    return reason == engine::StopReason::Disabled ? "stopped" : engine::ToString(reason);
}

}  // namespace

Trace::Trace(const std::filesystem::path& file, engine::World& world, Clock::time_point start)
    : world(world), start(start), file(file.string()) {
    if (!file.empty()) {
        // An empty name skips this and leaves the stream closed, yet the listeners below are still
        // registered. A failed open returns before any of them.
        out.open(WithFolder(file));
        if (!out) return;
    }
    world.Scenes().AddSceneLoadedListener(
        Guarded([this](const engine::Scene& s) { Write("scene_loaded", "scene", s.Name()); }));
    world.Scenes().AddSceneUnloadedListener(
        Guarded([this](const engine::Scene& s) { Write("scene_unloaded", "scene", s.Name()); }));
    logListener = engine::Log::AddListener([this](const engine::LogEntry& e) {
        // Indexed by the level's numeric value, so the order must match the enum's: 0 debug, 1
        // warning, 2 error.
        static const char* kLevels[] = {"debug", "warning", "error"};
        Write("log", "level", kLevels[static_cast<int>(e.level)], "text", e.text);
    });
    // What was found before the trace began (the scene list) comes first.
    engine::Diagnostics& diagnostics = world.GetDiagnostics();
    for (const engine::Diagnostic& d : diagnostics.All())
        Write("diagnostic", "text", d.ToString());
    // Added after the loop, so the entries already written are not written twice.
    diagnostics.AddListener(Guarded(
        [this](const engine::Diagnostic& d) { Write("diagnostic", "text", d.ToString()); }));
    world.GetService<engine::AudioService>().AddRecordListener(
        Guarded([this](const engine::PlaybackEntry& e) {
            if (e.change == engine::PlaybackChange::Started)
                Write("clip_started", {{"source", e.source}, {"clip", e.clip}, {"muted", e.muted}});
            else
                Write("clip_stopped", {{"source", e.source},
                                       {"clip", e.clip},
                                       {"reason", std::string(StopName(e.reason))}});
        }));
    world.GetService<game::GameEventLog>().AddListener(
        Guarded([this](const game::GameEventEntry& e) {
            Write("game_event", "name", e.name, "value", e.value);
        }));
    world.GetService<engine::Input>().AddPointerObserver(
        Guarded([this](const engine::PointerEvent& e) { Pointer(e); }));
    // After the renderer's own step, so the frame's draw list is the one about to be shown.
    world.GetService<engine::Renderer>();
    renderHook = world.AddPhaseHook(engine::FramePhase::Render, [this] { Texts(); });
}

Trace::~Trace() {
    *alive = false;
    engine::Log::RemoveListener(logListener);
    // Zero means the constructor returned before adding the hook.
    if (renderHook) world.RemovePhaseHook(renderHook);
}

void Trace::Screenshot(const std::filesystem::path& file) {
    Write("screenshot", "file", file.string());
}

void Trace::UrlOpened(const std::string& url) {
    Write("url_opened", "url", url);
}

void Trace::Write(const std::string& event, const std::string& key, const std::string& value,
                  const std::string& key2, const std::string& value2) {
    // An empty second key means there is one pair only, and value2 is then ignored.
    if (key2.empty())
        Write(event, {{key, value}});
    else
        Write(event, {{key, value}, {key2, value2}});
}

void Trace::Write(const std::string& event, const std::vector<TraceField>& fields) {
    // The ordered type keeps keys as inserted; the plain json type would sort them by name.
    nlohmann::ordered_json line;
    // time, frame and event lead every line: readers of the trace rely on that order.
    line["time"] = world.GetTime().time;
    line["frame"] = world.GetTime().frameCount;
    line["event"] = event;
    line["wall"] = std::chrono::duration<double>(Clock::now() - start).count();
    // A field named like one of the four keys above would overwrite it.
    for (const TraceField& f : fields)
        std::visit([&](const auto& v) { line[f.key] = v; }, f.value);
    // Text from data or the system may not be valid UTF-8; a trace line never stops the run.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    CrashReport::NoteTraceLine(text);
    if (!out.is_open()) return;
    out << text << '\n';
    // Flushing each line makes a failed write show in the stream's state at once, and keeps the
    // lines already written if the process dies.
    out.flush();
    if (!out && !failed) {
        // Opened at start, then refused (a full disk): said once, and the run goes on.
        failed = true;
        // The flag is set before this call because the trace listens to diagnostics itself: the
        // new entry comes back through Write, which fails again and must not add another.
        world.GetDiagnostics().Add({file, "", "", "", "cannot write the trace; the rest is lost"});
    }
}

std::string Trace::HitAt(engine::Vector2 screen) const {
    const engine::UiService::Hit ui = world.GetService<engine::UiService>().Raycast(screen);
    if (ui.graphic) return ui.graphic->GetSceneObject().Path();
    if (const engine::SceneObject* collider =
            world.GetService<engine::PointerNotices>().ObjectUnderPointer(screen))
        return collider->Path();
    return {};
}

void Trace::Pointer(const engine::PointerEvent& e) {
    // Reference pixels from the top left, as an input script and a screenshot count them.
    const double x = e.position.x;
    // The event counts y from the bottom. With a screen height of 1080, y = 600 is written as 480.
    // The lookups below still take the position as it came.
    const double y = world.GetScreen().height - e.position.y;
    const std::string hit = HitAt(e.position);
    // Asked for presses only; on other actions, and on presses that are answered, the key is left
    // out instead of written as false.
    const bool unanswered = e.action == engine::PointerAction::Press &&
                            world.GetService<engine::UiService>().NothingUnder(e.position);
    auto write = [&](const char* action) {
        std::vector<TraceField> fields = {{"action", std::string(action)}, {"x", x}, {"y", y}};
        if (!hit.empty()) fields.push_back({"hit", hit});
        if (unanswered) fields.push_back({"unanswered", true});
        Write("input", fields);
    };
    write(ActionName(e.action));
    // Unscaled time keeps the tap limit in real seconds when game time is slowed or paused.
    const double now = world.GetTime().unscaledTime;
    if (e.action == engine::PointerAction::Press) {
        press = {x, y, now, true};
    } else if (e.action == engine::PointerAction::Release) {
        // Both limits are inclusive: a press at (100, 100) at 2.0 s, released at (106, 108) at 2.5
        // s, moved 10 and took 0.5, so it is a tap. The tap line follows the release line and
        // carries the same position and hit.
        if (press.held && std::hypot(x - press.x, y - press.y) <= kTapDistance &&
            now - press.at <= kTapSeconds)
            write("tap");
        // A second release without a new press can't count as another tap.
        press.held = false;
    }
}

void Trace::Texts() {
    const engine::Renderer& renderer = world.GetService<engine::Renderer>();
    // The first call always reads the list, so labels already on screen are written even if the
    // renderer reports no change.
    if (textsSeen && !renderer.Changed()) return;
    textsSeen = true;
    for (const engine::DrawItem& item : renderer.Current().items) {
        if (item.kind != engine::DrawItem::Kind::Text) continue;
        std::string text;
        // Runs are joined before comparing, so the same words split differently do not count as a
        // change.
        for (const engine::TextRun& run : item.text.runs)
            text += run.text;
        const auto it = shownTexts.try_emplace(Key(item.text.object)).first;
        if (it->second == text) continue;  // unchanged, or a new label with nothing to show
        // Entries are never removed here, so a label that disappears and returns with the same id
        // and text gets no second line.
        it->second = text;
        const engine::SceneObject* object =
            engine::SceneObjectOf(engine::ObjectRegistry::Resolve(item.text.object));
        Write("text", {{"object", object ? object->Path() : std::string()}, {"text", text}});
    }
}

}  // namespace app
