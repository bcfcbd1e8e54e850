#include "platform/billing/PurchaseLedger.h"

#include "engine/io/Files.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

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

} // namespace
} // namespace platform
