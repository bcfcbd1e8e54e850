#pragma once

namespace engine {

class Canvas;
class Runtime;
class Window;

/// How long to wait after a frame in which only ambient loops changed, once there has been no input for a while:
/// longer the more of the window it drew, but for a loop that moves, short enough for it to step by no more than a few
/// pixels, as far as the share of the window that it draws allows.
/// `sinceLastDrawn` is the time since the frame drawn before it, and `making` the time that the next frame takes to
/// make once the pause is over, or until it comes anyway.
double AmbientPause(const Canvas& canvas, double sinceLastDrawn, double making);

/// Runs and shows frames at the runtime's target rate, sleeping in between, until it is asked to quit.
void RunMainLoop(Runtime& runtime, Window& window);

} // namespace engine
