/*
 * Starts a command as a child whose three standard streams are files in a temporary folder. Output
 * can therefore be read while it runs, and no full pipe can block it. Reap stores the exit status
 * once, and running, Signal and Wait all rest on it.
 */
#include "support/outside/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>

namespace support {

using namespace engine;

Process::Process(std::vector<std::string> command, std::string_view input) {
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    // execvp needs the closing null. The pointers lead into `command`, which outlives the fork.
    arguments.push_back(nullptr);
    const std::array streams{m_streams / "input", m_streams / "output", m_streams / "errors"};
    for (int stream = 0; stream < 3; ++stream)
        WriteFile(streams[stream], stream == STDIN_FILENO ? input : "");

    m_id = fork();
    if (m_id < 0)
        throw std::runtime_error("cannot start " + command.front());
    if (m_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // dup2 clears close-on-exec on the copy, so the program inherits only streams 0 to 2 from
        // here.
        for (int stream = 0; stream < 3; ++stream)
            dup2(open(streams[stream].c_str(), O_RDWR | O_CLOEXEC), stream);
        execvp(arguments.front(), arguments.data());
        // Reached only if execvp fails. _exit skips the exit handlers copied from the test.
        _exit(127);
    }
}

Process::~Process() {
    Signal(SIGTERM);
    Wait();
}

bool Process::running() {
    Reap(WNOHANG);
    return !m_status;
}

void Process::Signal(int signal) {
    if (running())
        kill(m_id, signal);
}

int Process::Wait() {
    Reap(0);
    return m_status.value_or(-1);
}

std::string Process::output() const {
    return ReadFile(m_streams / "output");
}

std::string Process::errors() const {
    return ReadFile(m_streams / "errors");
}

void Process::Reap(int options) {
    int status = 0;
    // With WNOHANG, waitpid gives 0 while the child runs, and the status stays empty. Death by
    // SIGTERM, signal 15, gives 143.
    if (!m_status && TEMP_FAILURE_RETRY(waitpid(m_id, &status, options)) == m_id)
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace support
