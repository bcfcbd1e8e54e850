#pragma once

#include <filesystem>

namespace app {

/// Keeps a profile folder to one running game, since two would overwrite each other's saves. The system ends the lock
/// with the process, so a crash leaves none behind.
class ProfileLock {
public:
    /// Throws a message for the player when another game holds the folder.
    explicit ProfileLock(const std::filesystem::path& folder);
    ~ProfileLock();
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

private:
    int m_folder;
};

} // namespace app
