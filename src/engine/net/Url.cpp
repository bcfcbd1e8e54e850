/*
 * Classifies addresses as loopback or secure from the parts libcurl splits them into, and
 * percent-encodes text. A malformed address yields empty parts, which match no host or scheme, so
 * both checks answer false.
 */
#include "engine/net/Url.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>

namespace engine {

namespace {

/// Read by the parser that the transfer uses, so that the two cannot disagree. Empty for a malformed address.
std::string Piece(const std::string& url, CURLUPart which) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), which, &text, 0) != CURLUE_OK)
        return {};
    // curl_url_get allocates the text, which must be released with curl_free.
    const std::unique_ptr<char, void (*)(void*)> owned(text, curl_free);
    return owned.get();
}

} // namespace

bool IsLoopbackUrl(const std::string& url) {
    const std::string host = Piece(url, CURLUPART_HOST);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

bool IsSecureUrl(const std::string& url) {
    const std::string scheme = Piece(url, CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && IsLoopbackUrl(url));
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        // Bytes from 128 up are escaped whatever the locale, so a UTF-8 "é" becomes %C3%A9.
        if ((c < 128 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~')
            escaped += static_cast<char>(c);
        else
            escaped += fmt::format("%{:02X}", c);
    }
    return escaped;
}

} // namespace engine
