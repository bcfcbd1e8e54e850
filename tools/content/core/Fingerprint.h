#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace content {

/// A hash of everything that an output is made from. It depends on contents alone, not on dates or on where the
/// checkout lies. It is a value: work out what several tasks share once, then copy it.
class Fingerprint {
public:
    Fingerprint& Add(std::string_view bytes);
    Fingerprint& AddFile(const std::filesystem::path& file);
    /// The names and contents of all files in and below a folder, which need not exist.
    Fingerprint& AddFolder(const std::filesystem::path& folder);

    std::uint64_t value() const { return m_value; }

private:
    std::uint64_t m_value = 0xcbf29ce484222325;
};

} // namespace content
