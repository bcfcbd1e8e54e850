#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace support {

/// One connection to a loopback port that sends exactly the bytes it is given, when it is told to, the way a faulty or
/// hostile client would.
class RawClient {
public:
    /// Throws if it cannot connect.
    explicit RawClient(int port);
    ~RawClient();
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    /// False once the server has closed the connection, or has not taken the bytes for ten seconds.
    bool Send(std::string_view bytes);
    /// Sends `request` and reads as it goes, as a client would that sees an early answer: everything the server sends
    /// until it closes the connection, or nothing if it has not closed it by then.
    std::optional<std::string> Exchange(std::string_view request, std::chrono::milliseconds timeout);
    /// Whether the server has closed the connection, without waiting. What it sent before is passed over.
    bool closed();
    /// Reads and passes over at most `size` bytes of what has come, without waiting: how many there were.
    std::size_t Receive(std::size_t size);
    /// How many bytes have come and wait to be read, without reading them.
    std::size_t waiting() const;

private:
    int m_socket;
};

/// A whole request on a connection of its own, and the answer, or nothing if that has not come by then.
std::optional<std::string> Exchange(int port, std::string_view request,
                                    std::chrono::milliseconds timeout = std::chrono::seconds(10));

} // namespace support
