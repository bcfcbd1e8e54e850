#pragma once

#include "engine/io/Files.h"
#include "support/Process.h"

#include <optional>

namespace support {

/// Serves a folder's files over HTTPS on a loopback port, under a new self-signed certificate for 127.0.0.1.
class HttpsServer {
public:
    explicit HttpsServer(const std::filesystem::path& site);

    std::string address(std::string_view host = "127.0.0.1") const;
    /// For a client that is to trust the server.
    std::filesystem::path certificate() const { return m_keys / "certificate.pem"; }

private:
    engine::TemporaryFolder m_keys;
    std::optional<Process> m_process;
    int m_port = 0;
};

} // namespace support
