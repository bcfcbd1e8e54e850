#pragma once

#include "support/outside/Process.h"

namespace support {

/// An nginx of the test's own, which serves a folder over HTTPS on a free loopback port. It needs no privileges.
class WebServer {
public:
    explicit WebServer(const std::filesystem::path& site);

    std::string address(std::string_view host = "127.0.0.1") const;
    /// Self-signed, for 127.0.0.1: no client trusts it unless told to.
    std::filesystem::path certificate() const { return m_folder / "certificate.pem"; }
    /// A line for each request so far, such as "https GET /index.html 200".
    std::string accessLog() const { return engine::ReadFile(m_folder / "access.log"); }

private:
    engine::TemporaryFolder m_folder;
    int m_port = 0;
    std::optional<Process> m_nginx;
};

} // namespace support
