#pragma once

#include "engine/io/Bytes.h"

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

// Whole-file reads and writes. A failure throws std::runtime_error naming the file and the reason.
namespace engine {

/// The system calls a write is made of, so that a test can fail any one of them. Each answers as its POSIX namesake.
class FileOperations {
public:
    virtual ~FileOperations() = default;

    virtual int Open(const std::filesystem::path& path, int flags, mode_t mode);
    virtual long Write(int file, std::string_view data);
    virtual int Sync(int file);
    virtual int Truncate(int file, off_t size);
    virtual int Close(int file);
    virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to);
};

/// Those of the system itself. They hold no state, so any thread may use them.
FileOperations& SystemFileOperations();

/// Who may read a file that is written.
enum class FileAccess {
    /// Whoever the user's umask allows.
    USUAL,
    /// The user alone: for a file that holds the player's progress or receipts.
    OWNER_ONLY,
};

enum class Durability {
    /// Written when the system sees fit: for files that can be made again.
    CACHED,
    /// On the disk before the call returns.
    SYNCED,
};

/// The most that `ReadFile` takes unless told otherwise, far beyond any file of ours.
inline constexpr std::size_t MAX_FILE_SIZE = std::size_t{256} << 20;

/// Every file that comes from outside is read here. It must be a regular file, or a link to one, of at most `maxSize`
/// bytes: a folder, FIFO, device or socket is refused without waiting for it, and so is a larger file before its
/// content is taken.
Bytes ReadFile(const std::filesystem::path& path, std::size_t maxSize = MAX_FILE_SIZE);

/// Whatever happens, a power cut included, the file afterwards holds all of its old content or all of the new.
/// Missing folders are made.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view data,
                         FileAccess access = FileAccess::USUAL);
void WriteFileAtomically(const std::filesystem::path& path, std::string_view data, FileAccess access,
                         FileOperations& operations);

/// The same without waiting for the disk, for files that can be made again: no reader ever sees half a file.
void WriteFile(const std::filesystem::path& path, std::string_view data);

struct AppendOptions {
    Durability durability = Durability::SYNCED;
    /// Applies when the file is made.
    FileAccess access = FileAccess::USUAL;
    /// Room set aside beyond the end, for the lines to come, which a disk that fills up meanwhile would refuse.
    std::size_t reserve = 0;
};

/// Adds lines to the end of a file that only grows, such as a log or a journal. They land whole or not at all, and a
/// line that a kill or a power cut left unfinished at the end is cut off first, so that it spoils nothing after it;
/// `lines` may be empty to do only that. The file is made if it is missing; one that is not a regular file is refused
/// without waiting for it. Gives the file's size afterwards.
std::uintmax_t AppendLines(const std::filesystem::path& path, std::string_view lines, const AppendOptions& options,
                           FileOperations& operations);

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
