/*
 * Listens on a loopback port with one thread, which takes connections in turn: it reads a
 * request's head, records it and sends the bytes that Answer stored last. The test's thread and
 * the server's share the answer and the records under one mutex. The destructor ends the thread
 * before it closes any socket.
 */
#include "support/outside/CannedServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <unistd.h>

#include <stdexcept>

namespace support {

CannedServer::CannedServer() : m_listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof local;
    auto* name = reinterpret_cast<sockaddr*>(&local);
    // The port in `local` is zero, so the system picks a free one, and getsockname writes it back
    // for the address.
    if (bind(m_listener, name, size) != 0 || listen(m_listener, 8) != 0 || getsockname(m_listener, name, &size) != 0)
        throw std::runtime_error("cannot listen on loopback");
    m_address = fmt::format("http://127.0.0.1:{}", ntohs(local.sin_port));
    m_thread = std::thread([this] {
        // The shutdown in the destructor makes accept fail, which ends the loop and lets join
        // return.
        for (int connection = 0; (connection = accept(m_listener, nullptr, nullptr)) >= 0;)
            Serve(connection);
    });
}

CannedServer::~CannedServer() {
    shutdown(m_listener, SHUT_RDWR);
    m_thread.join();
    close(m_listener);
    for (const int connection : m_connections)
        close(connection);
}

void CannedServer::Serve(int connection) {
    std::string request;
    // Reading byte by byte stops right after the blank line. A client that closes early ends it
    // too.
    for (char c = 0; !request.ends_with("\r\n\r\n") && read(connection, &c, 1) == 1;)
        request += c;

    std::unique_lock lock(m_mutex);
    m_connections.push_back(connection);
    m_requests.push_back(request.substr(0, request.find('\r')));
    const std::string answer = m_answer;
    const Then then = m_then;
    // Sending may block, so the lock is released first, and Answer and requests need not wait for
    // it.
    lock.unlock();

    send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
    // Only the writing side is shut, so the client sees the end of the answer. After STALL it sees
    // none until the destructor closes the connection.
    if (then == Then::HANG_UP)
        shutdown(connection, SHUT_WR);
}

void CannedServer::Answer(std::string bytes, Then then) {
    const std::scoped_lock lock(m_mutex);
    m_answer = std::move(bytes);
    m_then = then;
}

std::vector<std::string> CannedServer::requests() const {
    const std::scoped_lock lock(m_mutex);
    return m_requests;
}

std::string CannedServer::Reply(int status, std::string_view body, std::string_view headers) {
    return fmt::format("HTTP/1.1 {} Canned\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status, body.size(),
                       headers, body);
}

void FinishRequests(engine::HttpClient& client) {
    while (client.busy()) {
        client.Wait(0.1);
        client.Poll();
    }
}

engine::HttpRequest Finish(engine::HttpClient& client, engine::HttpRequest request) {
    FinishRequests(client);
    return request;
}

} // namespace support
