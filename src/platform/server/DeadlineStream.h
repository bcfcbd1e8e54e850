#pragma once

#include <httplib.h>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <limits>
#include <optional>

namespace platform {

/// One accepted connection as the HTTP library reads and writes it, with bounds a client cannot stretch: the head of
/// its request must come within a few seconds and a few kilobytes, and the whole exchange within a minute, no read may
/// wait longer than a few seconds, and a client may take nothing of its answer for no longer than that. A wait that
/// runs out ends the exchange as a closed connection would.
class DeadlineStream final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    struct Limits {
        std::chrono::milliseconds headTime{3000};
        std::size_t headSize = 64 << 10;
        /// What may follow the head, before it is decoded.
        std::size_t bodySize = 2 << 20;
        std::chrono::milliseconds stallTime{5000};
        std::chrono::milliseconds lifeTime{60000};
    };

    /// `onAnswer` is called before the first byte is written back.
    DeadlineStream(int socket, Clock::time_point accepted, Limits limits, std::function<void()> onAnswer);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    int socket() const override { return m_socket; }

    /// Ends the sending side, then reads what the client still sends for a moment, so that the answer is not lost to a
    /// reset when the connection closes with a request unread.
    void Linger();

    /// Since when the answer has waited on a client that takes none of it, if it does. It may be asked from any thread.
    std::optional<Clock::time_point> waitingSince() const;

private:
    Clock::time_point deadline() const;
    /// False if the socket is not ready for `events` by the deadline, or by `end` if that comes first.
    bool WaitFor(short events, Clock::time_point end = Clock::time_point::max()) const;
    /// Watches the bytes handed over for the blank line that ends the head.
    void Scan(const char* bytes, std::size_t size);

    int m_socket;
    Clock::time_point m_accepted;
    Limits m_limits;
    std::function<void()> m_onAnswer;
    std::array<char, 16384> m_buffer{};
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
    /// All that was received, and how much of it was handed over.
    std::size_t m_received = 0;
    std::size_t m_handed = 0;
    /// How much of "\r\n\r\n" the last bytes handed over match, 4 once the head is complete.
    int m_headEnd = 0;
    bool m_answering = false;
    /// When the client last stopped taking the answer, in ticks of the clock; `NOT_WAITING` while it takes each byte as
    /// it is written.
    static constexpr Clock::rep NOT_WAITING = std::numeric_limits<Clock::rep>::max();
    mutable std::atomic<Clock::rep> m_waitingSince = NOT_WAITING;
};

} // namespace platform
