#pragma once

#include "engine/core/Json.h"
#include "engine/io/Files.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The purchases that a store has taken and the game has not yet acknowledged, kept in a file as a real store keeps
/// them on its servers. Each change is one line appended into room set aside beforehand, so that a purchase can still
/// be recorded on a disk that has just filled up. The file holds receipts, so only its owner may read it.
class PurchaseLedger {
public:
    /// The file never grows beyond this: past it, new purchases are refused until acknowledgements make room.
    static constexpr std::uintmax_t LARGEST_FILE = 1 << 20;
    /// Once the file passes this, and at least half of it no longer counts, it is rewritten with what is pending.
    static constexpr std::uintmax_t COMPACTED_AT = 64 << 10;
    /// What is read at most, so that a file that an earlier version let grow beyond `LARGEST_FILE` is still read.
    static constexpr std::uintmax_t LARGEST_READ = 16 * LARGEST_FILE;

    /// Reads what the file holds; a line cut short by a kill counts as never written, and is removed.
    explicit PurchaseLedger(std::filesystem::path path,
                            engine::FileOperations& operations = engine::SystemFileOperations());

    /// Each with its "transactionID", in the order they were taken.
    const std::vector<engine::Json>& pending() const { return m_pending; }
    /// Throws when the purchase cannot be recorded: it must then not be taken.
    void Add(engine::Json purchase);
    /// Throws when that cannot be recorded; the purchase then stays pending.
    void Remove(std::string_view transactionID);

private:
    /// False when the file is there but cannot be read: it is then left alone, and takes no purchases.
    bool Read();
    /// Rewrites the file with what is still pending. False when it could not, and the old lines serve on.
    bool Compact();
    void Append(const engine::Json& line);

    std::filesystem::path m_path;
    engine::FileOperations& m_operations;
    std::vector<engine::Json> m_pending;
    /// What the file holds, and how much of that are the lines of pending purchases.
    std::uintmax_t m_size = 0;
    std::uintmax_t m_pendingSize = 0;
    /// Why the file could not be read, if it could not.
    std::string m_unreadable;
};

} // namespace platform
