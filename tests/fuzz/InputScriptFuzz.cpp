// Input scripts (--input), replayed into the shipped game from its first scene.
#include <algorithm>
#include <string>

#include "app/InputScript.h"
#include "engine/assets/SceneManager.h"
#include "engine/input/Input.h"
#include "tests/fuzz/FuzzTargets.h"
#include "tests/fuzz/FuzzWorld.h"

namespace test::fuzz {

void InputScriptTarget(const std::uint8_t* data, std::size_t size) {
    WriteScratch("input.json", data, size);
    FuzzWorld fuzz;
    std::string error;
    auto actions =
        app::ReadInputScript(Scratch() / "input.json", fuzz.world.GetScreen().height, error);
    if (!actions) return;
    app::InputReplay replay(std::move(*actions));
    auto& scenes = fuzz.world.Scenes();
    if (!scenes.LoadSceneList() || scenes.SceneList().empty()) return;
    scenes.LoadSceneImmediately(scenes.SceneList().front().name);
    // Frames as the headless runner steps them, but across long pauses in larger steps, for at
    // most half a minute of game time; after the last action, two seconds more.
    auto& input = fuzz.world.GetService<engine::Input>();
    int after = 0;
    for (int frame = 0; frame < 600 && fuzz.world.GetTime().time < 30.0 && after < 4; ++frame) {
        const double wait = replay.SecondsToNext(fuzz.world.GetTime().time);
        if (wait > 30.0) ++after;
        fuzz.world.Step(static_cast<float>(std::clamp(wait, 1.0 / 60.0, 0.5)));
        replay.Feed(input, fuzz.world.GetTime().time);
    }
}

}  // namespace test::fuzz
