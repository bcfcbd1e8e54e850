#pragma once

namespace engine {

class Runtime;
class Window;

/// Runs and shows frames at the runtime's target rate, sleeping in between, until it is asked to quit.
void RunMainLoop(Runtime& runtime, Window& window);

} // namespace engine
