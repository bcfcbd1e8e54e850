#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Facts about the machine and the running program.
namespace engine::Device {

/// 32 hex digits that stay the same on this machine, and from which the machine's own id cannot be worked out.
std::string UniqueId(std::string_view applicationName);

/// Such as "Debian GNU/Linux 12 (bookworm), Linux 6.1.0 x86_64".
std::string OperatingSystem();

/// A random GUID: lower-case hex digits in groups of 8-4-4-4-12.
std::string NewGuid();

std::filesystem::path ExecutableFolder();

/// A folder of the program's data: beside the executable, as in a build folder, or else in `share/<program>/` beside
/// the `bin/` that holds it, as installed.
std::filesystem::path ProgramDataFolder(std::string_view program, std::string_view name);

/// $XDG_DATA_HOME, or its default below the home folder.
std::filesystem::path UserDataFolder();

} // namespace engine::Device
