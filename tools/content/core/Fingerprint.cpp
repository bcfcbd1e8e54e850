/*
 * Folds bytes into a 64-bit hash with FNV-1a steps. The other methods come down to Add, and the
 * order of calls affects the value.
 */
#include "content/core/Fingerprint.h"

#include "content/core/Files.h"

namespace content {

Fingerprint& Fingerprint::Add(std::string_view bytes) {
    constexpr std::uint64_t FNV_PRIME = 0x100000001b3;
    for (const char byte : bytes)
        m_value = (m_value ^ static_cast<unsigned char>(byte)) * FNV_PRIME;
    // The length keeps "ab", "c" apart from "a", "bc".
    m_value = (m_value ^ bytes.size()) * FNV_PRIME;
    return *this;
}

Fingerprint& Fingerprint::AddFile(const std::filesystem::path& file) {
    return Add(engine::ReadFile(file));
}

Fingerprint& Fingerprint::AddFolder(const std::filesystem::path& folder) {
    // Relative names make a renamed or moved file count as a change.
    for (const std::filesystem::path& file : ListFiles(folder))
        Add(file.lexically_relative(folder).string()).AddFile(file);
    return *this;
}

} // namespace content
