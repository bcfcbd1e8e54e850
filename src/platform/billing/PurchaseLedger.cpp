/*
 * Keeps a list of unacknowledged purchases in memory and the same list as JSON lines in a file.
 * Reading replays the lines in order: a "taken" line adds a purchase, an "acknowledged" line
 * removes it. Each change is written to the file first and made in memory only if that succeeded,
 * so the two agree. m_size and m_pendingSize follow the file's length and the useful part of it,
 * and comparing them decides when Compact is worth its while.
 */
#include "platform/billing/PurchaseLedger.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <system_error>

namespace platform {

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// Room for well over a hundred purchases, set aside after each change.
constexpr std::size_t RESERVED_BYTES = 64 * 1024;

std::string TransactionOf(const Json& purchase) {
    const auto found = purchase.find("transactionID");
    return found != purchase.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::string TakenLine(const Json& purchase) {
    return WriteJson({{"taken", purchase}}) + '\n';
}

} // namespace

PurchaseLedger::PurchaseLedger(fs::path path, FileOperations& operations)
    : m_path(std::move(path)), m_operations(operations) {
    RemoveAbandonedWrites(m_path);
    if (!Read())
        return;
    // Each start begins the file afresh. On a full disk the old lines serve on, less a line cut short at their end.
    if (m_size == m_pendingSize || !Compact()) {
        // Reached with nothing to drop, or after a rewrite failed. Appending nothing still sets
        // the room aside; a failure is only logged, since a later Add tries again.
        try {
            m_size =
                AppendLines(m_path, "", {.access = FileAccess::OWNER_ONLY, .reserve = RESERVED_BYTES}, m_operations);
        } catch (const std::exception& failure) {
            Log::Info("Could not prepare the ledger for purchases: {}", failure.what());
        }
    }
}

void PurchaseLedger::Add(Json purchase) {
    Append({{"taken", purchase}});
    m_pendingSize += TakenLine(purchase).size();
    m_pending.push_back(std::move(purchase));
}

void PurchaseLedger::Remove(std::string_view transactionID) {
    Append({{"acknowledged", transactionID}});
    std::erase_if(m_pending, [&](const Json& purchase) {
        if (TransactionOf(purchase) != transactionID)
            return false;
        // Measured by writing the line again, so TakenLine has to match what Append put in the
        // file.
        m_pendingSize -= TakenLine(purchase).size();
        return true;
    });
    // With 30,000 bytes pending, a file of 70,000 is rewritten, as it is past 65,536 and more than
    // twice 30,000; with 40,000 pending it is left.
    if (m_size > COMPACTED_AT && m_size > 2 * m_pendingSize)
        Compact();
}

bool PurchaseLedger::Read() {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(m_path, error)))
        return true;
    std::string content;
    try {
        content = ReadFile(m_path, LARGEST_READ);
    } catch (const std::exception& failure) {
        Log::Warning("Could not read the purchases: {}", failure.what());
        // Nothing may be written over what could not be read.
        m_unreadable = failure.what();
        return false;
    }
    m_size = content.size();
    // The part after the last line break is a line that a kill cut short.
    for (std::size_t start = 0, end; (end = content.find('\n', start)) != std::string::npos; start = end + 1) {
        // A bad line costs only itself. It counts in m_size but not in m_pendingSize, so the
        // constructor sees the difference and tries to rewrite the file without it.
        try {
            const Json line = ParseJson(std::string_view(content).substr(start, end - start));
            if (const auto taken = line.find("taken"); taken != line.end() && !TransactionOf(*taken).empty()) {
                m_pendingSize += TakenLine(*taken).size();
                m_pending.push_back(*taken);
                continue;
            }
            if (const auto done = line.find("acknowledged"); done != line.end() && done->is_string())
                std::erase_if(m_pending, [&](const Json& purchase) {
                    if (TransactionOf(purchase) != done->get<std::string>())
                        return false;
                    m_pendingSize -= TakenLine(purchase).size();
                    return true;
                });
        } catch (const std::exception&) {
            // A line that was never finished.
        }
    }
    return true;
}

bool PurchaseLedger::Compact() {
    std::string compact;
    for (const Json& purchase : m_pending)
        compact += TakenLine(purchase);
    try {
        WriteFileAtomically(m_path, compact, FileAccess::OWNER_ONLY, m_operations);
        // Set before the room is reserved: if that throws, the file is already the short one and
        // the sizes must say so.
        m_size = compact.size();
        m_pendingSize = compact.size();
        m_size = AppendLines(m_path, "", {.access = FileAccess::OWNER_ONLY, .reserve = RESERVED_BYTES}, m_operations);
        return true;
    } catch (const std::exception& failure) {
        Log::Info("Kept the ledger as it was: {}", failure.what());
        return false;
    }
}

void PurchaseLedger::Append(const Json& line) {
    if (!m_unreadable.empty())
        throw std::system_error(EIO, std::generic_category(), m_unreadable);
    const std::string text = WriteJson(line) + '\n';
    const auto fits = [&] { return m_size + text.size() <= LARGEST_FILE; };
    // At 1,048,500 bytes a line of 300 would pass the limit of 1,048,576. Rewriting is tried only
    // when there is something to drop, and fits() then looks at the new m_size.
    if (!fits() && !(m_size > m_pendingSize && Compact() && fits()))
        throw std::system_error(EFBIG, std::generic_category(),
                                fmt::format("cannot write to '{}': too many purchases wait", m_path.string()));
    m_size = AppendLines(m_path, text, {.access = FileAccess::OWNER_ONLY, .reserve = RESERVED_BYTES}, m_operations);
}

} // namespace platform
