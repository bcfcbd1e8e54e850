#include "app/ProfileLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <thread>

namespace app {

namespace {

/// A game that has just been closed gets a second to let go.
constexpr int ATTEMPTS = 20;
constexpr std::chrono::milliseconds ATTEMPT_INTERVAL{50};

} // namespace

ProfileLock::ProfileLock(const std::filesystem::path& folder)
    : m_folder(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        // A file system that knows no locks is no reason to refuse the player.
        if (flock(m_folder, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)
            return;
        std::this_thread::sleep_for(ATTEMPT_INTERVAL);
    }
    close(m_folder);
    throw std::runtime_error(fmt::format("Lumbrix is already running on the profile in \"{}\"", folder.string()));
}

ProfileLock::~ProfileLock() {
    if (m_folder >= 0)
        close(m_folder);
}

} // namespace app
