#pragma once

#include "engine/net/HttpClient.h"

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace support {

/// Answers every request on a loopback port with the bytes it is told to, however wrong they are.
class CannedServer {
public:
    enum class Then { HANG_UP, STALL };

    CannedServer();
    ~CannedServer();

    const std::string& address() const { return m_address; }
    void Answer(std::string bytes, Then then = Then::HANG_UP);
    /// The first line of each request so far.
    std::vector<std::string> requests() const;

    /// A well-formed answer. Each extra header must end with "\r\n".
    static std::string Reply(int status, std::string_view body, std::string_view headers = {});

private:
    void Serve(int connection);

    int m_listener;
    std::string m_address;
    mutable std::mutex m_mutex;
    std::string m_answer;
    Then m_then = Then::HANG_UP;
    std::vector<std::string> m_requests;
    std::vector<int> m_connections;
    std::thread m_thread;
};

/// Polls in real time until no request is under way.
void FinishRequests(engine::HttpClient& client);
/// The same, handing the finished request back.
engine::HttpRequest Finish(engine::HttpClient& client, engine::HttpRequest request);

} // namespace support
