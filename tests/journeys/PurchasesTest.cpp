#include "platform/billing/SandboxBilling.h"
#include "support/LogWatch.h"
#include "support/MapGame.h"
#include "support/PurchaseReports.h"
#include "ui/effects/SaveFailedNotice.h"

#include <fcntl.h>
#include <gmock/gmock.h>

#include <set>
#include <sstream>

namespace {

using namespace engine;
using namespace support;
namespace fs = std::filesystem;

constexpr int PACK_COINS = 1100;
constexpr double A_SAVE_RETRY = ui::SaveFailedNotice::RETRY_INTERVAL + 0.5;

std::string Taken(std::string_view transactionID) {
    return WriteJson({{"taken", {{"productID", "coins2"}, {"transactionID", transactionID}, {"receipt", ""}}}}) + '\n';
}

/// A disk that fills up after the first save of a fresh profile, while the store's ledger still has the room it set
/// aside; then has room again; and then stops taking anything at all after a number of acknowledgements, as a kill at
/// that moment leaves it.
struct FailingDisk : FileOperations {
    enum class State { FILLING, ROOMY, GONE };
    State state = State::FILLING;
    int savesLeft = 1;
    int acknowledgementsLeft = 0;
    bool lastWasAcknowledgement = false;

    int Open(const fs::path& path, int flags, mode_t mode) override {
        if (state == State::GONE)
            return Refuse(EIO);
        if (state == State::FILLING && path.extension() == ".tmp" && --savesLeft < 0)
            return Refuse(ENOSPC);
        return FileOperations::Open(path, flags, mode);
    }
    long Write(int file, std::string_view data) override {
        if (state == State::GONE)
            return Refuse(EIO);
        lastWasAcknowledgement = data.find("\"acknowledged\"") != std::string_view::npos;
        return FileOperations::Write(file, data);
    }
    int Sync(int file) override {
        if (state == State::GONE)
            return Refuse(EIO);
        const int result = FileOperations::Sync(file);
        if (std::exchange(lastWasAcknowledgement, false) && --acknowledgementsLeft == 0)
            state = State::GONE;
        return result;
    }
    int Rename(const fs::path& from, const fs::path& to) override {
        return state == State::GONE ? Refuse(EIO) : FileOperations::Rename(from, to);
    }
    int Truncate(int file, off_t size) override {
        return state == State::GONE ? Refuse(EIO) : FileOperations::Truncate(file, size);
    }

    static int Refuse(int error) {
        errno = error;
        return -1;
    }
};

class Purchases : public testing::Test {
protected:
    /// The first start finds `ledger` as the store's ledger, and writes on `disk` when one is given.
    GameSetup Started() {
        return {.prepare = [this](Runtime& runtime) {
            hubReady = PurchaseReports::AddAtStart(reports);
            if (std::exchange(firstStart, false)) {
                WriteFile(runtime.dataFolder() / platform::SandboxBilling::LEDGER_FILE_NAME, ledger);
                if (disk)
                    Provide<FileOperations>(disk);
            }
        }};
    }

    /// The purchases that the ledger holds and the store was not told of, read without touching the file.
    static std::size_t Waiting(const MapGame& game) {
        std::set<std::string> waiting;
        std::istringstream lines(ReadFile(game.profileFolder() / platform::SandboxBilling::LEDGER_FILE_NAME));
        for (std::string line; std::getline(lines, line);) {
            const Json change = ParseJson(line);
            if (change.contains("taken"))
                waiting.insert(change["taken"]["transactionID"].get<std::string>());
            else
                waiting.erase(change.at("acknowledged").get<std::string>());
        }
        return waiting.size();
    }

    std::string ledger;
    std::shared_ptr<FailingDisk> disk;
    bool firstStart = true;
    ReportedPurchases reports;
    Subscription hubReady;
};

TEST_F(Purchases, AKillWhileManyArePutRightWithTheStoreGivesAndReportsEachOnce) {
    AllowWarning("Could not save profile");
    AllowWarning("Could not finish the purchase");
    AllowWarning("cannot write to");
    constexpr int WAITING = 80;
    constexpr int ACKNOWLEDGED = 6;
    for (int purchase = 0; purchase < WAITING; ++purchase)
        ledger += Taken(fmt::format("sandbox-waiting-{}", purchase));
    disk = std::make_shared<FailingDisk>();
    disk->acknowledgementsLeft = ACKNOWLEDGED;

    // As after a run on a full disk: the store offers them all at the start, and no save keeps their coins.
    MapGame game(Started());
    const int coinsDelivered = game.profile().player().coins();
    disk->state = FailingDisk::State::ROOMY;
    game.Wait(A_SAVE_RETRY);
    ASSERT_EQ(disk->state, FailingDisk::State::GONE) << "the store was not told of enough purchases";
    const std::size_t left = Waiting(game);
    game.Quit();

    game.Restart();
    const int coinsAfter = game.profile().player().coins();
    fmt::print("{} purchases waiting, {} acknowledged before the kill, {} after it; coins {} with them, {} after the "
               "restart\n",
               WAITING, WAITING - left, left, coinsDelivered, coinsAfter);
    EXPECT_EQ(left, std::size_t{WAITING - ACKNOWLEDGED});
    EXPECT_EQ(coinsAfter, coinsDelivered);
    EXPECT_EQ(Waiting(game), 0u);
    EXPECT_EQ(reports.size(), std::size_t{WAITING});
    EXPECT_EQ(std::set(reports.begin(), reports.end()).size(), std::size_t{WAITING});
}

TEST_F(Purchases, OneSavedByARunKilledBeforeTellingTheStoreIsReportedOnceAtTheNextStart) {
    ledger = Taken("sandbox-saved");
    // What the killed run saved: the coins, and the purchase as delivered.
    auto setup = Started();
    int coins = 0;
    setup.profile = [&](foundation::Profile& profile) {
        profile.player().AddCoins(PACK_COINS);
        profile.player().RememberDelivery("sandbox-saved");
        coins = profile.player().coins();
    };
    MapGame game(setup);
    EXPECT_EQ(game.profile().player().coins(), coins);
    EXPECT_THAT(reports, testing::ElementsAre("sandbox-saved"));
    EXPECT_EQ(Waiting(game), 0u);

    game.Restart();
    EXPECT_EQ(game.profile().player().coins(), coins);
    EXPECT_THAT(reports, testing::ElementsAre("sandbox-saved"));
}

} // namespace
