#include "platform/server/GuardedHttpServer.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace platform {

using httplib::Request;
using httplib::Response;

namespace {

constexpr std::string_view REFUSAL =
    "HTTP/1.1 503 Service Unavailable\r\nConnection: close\r\nContent-Length: 0\r\nRetry-After: 2\r\n\r\n";

/// Whether the head of a request says that a body follows it.
bool HasBody(const Request& request) {
    return request.get_header_value("Transfer-Encoding") != "" ||
           request.get_header_value<std::uint64_t>("Content-Length") > 0;
}

void RefuseAsTooLarge(Response& response) {
    response.status = 413;
    response.set_content("the body is too large", "text/plain");
}

} // namespace

/// Hands each accepted connection straight back to the server, which gives it a thread or refuses it.
class GuardedHttpServer::InlineQueue final : public httplib::TaskQueue {
public:
    explicit InlineQueue(GuardedHttpServer& server) : m_server(server) {}

    void enqueue(std::function<void()> work) override { work(); }
    void shutdown() override { m_server.EndConnections(); }

private:
    GuardedHttpServer& m_server;
};

/// Connections refused at the cap. Each is told why at once, then kept open for a moment while what the client still
/// sends is read and passed over: closed with its request unread, it would be reset, and the client could lose the
/// answer. One thread watches them all, and a refusal beyond `MAX_HELD` is closed at once.
class GuardedHttpServer::Refusals {
public:
    static constexpr std::size_t MAX_HELD = 256;
    static constexpr std::chrono::milliseconds HOLD_TIME{1000};

    Refusals() {
        if (pipe2(m_wake.data(), O_CLOEXEC | O_NONBLOCK) != 0)
            throw std::system_error(errno, std::generic_category(), "cannot make the server's pipe");
        m_thread = std::thread([this] { Watch(); });
    }

    ~Refusals() {
        {
            const std::scoped_lock lock(m_mutex);
            m_ending = true;
        }
        Wake();
        m_thread.join();
        for (const Held& held : m_held)
            ::close(held.socket);
        ::close(m_wake[0]);
        ::close(m_wake[1]);
    }

