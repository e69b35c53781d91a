#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/World.h"

namespace game {

struct GameEventEntry {
    std::string name;
    std::string value;
};

// The run's named game events (a screen shown, an activity won, the language changed), each
// with one string value. They stay on the device and in the run: each goes to the debug log and
// to the listeners (the trace); nothing is sent anywhere, kept between runs or tied to a person.
//
// Made on first use; from then on every scene loaded raises "screen_shown" with its name.
class GameEventLog final : public engine::WorldService {
public:
    static constexpr std::string_view kScreenShown = "screen_shown";
    static constexpr std::string_view kActivityWon = "activity_won";
    static constexpr std::string_view kLanguageChanged = "language_changed";

    explicit GameEventLog(engine::World& world);
    ~GameEventLog() override;

    void Raise(std::string_view name, std::string_view value);

    using Listener = std::function<void(const GameEventEntry&)>;
    void AddListener(Listener listener);

private:
    std::vector<Listener> listeners;
    // The scene manager may outlive this service while the world goes.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace game
