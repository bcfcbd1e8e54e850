#pragma once

#include "engine/io/Files.h"
#include "platform/server/Server.h"

#include <optional>

namespace journeys {

/// The game's server, which can go away and come back at the same address.
class FickleServer {
public:
    /// Makes the run that is about to load use it. The first call starts it, on that run's clock, which must last for
    /// as long as requests come.
    void Attach();

    bool up() const { return m_server.has_value(); }
    void SetUp(bool up);

private:
    engine::TemporaryFolder m_folder;
    const engine::Clock* m_clock = nullptr;
    std::optional<platform::Server> m_server;
    std::string m_address;
};

} // namespace journeys
