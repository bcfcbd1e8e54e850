/*
 * Mounts a size-limited tmpfs over a folder and detaches it again when the object goes. One helper
 * builds the mount options, so that the first mount and each remount name the same size. Filling
 * works through a single extra file, and emptying the disk means removing that file.
 */
#include "support/SmallDisk.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/mount.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace support {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view FILLER_NAME = ".filler";

std::string MountOptions(std::size_t bytes) {
    return fmt::format("size={},mode=0755", bytes);
}

} // namespace

SmallDisk::SmallDisk(fs::path folder, std::size_t bytes) : m_folder(std::move(folder)), m_bytes(bytes) {
    m_mounted = mount("lumbrix-test", m_folder.c_str(), "tmpfs", 0, MountOptions(bytes).c_str()) == 0;
}

SmallDisk::~SmallDisk() {
    // Detached, so that files the game still holds open do not keep it.
    if (m_mounted)
        umount2(m_folder.c_str(), MNT_DETACH);
}

void SmallDisk::Fill() {
    const int file = open((m_folder / FILLER_NAME).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (file < 0)
        throw std::system_error(errno, std::generic_category(), "cannot make the filler");
    const std::array<char, 4096> page{};
    // Whole pages of 4096 bytes go first, then halves of that down to 1 byte, so that a remainder
    // too small for one size is still taken by a smaller one. Each size is given up at its first
    // short or failed write.
    for (std::size_t size = page.size(); size > 0; size /= 2) {
        while (write(file, page.data(), size) == static_cast<ssize_t>(size)) {
        }
    }
    close(file);
}

void SmallDisk::Empty() {
    fs::remove(m_folder / FILLER_NAME);
}

void SmallDisk::SetReadOnly(bool readOnly) {
    const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
    if (mount("lumbrix-test", m_folder.c_str(), "tmpfs", flags, MountOptions(m_bytes).c_str()) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot remount the small disk");
}

} // namespace support
