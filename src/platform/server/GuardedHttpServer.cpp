#include "platform/server/GuardedHttpServer.h"

#include "engine/core/Log.h"

#include <sys/socket.h>
#include <unistd.h>

namespace platform {

using httplib::Request;
using httplib::Response;

namespace {

constexpr std::string_view REFUSAL =
    "HTTP/1.1 503 Service Unavailable\r\nConnection: close\r\nContent-Length: 0\r\nRetry-After: 2\r\n\r\n";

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

GuardedHttpServer::GuardedHttpServer() {
    new_task_queue = [this] { return new InlineQueue(*this); };
    set_tcp_nodelay(true);
    // Before it is decoded; `PostWithBody` bounds it after.
    set_payload_max_length(MAX_BODY_SIZE);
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
        if (tooLarge) {
            response.status = 413;
            response.set_content("the body is too large", "text/plain");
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
        send(socket, REFUSAL.data(), REFUSAL.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        ::close(socket);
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
    const auto oldest = std::ranges::find_if(m_connections, [](const Connection& connection) {
        return !connection.finished && !connection.evicted && !connection.answering;
    });
    if (oldest == m_connections.end())
        return false;
    // Its thread sees the connection end, and closes it.
    ::shutdown(oldest->socket, SHUT_RDWR);
    oldest->evicted = true;
    return true;
}

void GuardedHttpServer::Serve(Connection& connection) {
    DeadlineStream stream(connection.socket, connection.accepted, {}, [&] {
        const std::scoped_lock lock(m_mutex);
        connection.answering = true;
    });
    try {
        bool closed = false;
        process_request(stream, true, closed, nullptr);
        stream.Linger();
    } catch (const std::exception& error) {
        engine::Log::Warning("The server could not answer a request: {}", error.what());
    }
    const std::scoped_lock lock(m_mutex);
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
