#pragma once

#include "platform/server/DeadlineStream.h"

#include <httplib.h>

#include <chrono>
#include <list>
#include <memory>
#include <mutex>
#include <regex>
#include <thread>

namespace platform {

/// An HTTP server that hostile clients can neither hold up nor fill up. Each connection has a thread of its own and
/// the bounds of a `DeadlineStream`, one request, and a body that is refused once it unpacks to more than
/// `MAX_BODY_SIZE`. Of `MAX_CONNECTIONS` open at once, a new one closes the one that has kept the server waiting
/// longest: one still sending its request, or one whose client has taken nothing of its answer for `GIVE_WAY_TIME`.
/// If there is none, it is refused with 503. It takes GET, HEAD and OPTIONS, with at most one range and no body, and
/// only the POSTs given to `PostWithBody`.
class GuardedHttpServer final : public httplib::Server {
public:
    static constexpr std::size_t MAX_CONNECTIONS = 64;
    static constexpr std::size_t MAX_BODY_SIZE = 1 << 20;
    static constexpr std::chrono::milliseconds GIVE_WAY_TIME{1000};

    using BodyHandler = std::function<void(const httplib::Request&, const std::string& body, httplib::Response&)>;

    GuardedHttpServer();
    ~GuardedHttpServer() override;

    /// As `bind_to_port`, or `bind_to_any_port` for port 0. The port, or -1 if it cannot listen there.
    int Bind(const std::string& host, int port);
    /// A POST whose body is read here, within its bound; no other route may take a body.
    void PostWithBody(const std::string& pattern, BodyHandler handler);

private:
    struct Connection {
        /// -1 once closed, so that a number the system gives again is never shut down.
        int socket;
        DeadlineStream::Clock::time_point accepted;
        /// While its thread reads and writes it.
        const DeadlineStream* stream = nullptr;
        bool answering = false;
        bool evicted = false;
        bool finished = false;
        std::thread thread;
    };
    class InlineQueue;
    class Refusals;

    /// Called by the library's loop for each connection it accepts.
    bool process_and_close_socket(int socket) override;
    /// Below the cap, or shuts the connection that has kept the server waiting longest. False if none may be shut.
    bool MakeRoom();
    void Serve(Connection& connection);
    /// Joins the threads of connections that have ended.
    void Reap();
    /// Shuts every connection and waits for its thread.
    void EndConnections();
    httplib::Server::HandlerResponse Screen(const httplib::Request& request, httplib::Response& response) const;

    std::mutex m_mutex;
    std::list<Connection> m_connections;
    bool m_ending = false;
    std::vector<std::regex> m_bodyPaths;
    std::unique_ptr<Refusals> m_refusals;
};

} // namespace platform
