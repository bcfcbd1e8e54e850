#include "engine/io/Device.h"

#include "engine/io/Codecs.h"

#include <fmt/format.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

namespace engine::Device {

namespace {

/// The rest of the first line that starts with `prefix`; empty if there is none, or no such file.
std::string FindLine(const char* path, std::string_view prefix = {}) {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(prefix))
            return line.substr(prefix.size());
    }
    return {};
}

utsname SystemName() {
    utsname name{};
    uname(&name);
    return name;
}

std::string MachineId() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        if (std::string id = FindLine(path); !id.empty())
            return id;
    }
    return SystemName().nodename;
}

} // namespace

std::string UniqueId(std::string_view applicationName) {
    return EncodeHex(Sha256(fmt::format("{}:{}", applicationName, MachineId()))).substr(0, 32);
}

std::string OperatingSystem() {
    std::string distribution = FindLine("/etc/os-release", "PRETTY_NAME=");
    std::erase(distribution, '"');
    const utsname name = SystemName();
    return fmt::format("{}{}{} {} {}", distribution, distribution.empty() ? "" : ", ", name.sysname, name.release,
                       name.machine);
}

std::string NewGuid() {
    Bytes bits(16, '\0');
    if (getentropy(bits.data(), bits.size()) != 0)
        throw std::runtime_error("the system has no source of randomness");
    // The marks of version 4, the random kind.
    bits[6] = static_cast<char>((bits[6] & 0x0f) | 0x40);
    bits[8] = static_cast<char>((bits[8] & 0x3f) | 0x80);
    std::string guid = EncodeHex(bits);
    for (const int position : {8, 13, 18, 23})
        guid.insert(position, 1, '-');
    return guid;
}

std::filesystem::path ExecutableFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path ProgramDataFolder(std::string_view program, std::string_view name) {
    const std::filesystem::path executables = ExecutableFolder();
    std::filesystem::path beside = executables / name;
    std::error_code error;
    if (std::filesystem::is_directory(beside, error))
        return beside;
    return (executables / "../share" / program / name).lexically_normal();
}

std::filesystem::path UserDataFolder() {
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && folder[0] == '/')
        return folder;
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : ".";
    }
    return std::filesystem::path(home) / ".local/share";
}

} // namespace engine::Device
