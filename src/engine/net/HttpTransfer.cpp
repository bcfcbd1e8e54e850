#include "engine/net/HttpTransfer.h"

#include "engine/net/Url.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

namespace {

constexpr int MAX_REDIRECTS = 5;

long Milliseconds(double seconds) {
    return static_cast<long>(seconds * 1000);
}

} // namespace

HttpTransfer::HttpTransfer(std::shared_ptr<CURLM> multi, std::optional<Bytes> upload, const HttpOptions& options,
                           const std::filesystem::path& caFile)
    : m_multi(std::move(multi)), m_handle(curl_easy_init()), m_upload(std::move(upload)), m_options(options) {
    if (!m_handle)
        throw std::bad_alloc();
    curl_easy_setopt(m_handle, CURLOPT_PRIVATE, this);
    curl_easy_setopt(m_handle, CURLOPT_ERRORBUFFER, m_curlError.data());
    curl_easy_setopt(m_handle, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(m_handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(m_handle, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(m_handle, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(m_handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(m_handle, CURLOPT_NOSIGNAL, 1L);
    // Otherwise cancelling waits for a name lookup that is under way.
    curl_easy_setopt(m_handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(m_handle, CURLOPT_TIMEOUT_MS, Milliseconds(options.timeout));
    curl_easy_setopt(m_handle, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(options.stallTimeout));
    if (!caFile.empty()) {
        curl_easy_setopt(m_handle, CURLOPT_CAINFO, caFile.c_str());
        curl_easy_setopt(m_handle, CURLOPT_CAPATH, nullptr);
    }
    if (m_upload) {
        m_headers = curl_slist_append(curl_slist_append(nullptr, "Content-Type: application/json"), "Expect:");
        curl_easy_setopt(m_handle, CURLOPT_HTTPHEADER, m_headers);
        curl_easy_setopt(m_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_upload->size()));
        curl_easy_setopt(m_handle, CURLOPT_POSTFIELDS, m_upload->data());
    }
}

HttpTransfer::~HttpTransfer() {
    curl_multi_remove_handle(m_multi.get(), m_handle);
    curl_easy_cleanup(m_handle);
    curl_slist_free_all(m_headers);
}

HttpTransfer& HttpTransfer::Of(CURL* handle) {
    void* self = nullptr;
    curl_easy_getinfo(handle, CURLINFO_PRIVATE, &self);
    return *static_cast<HttpTransfer*>(self);
}

void HttpTransfer::Start(const std::string& url) {
    if (!IsSecureUrl(url))
        return Fail("the address is neither HTTPS nor loopback");
    m_loopback = IsLoopbackUrl(url);
    m_body.clear();
    m_bytesMoved = 0;
    m_lastMoveTime = 0;
    curl_easy_setopt(m_handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(m_handle, CURLOPT_NOPROXY, m_loopback ? "*" : nullptr);
    if (const CURLMcode result = curl_multi_add_handle(m_multi.get(), m_handle); result != CURLM_OK)
        Fail(curl_multi_strerror(result));
}

void HttpTransfer::Finish(CURLcode result) {
    curl_multi_remove_handle(m_multi.get(), m_handle);
    curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &m_status);
    char* redirect = nullptr;
    curl_easy_getinfo(m_handle, CURLINFO_REDIRECT_URL, &redirect);

    if (!m_error.empty())
        return Fail(m_error);
    if (result != CURLE_OK)
        return Fail(m_curlError[0] ? m_curlError.data() : curl_easy_strerror(result));
    if (redirect)
        return Redirect(redirect);
    if (m_status / 100 != 2)
        return Fail(fmt::format("HTTP status {}", m_status));
    m_progress = 1;
    m_done = true;
}

void HttpTransfer::Redirect(const std::string& url) {
    if (++m_redirects > MAX_REDIRECTS)
        return Fail("too many redirects");
    if (!m_loopback && IsLoopbackUrl(url))
        return Fail("a remote server redirected to this machine");
    Start(url);
}

void HttpTransfer::Fail(std::string error) {
    m_error = std::move(error);
    m_done = true;
}

std::size_t HttpTransfer::OnData(char* data, std::size_t, std::size_t size, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    if (transfer.m_body.size() + size > transfer.m_options.maxSize) {
        transfer.m_error = fmt::format("the answer is longer than {} bytes", transfer.m_options.maxSize);
        return 0;
    }
    transfer.m_body.append(data, size);
    return size;
}

int HttpTransfer::OnProgress(void* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t sent) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    transfer.m_progress = total > 0 ? std::min(static_cast<float>(received) / static_cast<float>(total), 1.0f) : 0;

    double time = 0;
    curl_easy_getinfo(transfer.m_handle, CURLINFO_TOTAL_TIME, &time);
    if (received + sent != transfer.m_bytesMoved) {
        transfer.m_bytesMoved = received + sent;
        transfer.m_lastMoveTime = time;
    } else if (time - transfer.m_lastMoveTime > transfer.m_options.stallTimeout) {
        transfer.m_error = "the server stopped answering";
    }
    return transfer.m_error.empty() ? 0 : 1;
}

} // namespace engine
