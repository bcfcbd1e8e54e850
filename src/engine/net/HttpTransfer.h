/*
 * Carries one HTTP request through libcurl and keeps its outcome for the caller to read. Start
 * takes the address, the static callbacks get data and progress through an untyped pointer, and
 * Finish receives the closing CURLcode.
 */
#pragma once

#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <array>

namespace engine {

/// One request's libcurl handle and outcome. Private to HttpClient.
class HttpTransfer {
public:
    HttpTransfer(std::shared_ptr<CURLM> multi, std::optional<Bytes> upload, const HttpOptions& options,
                 const std::filesystem::path& caFile);
    ~HttpTransfer();
    // The transfer holds its libcurl handle as a raw pointer, which a copy would share.
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    static HttpTransfer& Of(CURL* handle);

    void Start(const std::string& url);
    /// Takes libcurl's verdict; a redirect starts the transfer again.
    void Finish(CURLcode result);

    bool done() const { return m_done; }
    const std::string& error() const { return m_error; }
    int status() const { return static_cast<int>(m_status); }
    float progress() const { return m_progress; }
    const Bytes& body() const { return m_body; }

private:
    // libcurl always passes 1 for the unnamed argument, so size alone is the byte count.
    static std::size_t OnData(char* data, std::size_t, std::size_t size, void* self);
    // A nonzero return makes libcurl abort the transfer.
    static int OnProgress(void* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t sent);

    void Redirect(const std::string& url);
    void Fail(std::string error);

    std::shared_ptr<CURLM> m_multi;
    CURL* m_handle;
    curl_slist* m_headers = nullptr;
    std::optional<Bytes> m_upload;
    HttpOptions m_options;
    std::array<char, CURL_ERROR_SIZE> m_curlError{};
    bool m_loopback = false;
    int m_redirects = 0;
    curl_off_t m_bytesMoved = 0;
    double m_lastMoveTime = 0;

    bool m_done = false;
    std::string m_error;
    // A long, the type through which curl_easy_getinfo writes a response code.
    long m_status = 0;
    float m_progress = 0;
    Bytes m_body;
};

} // namespace engine
