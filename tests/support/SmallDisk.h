#pragma once

#include <cstddef>
#include <filesystem>

namespace support {

/// A small file system mounted over a folder, which a test can fill up, empty again and make read-only, as a
/// player's disk may be. Mounting needs root; where it is refused, `mounted()` is false and the test should skip.
class SmallDisk {
public:
    explicit SmallDisk(std::filesystem::path folder, std::size_t bytes = 4 << 20);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    /// Takes every free byte.
    void Fill();
    /// Gives them back.
    void Empty();
    void SetReadOnly(bool readOnly);

private:
    std::filesystem::path m_folder;
    std::size_t m_bytes;
    bool m_mounted = false;
};

} // namespace support
