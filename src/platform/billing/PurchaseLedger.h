#pragma once

#include "engine/core/Json.h"

#include <sys/types.h>

#include <filesystem>
#include <string_view>
#include <vector>

namespace platform {

/// The purchases that a store has taken and the game has not yet acknowledged, kept in a file as a real store keeps
/// them on its servers. Each change is one line appended into room set aside beforehand, so that a purchase can still
/// be recorded on a disk that has just filled up.
class PurchaseLedger {
public:
    /// Reads what the file holds; a line cut short by a kill counts as never written.
    explicit PurchaseLedger(std::filesystem::path path);

    /// Each with its "transactionID", in the order they were taken.
    const std::vector<engine::Json>& pending() const { return m_pending; }
    /// Throws when the purchase cannot be recorded: it must then not be taken.
    void Add(engine::Json purchase);
    /// Throws when that cannot be recorded; the purchase then stays pending.
    void Remove(std::string_view transactionID);

private:
    void Read();
    /// Rewrites the file with what is still pending, and sets room aside.
    void Renew();
    void Append(const engine::Json& line);

    std::filesystem::path m_path;
    std::vector<engine::Json> m_pending;
    /// Lines read that no longer count.
    std::size_t m_finishedLines = 0;
};

} // namespace platform
