#include "platform/billing/PurchaseLedger.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform {

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// Room for well over a hundred purchases, set aside at each start.
constexpr off_t RESERVED_BYTES = 64 * 1024;
/// Far beyond what a ledger of unacknowledged purchases comes to.
constexpr std::uintmax_t LARGEST_LEDGER = 1 << 20;

std::string TransactionOf(const Json& purchase) {
    const auto found = purchase.find("transactionID");
    return found != purchase.end() && found->is_string() ? found->get<std::string>() : std::string();
}

/// Opened for each change, so that no file stays open for writing.
class OpenLedger {
public:
    explicit OpenLedger(const fs::path& path)
        : m_file(open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600)) {}
    ~OpenLedger() {
        if (m_file >= 0)
            close(m_file);
    }
    OpenLedger(const OpenLedger&) = delete;
    OpenLedger& operator=(const OpenLedger&) = delete;

    explicit operator bool() const { return m_file >= 0; }
    operator int() const { return m_file; }

private:
    int m_file;
};

off_t SizeOf(int file) {
    struct stat status {};
    return fstat(file, &status) == 0 ? status.st_size : 0;
}

/// Room beyond the end for the lines to come, which a full disk would refuse. Kept when the file is closed.
void Reserve(int file) {
    fallocate(file, FALLOC_FL_KEEP_SIZE, SizeOf(file), RESERVED_BYTES);
}

} // namespace

PurchaseLedger::PurchaseLedger(fs::path path) : m_path(std::move(path)) {
    Read();
    Renew();
}

void PurchaseLedger::Add(Json purchase) {
    Append({{"taken", purchase}});
    m_pending.push_back(std::move(purchase));
}

void PurchaseLedger::Remove(std::string_view transactionID) {
    Append({{"acknowledged", transactionID}});
    std::erase_if(m_pending, [&](const Json& purchase) { return TransactionOf(purchase) == transactionID; });
}

void PurchaseLedger::Read() {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(m_path, error)))
        return;
    std::string content;
    try {
        content = ReadFile(m_path, LARGEST_LEDGER);
    } catch (const std::exception& failure) {
        Log::Warning("Could not read the purchases: {}", failure.what());
        return;
    }
    // The part after the last line break is a line that a kill cut short.
    for (std::size_t start = 0, end; (end = content.find('\n', start)) != std::string::npos; start = end + 1) {
        try {
            const Json line = ParseJson(std::string_view(content).substr(start, end - start));
            if (const auto taken = line.find("taken"); taken != line.end() && !TransactionOf(*taken).empty()) {
                m_pending.push_back(*taken);
                continue;
            }
            if (const auto done = line.find("acknowledged"); done != line.end() && done->is_string())
                m_finishedLines += std::erase_if(m_pending, [&](const Json& purchase) {
                    return TransactionOf(purchase) == done->get<std::string>();
                });
        } catch (const std::exception&) {
            // A line that was never finished.
        }
        ++m_finishedLines;
    }
}

void PurchaseLedger::Renew() {
    // On a full disk the old lines serve on.
    if (m_finishedLines > 0) {
        std::string compact;
        for (const Json& purchase : m_pending)
            compact += WriteJson({{"taken", purchase}}) + '\n';
        try {
            WriteFileAtomically(m_path, compact);
        } catch (const std::exception& failure) {
            Log::Info("Kept the ledger as it was: {}", failure.what());
        }
    }
    if (const OpenLedger file(m_path); file)
        Reserve(file);
}

void PurchaseLedger::Append(const Json& line) {
    const OpenLedger file(m_path);
    if (!file)
        throw std::system_error(errno, std::generic_category(), fmt::format("cannot open '{}'", m_path.string()));
    const std::string text = WriteJson(line) + '\n';
    const off_t end = SizeOf(file);
    if (write(file, text.data(), text.size()) != static_cast<ssize_t>(text.size()) || fdatasync(file) != 0) {
        const int reason = errno != 0 ? errno : ENOSPC;
        // Half a line would spoil the one after it.
        if (ftruncate(file, end) == 0)
            Reserve(file);
        throw std::system_error(reason, std::generic_category(), fmt::format("cannot write to '{}'", m_path.string()));
    }
    Reserve(file);
}

} // namespace platform
