/*
 * Carries one HTTP connection over a socket and ends its waits at a deadline. read() takes bytes
 * from the socket into a buffer and passes what it hands out through Scan, which looks for the end
 * of the head; once that is found, the head limits give way to the stall limit. write() sends
 * without blocking, while m_waitingSince holds since when the client has taken nothing. Linger
 * comes last, as it ends the sending side and reuses the buffer.
 */
#include "platform/server/DeadlineStream.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

constexpr std::string_view HEAD_END = "\r\n\r\n";
/// What a client may still send after its answer, and for how long, before the connection is closed anyway.
constexpr std::size_t MAX_LINGER_SIZE = 4 << 20;
constexpr std::chrono::milliseconds LINGER_TIME{1000};

void GetAddress(const sockaddr_storage& address, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET6) {
        const auto& inet6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &inet6.sin6_addr, text, sizeof text);
        port = ntohs(inet6.sin6_port);
    } else {
        const auto& inet = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &inet.sin_addr, text, sizeof text);
        port = ntohs(inet.sin_port);
    }
    ip = text;
}

} // namespace

DeadlineStream::DeadlineStream(int socket, Clock::time_point accepted, Limits limits, std::function<void()> onAnswer)
    : m_socket(socket), m_accepted(accepted), m_limits(limits), m_onAnswer(std::move(onAnswer)) {}

// With a life of 60 s, 10 s for the head and 5 s for a stall, an unfinished head ends at 10 s
// however steadily it trickles in. With the head complete, a wait begun at 30 s ends at 35 s and
// one begun at 58 s ends at 60 s.
DeadlineStream::Clock::time_point DeadlineStream::deadline() const {
    const auto end = m_accepted + m_limits.lifeTime;
    if (m_headEnd < static_cast<int>(HEAD_END.size()))
        return std::min(end, m_accepted + m_limits.headTime);
    return std::min(end, Clock::now() + m_limits.stallTime);
}

bool DeadlineStream::WaitFor(short events, Clock::time_point until) const {
    // Fixed once, since deadline() moves on with the clock and an interrupted poll would win more
    // time.
    const auto end = std::min(deadline(), until);
    for (;;) {
        // Rounded up: with 0.4 ms left, rounding down would give up early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd ready{.fd = m_socket, .events = events};
        const int result = poll(&ready, 1, static_cast<int>(left));
        if (result > 0)
            return true;
        if (result < 0 && errno != EINTR)
            return false;
    }
}

bool DeadlineStream::is_readable() const {
    return m_begin < m_end || WaitFor(POLLIN);
}

bool DeadlineStream::is_writable() const {
    pollfd ready{.fd = m_socket, .events = POLLOUT};
    if (poll(&ready, 1, 0) > 0)
        return true;
    // Counted from when the client stopped taking the answer, however many pieces it is written in since.
    Clock::rep since = NOT_WAITING;
    m_waitingSince.compare_exchange_strong(since, Clock::now().time_since_epoch().count());
    // deadline() alone would start the stall time anew at each call. With 5 s allowed and waiting
    // since 10 s, a call at 13 s ends at 15 s, not 18 s.
    return WaitFor(POLLOUT, *waitingSince() + m_limits.stallTime);
}

ssize_t DeadlineStream::read(char* ptr, size_t size) {
    while (m_begin == m_end) {
        // Cannot wrap round, as each recv below takes no more than the budget.
        const std::size_t budget = m_limits.headSize + m_limits.bodySize - m_received;
        if (budget == 0 || !WaitFor(POLLIN))
            return -1;
        // Poll can report data that is then not there, so recv must not block past the deadline.
        const ssize_t received = recv(m_socket, m_buffer.data(), std::min(budget, m_buffer.size()), MSG_DONTWAIT);
        if (received == 0 || (received < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
            return received;
        m_begin = 0;
        m_end = static_cast<std::size_t>(std::max<ssize_t>(received, 0));
        m_received += m_end;
    }
    std::size_t count = std::min(size, m_end - m_begin);
    if (m_headEnd < static_cast<int>(HEAD_END.size())) {
        if (m_handed == m_limits.headSize)
            return -1;
        // With 8,192 allowed and 8,000 handed over, only 192 more go out; if the head has not
        // ended by then, the next read fails.
        count = std::min(count, m_limits.headSize - m_handed);
    }
    std::memcpy(ptr, m_buffer.data() + m_begin, count);
    m_begin += count;
    Scan(ptr, count);
    return static_cast<ssize_t>(count);
}

void DeadlineStream::Scan(const char* bytes, std::size_t size) {
    m_handed += size;
    // m_headEnd counts the matched characters and outlives the call, so an end split between two
    // reads is found. A carriage return that does not fit may start a new match, so it counts as
    // 1.
    for (std::size_t i = 0; i < size && m_headEnd < static_cast<int>(HEAD_END.size()); ++i) {
        if (bytes[i] == HEAD_END[static_cast<std::size_t>(m_headEnd)])
            ++m_headEnd;
        else
            m_headEnd = bytes[i] == '\r' ? 1 : 0;
    }
}

ssize_t DeadlineStream::write(const char* ptr, size_t size) {
    if (!m_answering) {
        m_answering = true;
        m_onAnswer();
    }
    std::size_t written = 0;
    while (written < size) {
        // A client that has gone gives an error here, where the signal would by default end the
        // process.
        const ssize_t sent = send(m_socket, ptr + written, size - written, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0) {
            written += static_cast<std::size_t>(sent);
            m_waitingSince = NOT_WAITING;
            continue;
        }
        if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return -1;
        if (!is_writable())
            return -1;
    }
    return static_cast<ssize_t>(size);
}

std::optional<DeadlineStream::Clock::time_point> DeadlineStream::waitingSince() const {
    const Clock::rep since = m_waitingSince;
    if (since == NOT_WAITING)
        return std::nullopt;
    return Clock::time_point(Clock::duration(since));
}

void DeadlineStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (getpeername(m_socket, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        GetAddress(address, ip, port);
}

void DeadlineStream::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        GetAddress(address, ip, port);
}

void DeadlineStream::Linger() {
    // Closing with unread data resets a TCP connection, and the client may lose the answer. So it
    // is told that the answer is complete, and what it still sends is thrown away until it closes,
    // 4 MiB have come or a second has passed.
    shutdown(m_socket, SHUT_WR);
    const auto end = Clock::now() + LINGER_TIME;
    for (std::size_t drained = 0; drained < MAX_LINGER_SIZE;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
        pollfd ready{.fd = m_socket, .events = POLLIN};
        if (left <= 0 || poll(&ready, 1, static_cast<int>(left)) <= 0)
            return;
        const ssize_t received = recv(m_socket, m_buffer.data(), m_buffer.size(), MSG_DONTWAIT);
        if (received <= 0)
            return;
        drained += static_cast<std::size_t>(received);
    }
}

} // namespace platform
