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

mode_t ModeOf(FileAccess access) {
    return access == FileAccess::OWNER_ONLY ? 0600 : 0666;
}

class OpenFile {
public:
    OpenFile(FileOperations& operations, fs::path path, int flags, FileAccess access = FileAccess::USUAL)
        : m_operations(operations), m_path(std::move(path)), m_file(operations.Open(m_path, flags, ModeOf(access))) {
        if (m_file < 0)
            Fail("open", m_path);
    }
    ~OpenFile() {
        if (m_file >= 0)
            close(m_file);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    /// Throws unless it is a regular file.
    off_t RegularSize(std::string_view action) const {
        struct stat status {};
        if (fstat(m_file, &status) != 0)
            Fail(action, m_path);
        if (!S_ISREG(status.st_mode))
            throw std::runtime_error(fmt::format("cannot {} '{}': it is not a regular file", action, m_path.string()));
        return status.st_size;
    }

    /// The size is checked before and while reading, since a file may grow meanwhile.
    Bytes ReadAll(std::size_t maxSize) {
        const off_t size = RegularSize("read");
        if (static_cast<std::uintmax_t>(size) > maxSize)
            FailTooLarge(maxSize);
        Bytes content;
        content.reserve(size);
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

    /// Where the last complete line of the first `size` bytes ends: 0 when there is none.
    off_t EndOfLastLine(off_t size) const {
        std::array<char, 4096> chunk;
        for (off_t end = size; end > 0;) {
            const off_t start = std::max<off_t>(0, end - static_cast<off_t>(chunk.size()));
            const auto count = pread(m_file, chunk.data(), end - start, start);
            if (count < 0 && errno == EINTR)
                continue;
            if (count != end - start)
                Fail("read", m_path);
            const std::string_view part(chunk.data(), count);
            if (const auto found = part.rfind('\n'); found != std::string_view::npos)
                return start + static_cast<off_t>(found) + 1;
            end = start;
        }
        return 0;
    }

    void Truncate(off_t size) {
        if (!TryTruncate(size))
            Fail("shorten", m_path);
    }
    bool TryTruncate(off_t size) { return m_operations.Truncate(m_file, size) == 0; }

    /// Room beyond the end, kept when the file is closed. Where the file system cannot, there is none.
    void Reserve(off_t end, std::size_t bytes) {
        if (bytes > 0)
            fallocate(m_file, FALLOC_FL_KEEP_SIZE, end, static_cast<off_t>(bytes));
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

void Replace(const fs::path& path, std::string_view data, Durability durability, FileAccess access,
             FileOperations& operations) {
    const fs::path folder = FolderOf(path);
    fs::create_directories(folder);

    const fs::path temporary = TemporaryPath(path, gettid());
    // One left by a writer of the same id that was killed would keep its own mode.
    unlink(temporary.c_str());
    try {
        OpenFile file(operations, temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, access);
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

int FileOperations::Open(const fs::path& path, int flags, mode_t mode) {
    return open(path.c_str(), flags | O_CLOEXEC, mode);
}

long FileOperations::Write(int file, std::string_view data) {
    return write(file, data.data(), data.size());
}

int FileOperations::Sync(int file) {
    return fsync(file);
}

int FileOperations::Truncate(int file, off_t size) {
    return ftruncate(file, size);
}

int FileOperations::Close(int file) {
    return close(file);
}

int FileOperations::Rename(const fs::path& from, const fs::path& to) {
    return std::rename(from.c_str(), to.c_str());
}

FileOperations& SystemFileOperations() {
    static FileOperations system;
    return system;
}

Bytes ReadFile(const fs::path& path, std::size_t maxSize) {
    // Opening a FIFO would otherwise wait for a writer; a regular file ignores the flag.
    return OpenFile(SystemFileOperations(), path, O_RDONLY | O_NONBLOCK).ReadAll(maxSize);
}

void WriteFileAtomically(const fs::path& path, std::string_view data, FileAccess access) {
    WriteFileAtomically(path, data, access, SystemFileOperations());
}

void WriteFileAtomically(const fs::path& path, std::string_view data, FileAccess access, FileOperations& operations) {
    Replace(path, data, Durability::SYNCED, access, operations);
}

void WriteFile(const fs::path& path, std::string_view data) {
    Replace(path, data, Durability::CACHED, FileAccess::USUAL, SystemFileOperations());
}

std::uintmax_t AppendLines(const fs::path& path, std::string_view lines, const AppendOptions& options,
                           FileOperations& operations) {
    // Not blocking, so that a FIFO with no reader is refused at once, and one with a reader by the test below.
    OpenFile file(operations, path, O_RDWR | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK, options.access);
    const off_t size = file.RegularSize("write to");
    const off_t whole = file.EndOfLastLine(size);
    if (whole != size)
        file.Truncate(whole);
    try {
        file.WriteAll(lines);
        if (options.durability == Durability::SYNCED)
            file.Sync();
    } catch (...) {
        // Half a batch would spoil the line after it, and a retry would add the other half twice.
        if (file.TryTruncate(whole))
            file.Reserve(whole, options.reserve);
        throw;
    }
    const off_t end = whole + static_cast<off_t>(lines.size());
    file.Reserve(end, options.reserve);
    file.Close();
    return static_cast<std::uintmax_t>(end);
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
