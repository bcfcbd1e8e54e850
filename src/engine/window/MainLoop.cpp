#include "engine/window/MainLoop.h"

#include "engine/Runtime.h"
#include "engine/time/Clock.h"
#include "engine/window/Window.h"

#include <chrono>
#include <thread>

namespace engine {

namespace {

constexpr double PAUSED_INTERVAL = 0.25;
/// For a runtime that asks for no particular rate.
constexpr int DEFAULT_FRAME_RATE = 60;

double FrameInterval(const Runtime& runtime) {
    return 1.0 / (runtime.targetFrameRate() > 0 ? runtime.targetFrameRate() : DEFAULT_FRAME_RATE);
}

} // namespace

void RunMainLoop(Runtime& runtime, Window& window) {
    double due = runtime.clock().realTime();
    for (window.HandleEvents(); !runtime.quitRequested(); window.HandleEvents()) {
        runtime.RunFrame();
        if (runtime.paused()) {
            window.WaitForEvent(PAUSED_INTERVAL);
            continue;
        }
        window.Present();

        // A frame that is late does not make the following ones hurry.
        const double now = runtime.clock().realTime();
        due = std::max(due + FrameInterval(runtime), now);
        std::this_thread::sleep_for(std::chrono::duration<double>(due - now));
    }
}

} // namespace engine
