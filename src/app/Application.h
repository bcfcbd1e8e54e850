#pragma once

#include "app/Options.h"
#include "engine/Runtime.h"

namespace app {

/// One run of the game or the editor, with or without a window. It owns everything but the clock, so destroying it
/// and making another is a clean restart.
class Application {
public:
    /// Sets up the runtime and the services; throws a message for the player when that fails.
    Application(engine::Clock& clock, Options options);

    /// Loads the first scene.
    void Start();

    const Options& options() const { return m_options; }
    engine::Runtime& runtime() { return m_runtime; }

private:
    Options m_options;
    engine::Runtime m_runtime;
};

} // namespace app
