#include "engine/window/MainLoop.h"

#include "engine/Runtime.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "engine/window/Window.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace engine {

namespace {

constexpr double PAUSED_INTERVAL = 0.25;
/// For a runtime that asks for no particular rate.
constexpr int DEFAULT_FRAME_RATE = 60;
/// Once the picture has stood still for a while, frames come less often, until it changes or there is input.
constexpr double STILL_TIME_BEFORE_REST = 1;
constexpr double RESTING_INTERVAL = 0.05;
/// Once there has been no input for a while, a frame in which only ambient loops changed is followed by a pause a
/// little longer than that of a still screen, or longer the more of the window it drew: rays that turn over all of it
/// wait a fifth of a second. On a software renderer, that is what keeps a resting screen cheap.
constexpr double CALM_TIME_BEFORE_AMBIENT_RATE = 1;
constexpr double AMBIENT_SECONDS_PER_WINDOW = 0.2;
/// A glow or a pulse, which only changes colour, comes no more than 12 times a second.
constexpr double SHORTEST_AMBIENT_PAUSE = 0.08;
/// But a loop that moves, such as a spinner that turns, comes as often as it needs to move by no more than this many
/// pixels a frame, so that it turns rather than steps, as far as the share of the window that it draws allows.
constexpr double SMOOTH_STEP_PIXELS = 4;
/// Spare memory is returned this often while things are drawn, but not before the start is over.
constexpr double TRIM_INTERVAL = 2;
constexpr double FIRST_TRIM_DELAY = 5;

double FrameInterval(const Runtime& runtime) {
    return 1.0 / (runtime.targetFrameRate() > 0 ? runtime.targetFrameRate() : DEFAULT_FRAME_RATE);
}

/// How much of the window the frame drew.
double DrawnShare(const Canvas& canvas) {
    const DrawList& list = canvas.drawList();
    return list.IsDamagedWhole() ? 1 : (list.damage.Area() + list.sweptArea) / (list.view.width() * list.view.height());
}

/// The graphics driver and the allocator would keep for good what a new screen needed for a moment.
void ReturnSpareMemory() {
    glReleaseShaderCompiler();
    malloc_trim(0);
}

} // namespace

double AmbientPause(const Canvas& canvas, double sinceLastDrawn, double making) {
    const double drawn = DrawnShare(canvas) * AMBIENT_SECONDS_PER_WINDOW;
    const double pause = std::max(SHORTEST_AMBIENT_PAUSE, drawn);
    const double step = canvas.drawList().motion * canvas.pixelsPerUnit();
    if (step <= 0 || sinceLastDrawn <= 0)
        return pause;
    // As long as it takes the loop to move so far, less the time that the next frame takes to make; but no sooner than
    // its share of the window allows, so that a loop over most of it costs no more than before.
    return std::clamp(SMOOTH_STEP_PIXELS * sinceLastDrawn / step - making, drawn, pause);
}

void RunMainLoop(Runtime& runtime, Window& window) {
    double due = runtime.clock().realTime();
    double lastDrawn = due;
    double trimDue = due + FIRST_TRIM_DELAY;
    double lastInput = due;
    while (!runtime.quitRequested()) {
        const double started = runtime.clock().realTime();
        if (window.HandleEvents())
            lastInput = runtime.clock().realTime();
        if (runtime.quitRequested())
            break;
        runtime.RunFrame();
        if (runtime.paused()) {
            window.WaitForEvent(PAUSED_INTERVAL);
            continue;
        }
        const bool ambient = !runtime.scene().TakeLivelyChange() && due - lastInput > CALM_TIME_BEFORE_AMBIENT_RATE;
        const bool drawn = window.Present();
        const double sinceLastDrawn = runtime.clock().realTime() - lastDrawn;
        if (drawn)
            lastDrawn = runtime.clock().realTime();

        if (due > trimDue && lastDrawn > trimDue - FIRST_TRIM_DELAY) {
            ReturnSpareMemory();
            trimDue = due + TRIM_INTERVAL;
        }
        if (due - lastDrawn > STILL_TIME_BEFORE_REST)
            window.WaitForEvent(RESTING_INTERVAL);
        else if (drawn && ambient)
            // The next frame takes about as long to make as this one did, after the pause.
            window.WaitForEvent(AmbientPause(runtime.canvas(), sinceLastDrawn, lastDrawn - started));

        // A frame that is late does not make the following ones hurry.
        const double now = runtime.clock().realTime();
        due = std::max(due + FrameInterval(runtime), now);
        std::this_thread::sleep_for(std::chrono::duration<double>(due - now));
    }
}

} // namespace engine
