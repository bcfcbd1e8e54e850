#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {

/// What differs between installations: addresses, ids and keys. The run's is `engine::Shared<Deployment>()`.
struct Deployment {
    static constexpr std::string_view PATH = "JSON/Deployment.json";
    /// A settings file holds a few addresses and keys.
    static constexpr std::size_t MAX_FILE_SIZE = std::size_t{64} << 10;

    /// Base addresses without a closing slash. An empty one stands for the built-in server, until that is running.
    std::string contentServer;
    std::string timeServer;
    std::string collectServer;
    std::string engageServer;
    /// The certificate authorities to trust instead of the system's, if any.
    std::string caFile;
    /// 32 hex digits.
    std::string profileKey;
    std::string applicationId;
    std::string analyticsEnvironmentKey;
    std::string attributionDeveloperKey;
    std::string offerWallAppId;
    std::string offerWallSecurityToken;
    std::string supportAddress;

    /// The packed settings of the running runtime.
    Deployment();

    /// Takes over the keys that a settings file holds. Throws a one-line message if anything in it is wrong.
    void Apply(const std::filesystem::path& file);

    bool needsBuiltInServer() const;
    /// Fills in every empty address.
    void UseBuiltInServer(const std::string& address);
};

} // namespace platform
