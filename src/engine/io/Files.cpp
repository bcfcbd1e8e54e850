#include "engine/io/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(std::string_view action, const fs::path& path) {
    const int reason = errno;
    throw std::system_error(reason, std::generic_category(), fmt::format("cannot {} '{}'", action, path.string()));
}

class OpenFile {
public:
    OpenFile(FileOperations& operations, fs::path path, int flags)
        : m_operations(operations), m_path(std::move(path)), m_file(operations.Open(m_path, flags)) {
        if (m_file < 0)
            Fail("open", m_path);
    }
    ~OpenFile() {
        if (m_file >= 0)
            close(m_file);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    /// The size is checked before and while reading, since a file may grow meanwhile.
    Bytes ReadAll(std::size_t maxSize) {
        struct stat status {};
        if (fstat(m_file, &status) != 0)
            Fail("read", m_path);
        if (!S_ISREG(status.st_mode))
            throw std::runtime_error(fmt::format("cannot read '{}': it is not a regular file", m_path.string()));
        if (static_cast<std::uintmax_t>(status.st_size) > maxSize)
            FailTooLarge(maxSize);
        Bytes content;
        content.reserve(status.st_size);
        std::array<char, 65536> chunk;
        while (const auto count = read(m_file, chunk.data(), chunk.size())) {
            if (count > 0)
                content.append(chunk.data(), count);
            else if (errno != EINTR)
                Fail("read", m_path);
            if (content.size() > maxSize)
                FailTooLarge(maxSize);
        }
        return content;
    }

    [[noreturn]] void FailTooLarge(std::size_t maxSize) const {
        throw std::runtime_error(fmt::format("cannot read '{}': it is larger than {} bytes", m_path.string(), maxSize));
    }

    void WriteAll(std::string_view data) {
        while (!data.empty()) {
            const long count = m_operations.Write(m_file, data);
            if (count == 0)
                errno = ENOSPC;
            if (count > 0)
                data.remove_prefix(count);
            else if (errno != EINTR)
                Fail("write", m_path);
        }
    }

    void Sync() {
        // Some file systems cannot sync at all, and say so with EINVAL.
        if (m_operations.Sync(m_file) != 0 && errno != EINVAL)
            Fail("sync", m_path);
    }

    void Close() {
        if (m_operations.Close(std::exchange(m_file, -1)) != 0)
            Fail("close", m_path);
    }

private:
    FileOperations& m_operations;
    fs::path m_path;
    int m_file;
};

fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

/// A thread id is unique on the machine, so two writers of one file never share a temporary.
fs::path TemporaryPath(const fs::path& path, pid_t writer) {
    return fmt::format("{}.{}.tmp", path.string(), writer);
}

enum class Durability { CACHED, SYNCED };

void Replace(const fs::path& path, std::string_view data, Durability durability, FileOperations& operations) {
    const fs::path folder = FolderOf(path);
    fs::create_directories(folder);

    const fs::path temporary = TemporaryPath(path, gettid());
    try {
        OpenFile file(operations, temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
        file.WriteAll(data);
        if (durability == Durability::SYNCED)
            file.Sync();
        file.Close();
        if (operations.Rename(temporary, path) != 0)
            Fail("replace", path);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    if (durability == Durability::SYNCED)
        OpenFile(operations, folder, O_RDONLY | O_DIRECTORY).Sync();
}

} // namespace

int FileOperations::Open(const fs::path& path, int flags) {
    return open(path.c_str(), flags | O_CLOEXEC, 0666);
}

long FileOperations::Write(int file, std::string_view data) {
    return write(file, data.data(), data.size());
}

int FileOperations::Sync(int file) {
    return fsync(file);
}

int FileOperations::Close(int file) {
    return close(file);
}

int FileOperations::Rename(const fs::path& from, const fs::path& to) {
    return std::rename(from.c_str(), to.c_str());
}

Bytes ReadFile(const fs::path& path, std::size_t maxSize) {
    FileOperations system;
    // Opening a FIFO would otherwise wait for a writer; a regular file ignores the flag.
    return OpenFile(system, path, O_RDONLY | O_NONBLOCK).ReadAll(maxSize);
}

void WriteFileAtomically(const fs::path& path, std::string_view data) {
    FileOperations system;
    WriteFileAtomically(path, data, system);
}

void WriteFileAtomically(const fs::path& path, std::string_view data, FileOperations& operations) {
    Replace(path, data, Durability::SYNCED, operations);
}

void WriteFile(const fs::path& path, std::string_view data) {
    FileOperations system;
    Replace(path, data, Durability::CACHED, system);
}

void RemoveAbandonedWrites(const fs::path& path) {
    const std::string stem = path.filename().string() + '.';
    std::error_code error;
    for (fs::directory_iterator entry(FolderOf(path), error), end; entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        pid_t writer = 0;
        if (name.starts_with(stem))
            std::from_chars(name.data() + stem.size(), name.data() + name.size(), writer);
        const fs::path temporary = TemporaryPath(path, writer);
        if (writer > 0 && temporary.filename() == name && kill(writer, 0) != 0 && errno == ESRCH)
            unlink(temporary.c_str());
    }
}

bool IsContainedPath(std::string_view relativePath) {
    const fs::path path(relativePath);
    return !path.empty() && path.is_relative() && relativePath.find('\0') == std::string_view::npos &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "lumbrix-XXXXXX";
    if (!mkdtemp(name.data()))
        Fail("make", name);
    m_path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

} // namespace engine
