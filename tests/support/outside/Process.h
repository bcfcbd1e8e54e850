#pragma once

#include "engine/io/Files.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// A program running beside the test. It is ended with this object, and with the test if that crashes.
class Process {
public:
    /// To change its environment, begin the command with "env".
    explicit Process(std::vector<std::string> command, std::string_view input = {});
    ~Process();

    int id() const { return m_id; }
    bool running();
    void Signal(int signal);
    /// The exit status, or 128 plus the signal that killed it.
    int Wait();

    /// What it has written so far.
    std::string output() const;
    std::string errors() const;

private:
    void Reap(int options);

    engine::TemporaryFolder m_streams;
    int m_id = 0;
    std::optional<int> m_status;
};

} // namespace support
