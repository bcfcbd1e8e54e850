#include "platform/shell/Programs.h"

#include "engine/io/Files.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <stop_token>
#include <system_error>
#include <thread>

namespace platform {

namespace {

constexpr const char* NOWHERE = "/dev/null";

/// A child that inherits neither our open files nor the signals we block or ignore.
class Spawner {
public:
    Spawner(const char* outputFile, const char* errorFile) {
        posix_spawn_file_actions_init(&m_files);
        posix_spawn_file_actions_addopen(&m_files, STDIN_FILENO, NOWHERE, O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&m_files, STDOUT_FILENO, outputFile, O_WRONLY | O_CREAT, 0600);
        posix_spawn_file_actions_addopen(&m_files, STDERR_FILENO, errorFile, O_WRONLY | O_CREAT, 0600);
        posix_spawn_file_actions_addclosefrom_np(&m_files, STDERR_FILENO + 1);

        posix_spawnattr_init(&m_attributes);
        sigset_t signals;
        sigemptyset(&signals);
        posix_spawnattr_setsigmask(&m_attributes, &signals);
        sigaddset(&signals, SIGPIPE);
        posix_spawnattr_setsigdefault(&m_attributes, &signals);
    }
    ~Spawner() {
        posix_spawnattr_destroy(&m_attributes);
        posix_spawn_file_actions_destroy(&m_files);
    }
    Spawner(const Spawner&) = delete;
    Spawner& operator=(const Spawner&) = delete;

    pid_t Spawn(CommandLine command, short flags) {
        // A NUL would silently cut its argument short.
        const auto holdsNul = [](const std::string& argument) { return argument.find('\0') != std::string::npos; };
        if (command.empty() || std::ranges::any_of(command, holdsNul))
            throw std::invalid_argument("not a valid command line");

        std::vector<char*> arguments;
        for (std::string& argument : command)
            arguments.push_back(argument.data());
        arguments.push_back(nullptr);

        posix_spawnattr_setflags(&m_attributes, flags | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        pid_t child = 0;
        if (const int error = posix_spawnp(&child, arguments[0], &m_files, &m_attributes, arguments.data(), environ))
            throw std::system_error(error, std::generic_category(), "cannot start " + command[0]);
        return child;
    }

private:
    posix_spawn_file_actions_t m_files;
    posix_spawnattr_t m_attributes;
};

int WaitForExit(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return EXIT_FAILURE;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

/// Whether the child, which leads a process group of its own, ended in time. If not, the whole group is killed.
bool EndsWithin(pid_t child, std::chrono::milliseconds limit) {
    const int handle = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    pollfd watch{.fd = handle, .events = POLLIN, .revents = 0};
    int ready = -1;
    // A signal starts the wait anew, which stretches the limit only by as much as it came late.
    while (handle >= 0 && (ready = poll(&watch, 1, static_cast<int>(limit.count()))) < 0 && errno == EINTR) {
    }
    if (handle >= 0)
        close(handle);
    if (ready > 0)
        return true;
    kill(-child, SIGKILL);
    return false;
}

} // namespace

void StartProgram(const CommandLine& command) {
    // In a process group of its own, it survives an interrupt of the game in the terminal.
    const pid_t child = Spawner(NOWHERE, NOWHERE).Spawn(command, POSIX_SPAWN_SETPGROUP);
    std::thread(WaitForExit, child).detach();
}

ProgramResult RunProgram(const CommandLine& command, std::optional<std::chrono::milliseconds> timeLimit,
                         std::stop_token stop) {
    // Unlike pipes, files never fill up and stall the program.
    const engine::TemporaryFolder folder;
    const auto output = folder / "output";
    const auto errors = folder / "errors";
    // In a group of its own, it can be stopped with whatever it has started.
    const pid_t child = Spawner(output.c_str(), errors.c_str()).Spawn(command, timeLimit ? POSIX_SPAWN_SETPGROUP : 0);
    bool timedOut = false;
    if (timeLimit) {
        // Until it is reaped, its number cannot go to another.
        const std::stop_callback onStop(stop, [child] { kill(-child, SIGKILL); });
        timedOut = !EndsWithin(child, *timeLimit);
    }
    const int exitCode = WaitForExit(child);
    return {exitCode, engine::ReadFile(output), engine::ReadFile(errors), timedOut};
}

} // namespace platform
