#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// An outside service that wants to know of the game only who is playing.
class IdentityService {
public:
    static constexpr std::string_view AVAILABLE = "available";

    virtual ~IdentityService() = default;

    /// Checks, and mends where it can, what the service depends on, and answers on the main thread.
    virtual void CheckDependencies(std::function<void(std::string_view status)> onChecked) = 0;
    virtual void SetUserID(std::string userID) = 0;
};

/// Keeps the player id for the run and tells nobody.
class LocalIdentityService : public IdentityService {
public:
    void CheckDependencies(std::function<void(std::string_view)> onChecked) override { onChecked(AVAILABLE); }
    void SetUserID(std::string userID) override { m_userID = std::move(userID); }
    const std::string& userID() const { return m_userID; }

private:
    std::string m_userID;
};

} // namespace platform
