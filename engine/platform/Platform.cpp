#include "engine/platform/Platform.h"

namespace engine {

void Platform::RunFrames(const std::function<double()>& frame) {
    const double period = 1.0 / (RefreshRate() > 0 ? RefreshRate() : 60.0);
    for (;;) {
        const double start = Now();
        const double idle = frame();
        if (idle < 0) return;
        if (idle > 0) {
            WaitForEvents(idle);
        } else {
            // Presenting waits for the display where there is vsync; where there is none (the
            // software renderer), keep to the display's pace anyway.
            const double spent = Now() - start;
            if (spent < period) Sleep(period - spent);
        }
    }
}

}  // namespace engine
