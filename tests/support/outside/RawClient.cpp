/*
 * Talks to a loopback server over one plain TCP socket. Send pushes bytes and may block, Exchange
 * sends and reads in turns against a deadline, and the remaining methods look at what has come
 * without waiting. They all read from the same stream, so bytes that closed or Receive passes over
 * are gone for a later Exchange.
 */
#include "support/outside/RawClient.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/time.h>
#include <unistd.h>

#include <stdexcept>

namespace support {

using Clock = std::chrono::steady_clock;

RawClient::RawClient(int port) : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const sockaddr_in server{.sin_family = AF_INET,
                             .sin_port = htons(static_cast<std::uint16_t>(port)),
                             .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // A server that stops reading must not hold up the test for ever.
    const timeval sendTimeout{.tv_sec = 10};
    setsockopt(m_socket, SOL_SOCKET, SO_SNDTIMEO, &sendTimeout, sizeof sendTimeout);
    if (connect(m_socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
        // The destructor does not run for an object whose constructor throws, so the socket is
        // closed here.
        close(m_socket);
        throw std::runtime_error("cannot connect to port " + std::to_string(port));
    }
}

RawClient::~RawClient() {
    close(m_socket);
}

bool RawClient::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        // send may take only part of the bytes, so the loop goes on with the rest. MSG_NOSIGNAL
        // turns a closed connection into an error instead of a SIGPIPE that would end the test.
        const ssize_t sent = send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

std::optional<std::string> RawClient::Exchange(std::string_view request, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    std::string received;
    for (;;) {
        // Measured anew in each round, so the timeout bounds the whole exchange and not each wait.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // Once the request is sent, only input is watched. An idle socket is nearly always
        // writable, so POLLOUT would make poll return at once, over and over.
        pollfd ready{.fd = m_socket, .events = static_cast<short>(request.empty() ? POLLIN : POLLIN | POLLOUT)};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            return std::nullopt;
        if (ready.revents & POLLOUT) {
            const ssize_t sent = send(m_socket, request.data(), request.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            // A server that has answered may stop reading; the answer still counts.
            request.remove_prefix(sent > 0 ? static_cast<std::size_t>(sent) : request.size());
        }
        if (ready.revents & (POLLIN | POLLHUP | POLLERR)) {
            char buffer[16384];
            const ssize_t size = recv(m_socket, buffer, sizeof buffer, MSG_DONTWAIT);
            // The end of the stream and a real error, such as a reset, both finish the exchange
            // with what has come. EAGAIN only means that poll has to wait again.
            if (size == 0 || (size < 0 && errno != EAGAIN && errno != EWOULDBLOCK))
                return received;
            if (size > 0)
                received.append(buffer, static_cast<std::size_t>(size));
        }
    }
}

bool RawClient::closed() {
    char buffer[4096];
    for (;;) {
        const ssize_t size = recv(m_socket, buffer, sizeof buffer, MSG_DONTWAIT);
        // Running out of data is no sign of closing: with EAGAIN the connection is still open.
        // Only an end of stream or another error counts.
        if (size < 0)
            return errno != EAGAIN && errno != EWOULDBLOCK;
        if (size == 0)
            return true;
    }
}

std::size_t RawClient::Receive(std::size_t size) {
    std::string buffer(size, '\0');
    const ssize_t received = recv(m_socket, buffer.data(), size, MSG_DONTWAIT);
    return received > 0 ? static_cast<std::size_t>(received) : 0;
}

std::size_t RawClient::waiting() const {
    // FIONREAD reports the bytes in the receive buffer and leaves them there.
    int size = 0;
    return ioctl(m_socket, FIONREAD, &size) == 0 ? static_cast<std::size_t>(size) : 0;
}

std::optional<std::string> Exchange(int port, std::string_view request, std::chrono::milliseconds timeout) {
    return RawClient(port).Exchange(request, timeout);
}

} // namespace support
