#pragma once

#include "platform/server/EventLog.h"

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace engine {
class Clock;
}
namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace platform {

class GuardedHttpServer;

/// Everything the game asks of the network, served on threads of its own for as long as the object lives, within the
/// bounds of a `GuardedHttpServer`:
///   GET /          the time
///   GET /<path>    a file of the site folder
///   POST /collect  {"eventList": [...]}, appended to "analytics.jsonl" in the data folder
///   POST /engage   {"decisionPoint": "Config"}, answered with the "parameters" of "remote-config.json" there
///   POST /attribution/events, /attribution/conversion    the same for "attribution.jsonl" and "conversionData"
class Server {
public:
    struct Options {
        std::filesystem::path siteFolder;
        std::filesystem::path dataFolder;
        std::string host = "127.0.0.1";
        /// 0 takes a free one.
        int port = 0;
        /// How the logs are written; null for the system's own calls.
        engine::FileOperations* files = nullptr;
    };

    /// Throws if it cannot listen there.
    Server(const engine::Clock& clock, Options options);
    ~Server();

    /// Such as "http://127.0.0.1:8080".
    std::string address() const;

private:
    void AddRoutes();
    void Listen();
    void ServeTime(const httplib::Request& request, httplib::Response& response);
    void ServeFile(const httplib::Request& request, httplib::Response& response);
    void Collect(const std::string& body, httplib::Response& response);
    void Engage(const std::string& body, httplib::Response& response);
    void CollectAttribution(const std::string& body, httplib::Response& response);
    void ServeConversionData(const std::string& body, httplib::Response& response);
    /// A member of "remote-config.json", which is read afresh each time. Throws if the file is malformed.
    engine::Json RemoteSetting(const char* key, const engine::Json& fallback) const;

    const engine::Clock& m_clock;
    Options m_options;
    EventLog m_events;
    EventLog m_attributionEvents;
    std::unique_ptr<GuardedHttpServer> m_http;
    std::thread m_thread;
};

} // namespace platform
