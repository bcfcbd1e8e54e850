/*
 * Prepares everything nginx needs in a temporary folder, a certificate, a key and a configuration,
 * then starts it and waits until it has written its process id. The port is reserved before the
 * configuration names it, and stays reserved until the constructor ends.
 */
#include "support/outside/WebServer.h"

#include "support/outside/Eventually.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <unistd.h>

#include <stdexcept>

namespace support {
namespace {

// Without a master process it never changes user, and with these paths it writes nothing outside its prefix.
constexpr std::string_view CONFIGURATION = R"(
daemon off;
master_process off;
pid nginx.pid;
events {{}}
http {{
    client_body_temp_path temp;
    proxy_temp_path temp;
    fastcgi_temp_path temp;
    uwsgi_temp_path temp;
    scgi_temp_path temp;
    log_format brief "$scheme $request_method $uri $status";
    access_log access.log brief;
    server {{
        listen 127.0.0.1:{} ssl http2;
        ssl_certificate certificate.pem;
        ssl_certificate_key key.pem;
        root "{}";
    }}
}})";

/// nginx cannot choose a port. This keeps a free one from others, while leaving it to whoever names it.
class PortReservation {
public:
    PortReservation() {
        const int on = 1;
        auto* address = reinterpret_cast<sockaddr*>(&m_address);
        socklen_t size = sizeof(m_address);
        // Both calls use m_address: bind reads its zero port as "any free one", and getsockname
        // replaces that with the port chosen.
        if (setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on)) != 0 ||
            bind(m_socket, address, size) != 0 || getsockname(m_socket, address, &size) != 0)
            throw std::runtime_error("there is no free port");
    }
    ~PortReservation() { close(m_socket); }
    PortReservation(const PortReservation&) = delete;

    int port() const { return ntohs(m_address.sin_port); }

private:
    // This socket never listens. On Linux, a second socket may bind the same port if both have
    // SO_REUSEADDR and neither listens yet, which is how nginx can take it over.
    int m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in m_address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};

} // namespace

WebServer::WebServer(const std::filesystem::path& site) {
    // Clients check an IP address against subjectAltName, so the common name alone would not do.
    // With -nodes the key is not encrypted, and nginx can read it without asking for a password.
    Process openssl({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                     "-subj", "/CN=test", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", m_folder / "key.pem",
                     "-out", certificate()});
    if (openssl.Wait() != 0)
        throw std::runtime_error("cannot make a certificate: " + openssl.errors());

    // It has to live until nginx listens; released earlier, the port could go to another process.
    const PortReservation reservation;
    m_port = reservation.port();
    // The doubled braces in the template come out single; the two plain pairs take the port and
    // the folder.
    engine::WriteFile(m_folder / "nginx.conf", fmt::format(CONFIGURATION, m_port, site.string()));
    // The relative paths in the configuration are resolved against the prefix given with -p.
    // m_nginx is declared after m_folder, so nginx is stopped before its folder is removed.
    m_nginx.emplace(
        std::vector<std::string>{"/usr/sbin/nginx", "-p", m_folder.path(), "-c", "nginx.conf", "-e", "stderr"});
    // It writes its id once it listens.
    Eventually([&] { return exists(m_folder / "nginx.pid") || !m_nginx->running(); });
    if (!m_nginx->running())
        throw std::runtime_error("nginx did not start: " + m_nginx->errors());
}

std::string WebServer::address(std::string_view host) const {
    return fmt::format("https://{}:{}", host, m_port);
}

} // namespace support