    void Refuse(int socket) {
        send(socket, REFUSAL.data(), REFUSAL.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        ::shutdown(socket, SHUT_WR);
        {
            const std::scoped_lock lock(m_mutex);
            if (!m_ending && m_held.size() < MAX_HELD) {
                m_held.push_back({socket, DeadlineStream::Clock::now() + HOLD_TIME});
                socket = -1;
            }
        }
        if (socket >= 0)
            ::close(socket);
        else
            Wake();
    }

private:
    struct Held {
        int socket;
        DeadlineStream::Clock::time_point end;
    };

    void Wake() {
        const char byte = 0;
        [[maybe_unused]] const auto written = ::write(m_wake[1], &byte, 1);
    }

    void Watch() {
        std::vector<pollfd> watched;
        for (;;) {
            watched.assign(1, {.fd = m_wake[0], .events = POLLIN});
            auto next = DeadlineStream::Clock::now() + HOLD_TIME;
            {
                const std::scoped_lock lock(m_mutex);
                if (m_ending)
                    return;
                for (const Held& held : m_held) {
                    watched.push_back({.fd = held.socket, .events = POLLIN});
                    next = std::min(next, held.end);
                }
            }
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(next - DeadlineStream::Clock::now());
            poll(watched.data(), watched.size(), static_cast<int>(std::max<long>(left.count(), 0)));
            std::array<char, 4096> passedOver;
            while (::read(m_wake[0], passedOver.data(), passedOver.size()) > 0) {
            }
            const std::scoped_lock lock(m_mutex);
            const auto now = DeadlineStream::Clock::now();
            // Those added meanwhile were not watched, and are kept for the next turn.
            for (std::size_t i = 1; i < watched.size(); ++i) {
                bool ended = now >= m_held[i - 1].end;
                if (watched[i].revents != 0) {
                    const ssize_t received = recv(watched[i].fd, passedOver.data(), passedOver.size(), MSG_DONTWAIT);
                    ended = ended || received == 0 || (received < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
                }
                if (ended) {
                    ::close(m_held[i - 1].socket);
                    m_held[i - 1].socket = -1;
                }
            }
            std::erase_if(m_held, [](const Held& held) { return held.socket < 0; });
        }
    }

    std::array<int, 2> m_wake{};
    std::mutex m_mutex;
    std::vector<Held> m_held;
    bool m_ending = false;
    std::thread m_thread;
};

GuardedHttpServer::GuardedHttpServer() : m_refusals(std::make_unique<Refusals>()) {
    new_task_queue = [this] { return new InlineQueue(*this); };
    set_tcp_nodelay(true);
    // Before it is decoded, and beyond the bound of the body after, so that `PostWithBody` sees the body grow past that
    // bound, plain or packed, and says so, before the library gives up on it.
    set_payload_max_length(DeadlineStream::Limits{}.bodySize);
    // The library's default would let a second server share the port unnoticed.
    set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    set_pre_routing_handler([this](const Request& request, Response& response) { return Screen(request, response); });
}

GuardedHttpServer::~GuardedHttpServer() {
    EndConnections();
}

int GuardedHttpServer::Bind(const std::string& host, int port) {
    const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
    // The library's queue of five would drop connections that come in a burst, and each dropped one waits a second
    // before it tries again.
    if (bound >= 0)
        ::listen(svr_sock_, SOMAXCONN);
    return bound;
}

void GuardedHttpServer::PostWithBody(const std::string& pattern, BodyHandler handler) {
    m_bodyPaths.emplace_back(pattern);
    Post(pattern, [handler = std::move(handler)](const Request& request, Response& response,
                                                 const httplib::ContentReader& read) {
        std::string body;
        bool tooLarge = false;
        // The library unpacks the body as it comes, so this sees its true size before it is all there.
        const bool complete = read([&](const char* data, std::size_t size) {
            tooLarge = size > MAX_BODY_SIZE - body.size();
            if (!tooLarge)
                body.append(data, size);
            return !tooLarge;
        });
        // A length beyond what the library takes at all is refused before any of it is read.
        if (tooLarge || request.get_header_value<std::uint64_t>("Content-Length") > MAX_BODY_SIZE) {
            RefuseAsTooLarge(response);
        } else if (!complete) {
            response.status = 400;
        } else {
            handler(request, body, response);
        }
    });
}

httplib::Server::HandlerResponse GuardedHttpServer::Screen(const Request& request, Response& response) const {
    // Any other request that has a body would have it read whole by the library, however far it unpacks.
    if (request.method == "POST") {
        if (request.is_multipart_form_data())
            response.status = 415;
        else if (std::ranges::none_of(m_bodyPaths,
                                      [&](const std::regex& path) { return std::regex_match(request.path, path); }))
            response.status = 404;
        else
            return HandlerResponse::Unhandled;
    } else if (HasBody(request)) {
        // No other route takes a body, so any is too large.
        RefuseAsTooLarge(response);
    } else if (request.ranges.size() > 1) {
        // The library would build every part in memory, so a few thousand of a large file would take gigabytes.
        response.status = 416;
    } else if (request.method == "GET" || request.method == "HEAD" || request.method == "OPTIONS") {
        return HandlerResponse::Unhandled;
    } else {
        response.status = 405;
    }
    return HandlerResponse::Handled;
}

bool GuardedHttpServer::process_and_close_socket(int socket) {
    const std::scoped_lock lock(m_mutex);
    if (m_ending) {
        ::close(socket);
        return false;
    }
    Reap();
    if (!MakeRoom()) {
        m_refusals->Refuse(socket);
        return false;
    }
    Connection& connection =
        m_connections.emplace_back(Connection{.socket = socket, .accepted = DeadlineStream::Clock::now()});
    try {
        connection.thread = std::thread([this, &connection] { Serve(connection); });
    } catch (const std::system_error& error) {
        engine::Log::Warning("The server could not take a connection: {}", error.what());
        ::close(socket);
        m_connections.pop_back();
        return false;
    }
    return true;
}

bool GuardedHttpServer::MakeRoom() {
    const auto open = std::ranges::count_if(
        m_connections, [](const Connection& connection) { return !connection.finished && !connection.evicted; });
    if (static_cast<std::size_t>(open) < MAX_CONNECTIONS)
        return true;
    // A connection that is still sending its request has kept the server waiting since it came; an answer, since its
    // client last took a byte of it, but only once that is long enough that a slow reader is not taken for a stuck one.
    const auto now = DeadlineStream::Clock::now();
    Connection* chosen = nullptr;
    DeadlineStream::Clock::time_point chosenSince;
    for (Connection& connection : m_connections) {
        if (connection.finished || connection.evicted)
            continue;
        std::optional<DeadlineStream::Clock::time_point> since;
        if (!connection.answering)
            since = connection.accepted;
        else if (const auto waiting = connection.stream->waitingSince(); waiting && now - *waiting >= GIVE_WAY_TIME)
            since = waiting;
        if (since && (!chosen || *since < chosenSince)) {
            chosen = &connection;
            chosenSince = *since;
        }
    }
    if (!chosen)
        return false;
    // Its thread sees the connection end, and closes it.
    ::shutdown(chosen->socket, SHUT_RDWR);
    chosen->evicted = true;
    return true;
}

void GuardedHttpServer::Serve(Connection& connection) {
    DeadlineStream stream(connection.socket, connection.accepted, {}, [&] {
        const std::scoped_lock lock(m_mutex);
        connection.answering = true;
    });
    {
        const std::scoped_lock lock(m_mutex);
        connection.stream = &stream;
    }
    try {
        bool closed = false;
        process_request(stream, true, closed, nullptr);
        stream.Linger();
    } catch (const std::exception& error) {
        engine::Log::Warning("The server could not answer a request: {}", error.what());
    }
    const std::scoped_lock lock(m_mutex);
    connection.stream = nullptr;
    ::close(connection.socket);
    connection.socket = -1;
    connection.finished = true;
}

void GuardedHttpServer::Reap() {
    for (auto connection = m_connections.begin(); connection != m_connections.end();) {
        if (connection->finished) {
            connection->thread.join();
            connection = m_connections.erase(connection);
        } else {
            ++connection;
        }
    }
}

void GuardedHttpServer::EndConnections() {
    std::list<Connection> ending;
    {
        const std::scoped_lock lock(m_mutex);
        m_ending = true;
        for (const Connection& connection : m_connections) {
            if (connection.socket >= 0)
                ::shutdown(connection.socket, SHUT_RDWR);
        }
        // Moving the nodes keeps each thread's reference to its own.
        ending.splice(ending.end(), m_connections);
    }
    for (Connection& connection : ending)
        connection.thread.join();
}

} // namespace platform
