#pragma once

#include "engine/io/Bytes.h"

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

struct zip;

namespace engine {

/// An uncompressed ZIP archive, whose entries are read on demand. A failure throws std::runtime_error.
class Archive {
public:
    using Entries = std::map<std::string, Bytes>;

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

    std::shared_ptr<const Bytes> m_data;
    std::shared_ptr<zip> m_zip;
};

} // namespace engine
