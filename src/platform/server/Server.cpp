#include "platform/server/Server.h"

#include "engine/core/LenientJson.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/time/Clock.h"
#include "platform/server/GuardedHttpServer.h"
#include "platform/server/TimeAnswer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

namespace platform {

using namespace engine;
using httplib::Request;
using httplib::Response;
namespace fs = std::filesystem;

namespace {

Json ParseBody(std::string_view text) {
    Json body = ParseJsonOrNull(text);
    if (!body.is_object())
        throw std::invalid_argument("the body must be a JSON object");
    return body;
}

/// Answers a request by a method of the server, turning what it throws into the status that says why.
template <typename Work>
void Guard(Response& response, Work&& work) {
    try {
        work();
    } catch (const std::invalid_argument& error) {
        response.status = 400;
        response.set_content(error.what(), "text/plain");
    } catch (const std::length_error& error) {
        response.status = 413;
        response.set_content(error.what(), "text/plain");
    } catch (const std::exception& error) {
        Log::Warning("The server could not answer a request: {}", error.what());
        response.status = 500;
    }
}

void Answer(Response& response, const Json& body) {
    response.set_content(WriteJson(body), "application/json");
}

/// The parameters of every trigger that names one of the events, event by event.
Json FindTriggered(const Json& triggers, const Json& events) {
    Json triggered = Json::array();
    for (const Json& event : events) {
        for (const Json& trigger : triggers) {
            if (trigger.is_object() && trigger.value("eventName", Json()) == event["eventName"])
                triggered.push_back(trigger.value("parameters", Json::object()));
        }
    }
    return triggered;
}

/// The regular file at a request's path, unless that or a link on the way leads out of the folder.
std::optional<fs::path> FindFile(const fs::path& folder, std::string_view path) {
    if (!IsContainedPath(path))
        return std::nullopt;
    std::error_code error;
    const fs::path file = fs::canonical(folder / path, error);
    if (error || !fs::is_regular_file(file) ||
        !IsContainedPath(file.lexically_relative(fs::canonical(folder)).string()))
        return std::nullopt;
    return file;
}

/// Answers with the regular file at `path` a piece at a time, as the client takes it, so that no answer is ever held
/// whole, however large the file and however many clients wait on one. False if it is not a regular file that opens.
bool AnswerWithFile(Response& response, const fs::path& path, const std::string& type) {
    struct File {
        int descriptor;
        ~File() { ::close(descriptor); }
    };
    // A FIFO put in the file's place would otherwise hold the connection until a writer comes.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    auto file = std::make_shared<File>(descriptor);
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    response.set_content_provider(static_cast<std::size_t>(status.st_size), type,
                                  [file](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                      std::array<char, 64 << 10> piece;
                                      const ssize_t count =
                                          pread(file->descriptor, piece.data(), std::min(length, piece.size()),
                                                static_cast<off_t>(offset));
                                      if (count < 0 && errno == EINTR)
                                          return true;
                                      // A file cut short meanwhile ends the answer early, which the client sees by its
                                      // length.
                                      return count > 0 && sink.write(piece.data(), static_cast<std::size_t>(count));
                                  });
    return true;
}

FileOperations& FilesOf(const Server::Options& options) {
    return options.files ? *options.files : SystemFileOperations();
}

} // namespace

Server::Server(const Clock& clock, Options options)
    : m_clock(clock), m_options(std::move(options)),
      m_events(m_options.dataFolder / "analytics.jsonl", FilesOf(m_options)),
      m_attributionEvents(m_options.dataFolder / "attribution.jsonl", FilesOf(m_options)),
      m_http(std::make_unique<GuardedHttpServer>()) {
    AddRoutes();
    Listen();
}

Server::~Server() {
    m_http->stop();
    m_thread.join();
}

std::string Server::address() const {
    const bool isIpv6 = m_options.host.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", isIpv6 ? '[' + m_options.host + ']' : m_options.host, m_options.port);
}

void Server::AddRoutes() {
    const auto get = [this](auto method) {
        return [this, method](const Request& request, Response& response) {
            Guard(response, [&] { (this->*method)(request, response); });
        };
    };
    const auto post = [this](auto method) {
        return [this, method](const Request&, const std::string& body, Response& response) {
            Guard(response, [&] { (this->*method)(body, response); });
        };
    };
    m_http->Get("/", get(&Server::ServeTime));
    m_http->Get("/.{1,255}", get(&Server::ServeFile));
    m_http->PostWithBody("/collect(/api)?", post(&Server::Collect));
    m_http->PostWithBody("/(engage)?", post(&Server::Engage));
    m_http->PostWithBody("/attribution/events", post(&Server::CollectAttribution));
    m_http->PostWithBody("/attribution/conversion", post(&Server::ServeConversionData));
}

void Server::Listen() {
    const int wanted = m_options.port;
    m_options.port = m_http->Bind(m_options.host, wanted);
    if (m_options.port < 0)
        throw std::runtime_error(fmt::format("cannot listen on {}, port {}", m_options.host, wanted));

    m_thread = std::thread([this] { m_http->listen_after_bind(); });
    // A stop that comes before the server runs would be lost.
    while (!m_http->is_running())
        std::this_thread::sleep_for(std::chrono::microseconds(50));
}

void Server::ServeTime(const Request&, Response& response) {
    response.set_header("Cache-Control", "no-store");
    response.set_content(EncodeTimeAnswer(m_clock.utcNow()), "text/plain");
}

void Server::ServeFile(const Request& request, Response& response) {
    const auto file = FindFile(m_options.siteFolder, std::string_view(request.path).substr(1));
    if (!file || !AnswerWithFile(response, *file,
                                 file->extension() == ".json" ? "application/json" : "application/octet-stream"))
        response.status = 404;
}

void Server::Collect(const std::string& body, Response& response) {
    const Json events = ParseBody(body)["eventList"];
    m_events.Append(events);
    // The events are kept by now, so a faulty file must not have them sent again.
    response.status = 204;
    Log::CatchErrors("The server could not look for triggers", [&] {
        if (const Json triggered = FindTriggered(RemoteSetting("triggers", {}), events); !triggered.empty()) {
            response.status = 200;
            Answer(response, {{"triggered", triggered}});
        }
    });
}

void Server::Engage(const std::string& body, Response& response) {
    const bool asksForConfig = ParseBody(body).value("decisionPoint", Json("Config")) == "Config";
    Answer(response, {{"parameters", asksForConfig ? RemoteSetting("parameters", Json::object()) : Json::object()}});
}

void Server::CollectAttribution(const std::string& body, Response& response) {
    m_attributionEvents.Append(ParseBody(body)["eventList"]);
    response.status = 204;
}

void Server::ServeConversionData(const std::string&, Response& response) {
    Answer(response, RemoteSetting("conversionData", {{"af_status", "Organic"}}));
}

Json Server::RemoteSetting(const char* key, const Json& fallback) const {
    // Hand-written overrides: a few keys, never near this.
    constexpr std::size_t LARGEST_REMOTE_CONFIGURATION = 1 << 20;
    const fs::path file = m_options.dataFolder / "remote-config.json";
    try {
        return fs::exists(file) ? ParseJson(ReadFile(file, LARGEST_REMOTE_CONFIGURATION)).value(key, fallback)
                                : fallback;
    } catch (const Json::exception& error) {
        throw std::runtime_error(fmt::format("'{}' is malformed: {}", file.string(), error.what()));
    }
}

} // namespace platform
