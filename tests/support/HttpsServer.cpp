/*
 * Makes a key and a certificate with openssl, then runs openssl's own server in the site's folder
 * and reads the port from what it prints.
 */
#include "support/HttpsServer.h"

#include "support/Eventually.h"

#include <fmt/format.h>

#include <stdexcept>

namespace support {

HttpsServer::HttpsServer(const std::filesystem::path& site) {
    const std::string key = m_keys / "key.pem";
    Process signing({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=test", "-addext",
                     "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate()});
    if (signing.Wait() != 0)
        throw std::runtime_error("cannot make a certificate: " + signing.errors());

    // Port 0 lets the system pick a free one. The server looks files up from its working folder,
    // hence `env --chdir`.
    m_process.emplace(std::vector<std::string>{"env", "--chdir=" + site.string(), "openssl", "s_server", "-accept",
                                               "127.0.0.1:0", "-WWW", "-key", key, "-cert", certificate()});
    if (!Eventually([this] { return m_process->output().find("ACCEPT") != std::string::npos; }))
        throw std::runtime_error("the HTTPS server did not start: " + m_process->errors());
    const std::string output = m_process->output();
    m_port = std::stoi(output.substr(output.rfind(':') + 1));
}

std::string HttpsServer::address(std::string_view host) const {
    return fmt::format("https://{}:{}", host, m_port);
}

} // namespace support
