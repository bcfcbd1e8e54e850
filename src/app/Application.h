#pragma once

#include "app/Options.h"
#include "app/ProfileLock.h"
#include "engine/Runtime.h"

namespace platform {
class Server;
}

namespace app {

/// The programs' own: beside them, or in share/lumbrix beside their bin.
std::filesystem::path DefaultResourceFolder();
/// Where the editor keeps levels unless told: content/levels in the checkout that the resources were built in, for
/// an installed game a folder of the player's.
std::filesystem::path DefaultLevelsFolder(const std::filesystem::path& resourceFolder);

/// One run of the game or the editor, with or without a window. It owns everything but the clock, so destroying it
/// and making another is a clean restart.
class Application {
public:
    /// Sets up the runtime and the services; throws a message for the player when that fails.
    Application(engine::Clock& clock, Options options);
    ~Application();

    /// Loads the first scene.
    void Start();

    const Options& options() const { return m_options; }
    engine::Runtime& runtime() { return m_runtime; }

private:
    void Deploy();

    Options m_options;
    ProfileLock m_profileLock;
    /// Outlives the runtime, whose last requests it answers.
    std::unique_ptr<platform::Server> m_server;
    engine::Runtime m_runtime;
};

} // namespace app
