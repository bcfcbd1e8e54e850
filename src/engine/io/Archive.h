#pragma once

#include "engine/io/ArchiveLayout.h"
#include "engine/io/Bytes.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

struct zip;

namespace engine {

/// An uncompressed ZIP archive, whose entries are read on demand. A failure throws std::runtime_error.
/// Only an archive whose entries are all stored, lie apart and fit inside it is opened, so that reading it never
/// takes more time or memory than its own size: one that would have to be unpacked is refused at once.
class Archive {
public:
    using Entries = std::map<std::string, Bytes>;

    /// Far beyond any world's bundle.
    static constexpr std::size_t MAX_SIZE = std::size_t{128} << 20;
    static constexpr std::size_t MAX_ENTRIES = 4096;

    static Archive FromFile(const std::filesystem::path& path);
    static Archive FromBytes(Bytes data);

    /// The same entries always give the same bytes. There must be at least one.
    static Bytes Write(const Entries& entries);

    /// In the archive's order.
    std::vector<std::string> names() const;
    bool Contains(const std::string& name) const;
    /// Checks the entry against its checksum.
    Bytes Read(const std::string& name) const;
    /// Reads every entry, to find damage now rather than later.
    void Verify() const;

private:
    Archive() = default;
    static std::vector<ArchiveEntry> CheckLayout(std::string_view data, std::string_view name);
    void RequireEntries(const std::vector<ArchiveEntry>& entries, std::string_view name) const;

    std::shared_ptr<const Bytes> m_data;
    std::shared_ptr<zip> m_zip;
};

} // namespace engine
