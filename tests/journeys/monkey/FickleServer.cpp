#include "FickleServer.h"

#include "engine/Runtime.h"
#include "platform/Deployment.h"
#include "support/Folders.h"

#include <fmt/format.h>
#include <unistd.h>

namespace journeys {
namespace {

/// A loopback address of this process's own, so that no other test takes the port while the server is away.
std::string OwnHost() {
    const int process = getpid();
    return fmt::format("127.{}.{}.{}", 1 + (process >> 16), (process >> 8) & 0xff, process & 0xff);
}

} // namespace

void FickleServer::Attach() {
    if (!std::exchange(m_clock, &engine::runtime().clock()))
        SetUp(true);
    auto& deployment = engine::Shared<platform::Deployment>();
    deployment.contentServer = deployment.timeServer = deployment.collectServer = deployment.engageServer = m_address;
}

void FickleServer::SetUp(bool up) {
    if (!up) {
        m_server.reset();
    } else if (!m_server) {
        const int port = m_address.empty() ? 0 : std::stoi(m_address.substr(m_address.rfind(':') + 1));
        m_server.emplace(*m_clock,
                         platform::Server::Options{support::BuildFolder() / "site", m_folder.path(), OwnHost(), port});
        m_address = m_server->address();
    }
}

} // namespace journeys
