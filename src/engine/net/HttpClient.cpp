#include "engine/net/HttpClient.h"

#include "engine/net/HttpTransfer.h"

#include <algorithm>

namespace engine {

namespace {

bool IsOver(const std::weak_ptr<HttpTransfer>& weak) {
    const auto transfer = weak.lock();
    return !transfer || transfer->done();
}

} // namespace

HttpRequest::HttpRequest() = default;
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

bool HttpRequest::done() const {
    return m_transfer->done();
}

const std::string& HttpRequest::error() const {
    return m_transfer->error();
}

int HttpRequest::status() const {
    return m_transfer->status();
}

float HttpRequest::progress() const {
    return m_transfer->progress();
}

const Bytes& HttpRequest::body() const {
    return m_transfer->body();
}

HttpRequest HttpClient::Get(const std::string& url, const HttpOptions& options) {
    return Start(url, std::nullopt, options);
}

HttpRequest HttpClient::Post(const std::string& url, Bytes body, const HttpOptions& options) {
    return Start(url, std::move(body), options);
}

HttpRequest HttpClient::Start(const std::string& url, std::optional<Bytes> body, const HttpOptions& options) {
    if (!m_multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi.reset(curl_multi_init(), [](CURLM* multi) {
            curl_multi_cleanup(multi);
            curl_global_cleanup();
        });
    }
    HttpRequest request;
    request.m_transfer = std::make_shared<HttpTransfer>(m_multi, std::move(body), options, m_caFile);
    request.m_transfer->Start(url);
    m_running.push_back(request.m_transfer);
    return request;
}

void HttpClient::Poll() {
    // One round reads only so much, which at one round a frame would throttle a download.
    constexpr int MAX_ROUNDS = 32;

    std::erase_if(m_running, IsOver);
    if (m_running.empty())
        return;
    int count = 0;
    int ready = 1;
    for (int round = 0; round < MAX_ROUNDS && ready > 0; ++round) {
        curl_multi_perform(m_multi.get(), &count);
        curl_multi_wait(m_multi.get(), nullptr, 0, 0, &ready);
    }
    while (const CURLMsg* message = curl_multi_info_read(m_multi.get(), &count))
        HttpTransfer::Of(message->easy_handle).Finish(message->data.result);
}

bool HttpClient::busy() const {
    return !std::ranges::all_of(m_running, IsOver);
}

void HttpClient::Wait(double seconds) {
    if (busy())
        curl_multi_poll(m_multi.get(), nullptr, 0, static_cast<int>(seconds * 1000), nullptr);
}

} // namespace engine
