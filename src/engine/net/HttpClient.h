#pragma once

#include "engine/io/Bytes.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class HttpTransfer;

struct HttpOptions {
    /// Seconds for the whole request; 0 for no limit.
    double timeout = 30;
    /// Seconds to connect, and seconds without a byte moving.
    double stallTimeout = 15;
    /// The longest answer that is accepted, in bytes.
    std::size_t maxSize = 1 << 20;
};

/// A request under way or finished, to be looked at once a frame. Destroying or replacing it cancels it.
class HttpRequest {
public:
    /// No request: it tests false, and must not be asked anything else.
    HttpRequest();
    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    explicit operator bool() const { return m_transfer != nullptr; }

    bool done() const;
    /// Done, with a complete answer whose status is 2xx.
    bool succeeded() const { return done() && error().empty(); }
    /// Why it failed; empty otherwise.
    const std::string& error() const;
    /// The HTTP status; 0 if none came.
    int status() const;
    /// The share of the answer that has arrived, from 0 to 1.
    float progress() const;
    const Bytes& body() const;

private:
    friend class HttpClient;

    std::shared_ptr<HttpTransfer> m_transfer;
};

/// HTTP without threads or callbacks. An address that is not loopback must be HTTPS, also after a redirect, and
/// certificates are always verified. Bad addresses do not throw: their requests fail.
class HttpClient {
public:
    HttpClient() = default;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Trusts the authorities in this PEM file instead of the system's; an empty path means the system's.
    void SetCaFile(std::filesystem::path file) { m_caFile = std::move(file); }

    [[nodiscard]] HttpRequest Get(const std::string& url, const HttpOptions& options = {});
    /// Sends `body` as JSON.
    [[nodiscard]] HttpRequest Post(const std::string& url, Bytes body, const HttpOptions& options = {});

    /// Moves every request on without blocking.
    void Poll();
    /// Whether any request is under way.
    bool busy() const;
    /// Blocks until Poll has something to do, or for `seconds` at most.
    void Wait(double seconds);

private:
    HttpRequest Start(const std::string& url, std::optional<Bytes> body, const HttpOptions& options);

    /// libcurl's multi handle, made on first use and shared with the requests, which may outlive the client.
    std::shared_ptr<void> m_multi;
    std::vector<std::weak_ptr<HttpTransfer>> m_running;
    std::filesystem::path m_caFile;
};

} // namespace engine
