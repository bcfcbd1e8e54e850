#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

/// Throws std::runtime_error unless the ZIP data is laid out as `Archive` reads it: one central directory, and entries
/// that are stored as they are, do not overlap and end before that directory. Reads nothing but the headers.
struct ArchiveEntry {
    std::string_view name;
    std::uint32_t size;
};
/// The entries, in the directory's order.
std::vector<ArchiveEntry> CheckArchiveLayout(std::string_view data, std::size_t maxEntries);

} // namespace engine
