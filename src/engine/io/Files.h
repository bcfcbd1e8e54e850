#pragma once

#include "engine/io/Bytes.h"

#include <cstddef>
#include <filesystem>
#include <string_view>

// Whole-file reads and writes. A failure throws std::runtime_error naming the file and the reason.
namespace engine {

/// The system calls a write is made of, so that a test can fail any one of them. Each answers as its POSIX namesake.
class FileOperations {
public:
    virtual ~FileOperations() = default;

    virtual int Open(const std::filesystem::path& path, int flags);
    virtual long Write(int file, std::string_view data);
    virtual int Sync(int file);
    virtual int Close(int file);
    virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to);
};

/// The most that `ReadFile` takes unless told otherwise, far beyond any file of ours.
inline constexpr std::size_t MAX_FILE_SIZE = std::size_t{256} << 20;

/// Every file that comes from outside is read here. It must be a regular file, or a link to one, of at most `maxSize`
/// bytes: a folder, FIFO, device or socket is refused without waiting for it, and so is a larger file before its
/// content is taken.
Bytes ReadFile(const std::filesystem::path& path, std::size_t maxSize = MAX_FILE_SIZE);

/// Whatever happens, a power cut included, the file afterwards holds all of its old content or all of the new.
/// Missing folders are made.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view data);
void WriteFileAtomically(const std::filesystem::path& path, std::string_view data, FileOperations& operations);

/// The same without waiting for the disk, for files that can be made again: no reader ever sees half a file.
void WriteFile(const std::filesystem::path& path, std::string_view data);

/// Removes what writers of this file left beside it when they were killed. Never throws.
void RemoveAbandonedWrites(const std::filesystem::path& path);

/// Whether a relative path from outside stays inside the folder it is appended to: no root, no "..", no NUL.
bool IsContainedPath(std::string_view relativePath);

/// A new folder that only this user can enter, removed with everything in it on destruction.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

} // namespace engine
