#include "platform/billing/PurchaseLedger.h"

#include "engine/io/Files.h"
#include "support/LogWatch.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace platform {
namespace {

using namespace engine;

std::vector<std::string> Pending(const std::filesystem::path& path) {
    std::vector<std::string> ids;
    const PurchaseLedger ledger(path);
    for (const Json& purchase : ledger.pending())
        ids.push_back(purchase.at("transactionID"));
    return ids;
}

TEST(PurchaseLedger, KeepsWhatIsNotAcknowledgedAcrossStartsAndIgnoresALineCutShort) {
    const TemporaryFolder folder;
    const auto path = folder / "purchases.pending";
    EXPECT_THAT(Pending(path), testing::IsEmpty());
    WriteFile(path, R"({"taken": {"transactionID": "a"}}
{"taken": {"transactionID": "b"}}
not a line
{"acknowledged": "a"}
{"taken": {"transactionID": "c")");
    {
        PurchaseLedger ledger(path);
        EXPECT_THAT(Pending(path), testing::ElementsAre("b"));
        ledger.Add({{"transactionID", "d"}, {"productID", "coins2"}});
        ledger.Remove("b");
        EXPECT_EQ(ledger.pending().size(), 1u);
    }
    EXPECT_THAT(Pending(path), testing::ElementsAre("d"));
    // Each start begins the file afresh, so it does not grow.
    EXPECT_EQ(std::string(ReadFile(path)), "{\"taken\":{\"transactionID\":\"d\",\"productID\":\"coins2\"}}\n");
}

TEST(PurchaseLedger, OneThatCannotBeWrittenRefusesNewPurchases) {
    support::ExpectWarning("it is not a regular file");
    const TemporaryFolder folder;
    std::filesystem::create_directory(folder / "purchases.pending");
    PurchaseLedger ledger(folder / "purchases.pending");
    EXPECT_THROW(ledger.Add({{"transactionID", "a"}}), std::system_error);
    EXPECT_TRUE(ledger.pending().empty());
}

std::string Taken(std::string_view id) {
    return fmt::format(R"({{"taken":{{"productID":"coins2","transactionID":"{}","receipt":"{}"}}}})", id,
                       std::string(400, 'r')) +
           '\n';
}

/// As a long session leaves it: thousands of purchases taken and acknowledged, and one still waiting.
TEST(PurchaseLedger, OnePastItsReadBoundStillOffersThePurchaseThatWaitsAndShrinks) {
    const TemporaryFolder folder;
    const auto path = folder / "purchases.pending";
    std::string session;
    for (int purchase = 0; purchase < 2222; ++purchase)
        session +=
            Taken(fmt::format("done-{}", purchase)) + fmt::format(R"({{"acknowledged":"done-{}"}})", purchase) + '\n';
    session += Taken("waiting");
    WriteFile(path, session);
    ASSERT_GT(session.size(), std::size_t{1} << 20);

    EXPECT_THAT(Pending(path), testing::ElementsAre("waiting"));
    EXPECT_EQ(std::filesystem::file_size(path), Taken("waiting").size());
}

TEST(PurchaseLedger, InALongSessionItStaysFarWithinItsBound) {
    // Writes as a disk does without waiting for it, which is all this needs.
    struct Unsynced : FileOperations {
        int Sync(int) override { return 0; }
    } disk;
    const TemporaryFolder folder;
    const auto path = folder / "purchases.pending";
    std::uintmax_t largest = 0;
    {
        PurchaseLedger ledger(path, disk);
        ledger.Add(ParseJson(Taken("waiting")).at("taken"));
        for (int purchase = 0; purchase < 5000; ++purchase) {
            const std::string id = fmt::format("done-{}", purchase);
            ledger.Add(ParseJson(Taken(id)).at("taken"));
            ledger.Remove(id);
            largest = std::max(largest, std::filesystem::file_size(path));
        }
    }
    EXPECT_LE(largest, 2 * PurchaseLedger::COMPACTED_AT);
    EXPECT_THAT(Pending(path), testing::ElementsAre("waiting"));
    fmt::print("5000 purchases in one session: the ledger reached {} bytes at most\n", largest);
}

TEST(PurchaseLedger, ALineCutShortAtTheEndSpoilsNoPurchaseAfterIt) {
    const TemporaryFolder folder;
    const auto path = folder / "purchases.pending";
    WriteFile(path, Taken("b") + R"({"taken":{"productID":"coi)");
    PurchaseLedger(path).Add({{"transactionID", "c"}, {"productID", "coins2"}});
    EXPECT_THAT(Pending(path), testing::ElementsAre("b", "c"));
    EXPECT_EQ(ReadFile(path).back(), '\n');
}

TEST(PurchaseLedger, AFifoInItsPlaceNeitherHoldsUpTheStartNorTakesPurchases) {
    support::ExpectWarning("it is not a regular file");
    const TemporaryFolder folder;
    const auto path = folder / "purchases.pending";
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    std::atomic<bool> opened = false;
    std::atomic<bool> rescued = false;
    // Lets a ledger that waits for a reader go at last, so that the test ends either way.
    std::thread rescue([&] {
        for (int tenth = 0; tenth < 100 && !opened; ++tenth)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!opened) {
            rescued = true;
            close(open(path.c_str(), O_RDONLY | O_NONBLOCK));
        }
    });
    {
        PurchaseLedger ledger(path);
        opened = true;
        EXPECT_TRUE(ledger.pending().empty());
        EXPECT_THROW(ledger.Add({{"transactionID", "a"}}), std::exception);
    }
    rescue.join();
    EXPECT_FALSE(rescued) << "the start waited for a reader of the FIFO";
}

TEST(PurchaseLedger, StaysReadableOnlyByItsOwnerWhenRewrittenAndClearsWhatAKilledRewriteLeft) {
    const TemporaryFolder folder;
    const auto path = folder / "purchases.pending";
    const mode_t umaskBefore = umask(022);
    // A process that has ended, as one killed while rewriting the ledger.
    const pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    waitpid(ended, nullptr, 0);
    const auto abandoned = folder / fmt::format("purchases.pending.{}.tmp", ended);
    WriteFile(abandoned, Taken("stale"));
    WriteFile(path, Taken("a") + R"({"acknowledged":"a"})" + '\n' + Taken("b"));
    {
        PurchaseLedger ledger(path);
        ledger.Add({{"transactionID", "c"}});
        ledger.Remove("b");
    }
    EXPECT_THAT(Pending(path), testing::ElementsAre("c"));
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_FALSE(std::filesystem::exists(abandoned));
    umask(umaskBefore);
}

} // namespace
} // namespace platform
