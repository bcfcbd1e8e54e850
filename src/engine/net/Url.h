#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Whether the address names this machine: "localhost", 127.0.0.0/8 or ::1.
bool IsLoopbackUrl(const std::string& url);

/// Whether nobody on the network can read or change the traffic: HTTPS, or plain HTTP on loopback.
bool IsSecureUrl(const std::string& url);

/// Percent-encodes everything but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

} // namespace engine
