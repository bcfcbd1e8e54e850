#pragma once

#include "engine/core/Json.h"
#include "engine/io/Files.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <unordered_set>

namespace platform {

/// Keeps analytics events in a file, one JSON line each, without their receipts. A full file becomes "<name>.old",
/// replacing the one before. An event whose "eventUUID" the file already holds is passed over, so that one sent again
/// by a client that could not hear that it was kept is counted once. It may be used from any thread, if `operations`
/// may.
class EventLog {
public:
    static constexpr std::uintmax_t MAX_FILE_SIZE = 4 << 20;

    explicit EventLog(std::filesystem::path file, engine::FileOperations& operations = engine::SystemFileOperations())
        : m_file(std::move(file)), m_operations(operations) {}

    /// Throws std::invalid_argument, and writes nothing, unless `events` is an array of objects with an "eventName";
    /// std::length_error if their lines would not fit in one file. A batch is kept whole or, when the file cannot take
    /// it, not at all, so that the sender may try it again.
    void Append(const engine::Json& events);

private:
    /// The events of `events` that the file does not hold yet, as lines; notes their ids in `ids`.
    std::string NewLines(const engine::Json& events, std::unordered_set<std::uint64_t>& ids);
    void ReadHeldIds();

    std::filesystem::path m_file;
    engine::FileOperations& m_operations;
    std::mutex m_mutex;
    /// Digests of the ids that the file holds, read when the first batch comes; bounded by the file's size.
    std::optional<std::unordered_set<std::uint64_t>> m_held;
};

} // namespace platform
