#include "platform/billing/SandboxBilling.h"
#include "support/EventFiles.h"
#include "support/Folders.h"
#include "support/MapGame.h"
#include "support/SmallDisk.h"
#include "support/outside/Eventually.h"
#include "support/outside/Process.h"

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>

#include <csignal>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <sstream>

namespace {

using namespace engine;
using namespace support;
namespace fs = std::filesystem;

/// More than the game ever kept a record of, as a long spell on a full disk leaves them.
constexpr int WAITING = 80;
constexpr int COINS_A_PACK = 1100;
const std::string LEDGER(platform::SandboxBilling::LEDGER_FILE_NAME);
const std::string PROFILE = "profile.dat";

int DeliveryKills() {
    const char* count = std::getenv("LUMBRIX_DELIVERY_KILLS");
    return count ? std::stoi(count) : 4;
}

/// Buys the second pack of coins in the store on a full disk: the store records it, and no save keeps its coins.
void BuyCoinsUnsaved(MapGame& game) {
    if (game.state().popup != "store") {
        game.Tap("ButtonBuyCoins");
        game.WaitForPopup("store");
    }
    game.Tap("RowCoins2/ButtonBuy");
    TapWhenReady(game, "ButtonSandboxBuy");
    game.WaitForPopup("purchasePending");
    game.Tap("ButtonConfirm");
    game.WaitForPopup("store");
}

/// The purchases that the ledger holds and the game has not acknowledged. A line that a kill cut short counts for
/// nothing, as it does for the game.
std::set<std::string> Waiting(const fs::path& folder) {
    std::set<std::string> waiting;
    std::istringstream lines(ReadFile(folder / LEDGER));
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
        const Json change = ParseJson(line);
        if (change.contains("taken"))
            waiting.insert(change["taken"]["transactionID"].get<std::string>());
        else
            waiting.erase(change.at("acknowledged").get<std::string>());
    }
    return waiting;
}

/// How often each purchase reached the analytics service.
std::map<std::string, int> Reports(const fs::path& folder) {
    std::map<std::string, int> reports;
    for (const auto& event : ReadEvents(folder / "analytics.jsonl", "transaction")) {
        if (event.value("transactionName", "") == "IAP")
            ++reports[event.value("transactionID", "")];
    }
    return reports;
}

Process Drive(const fs::path& folder, std::string_view input) {
    return Process({BuildFolder() / "lumbrix-drive", "--profile-dir", folder}, input);
}

int CoinsShown(const std::string& answers) {
    int coins = -1;
    std::istringstream lines(answers);
    for (std::string line; std::getline(lines, line);)
        coins = ParseJson(line).value("coins", coins);
    return coins;
}

/// The acknowledgements that the ledger holds, whole lines or not: a kill may cut the last one short.
int Acknowledged(const fs::path& folder) {
    const std::string ledger = ReadFile(folder / LEDGER);
    int count = 0;
    for (std::size_t at = 0; (at = ledger.find("\"acknowledged\"", at)) != std::string::npos; ++at)
        ++count;
    return count;
}

/// Watches the ledger as the game writes it.
class LedgerWatch {
public:
    explicit LedgerWatch(const fs::path& folder)
        : m_folder(folder), m_watch{.fd = inotify_init1(IN_CLOEXEC), .events = POLLIN} {
        inotify_add_watch(m_watch.fd, (folder / LEDGER).c_str(), IN_MODIFY);
    }
    ~LedgerWatch() { close(m_watch.fd); }
    LedgerWatch(const LedgerWatch&) = delete;
    LedgerWatch& operator=(const LedgerWatch&) = delete;

    /// Returns as soon as it holds that many acknowledgements, or after a second without a change; gives how many.
    int Await(int count) {
        std::array<char, 4096> events{};
        int seen = 0;
        while ((seen = Acknowledged(m_folder)) < count && poll(&m_watch, 1, 1000) > 0)
            if (read(m_watch.fd, events.data(), events.size()) < 0)
                break;
        return seen;
    }

private:
    fs::path m_folder;
    pollfd m_watch;
};

class KilledDelivery : public testing::Test {
protected:
    /// Brings `m_kept` to the state that a run on a full disk leaves: the purchases waiting, their coins unsaved.
    void SetUp() override {
        MapGame game;
        SmallDisk disk(game.profileFolder());
        if (!StartOnSmallDisk(game, disk))
            GTEST_SKIP() << "a small disk cannot be mounted without root";
        m_coins = game.state().coins;
        disk.Fill();
        for (int purchase = 0; purchase < WAITING; ++purchase)
            BuyCoinsUnsaved(game);
        game.Quit();
        for (const std::string& name : {PROFILE, LEDGER})
            fs::copy_file(game.profileFolder() / name, m_kept / name);
        ASSERT_EQ(Waiting(m_kept.path()).size(), std::size_t{WAITING});
    }

    /// Puts what the full disk left into the folder.
    void Prepare(const fs::path& folder) const {
        for (const auto& entry : fs::directory_iterator(folder))
            fs::remove_all(entry.path());
        for (const std::string& name : {PROFILE, LEDGER})
            fs::copy_file(m_kept / name, folder / name);
    }

    /// Kills the game as soon as the ledger holds that many acknowledgements; gives how many it held then. When the
    /// disk is full at the start, the game delivers every purchase before a save can keep one, and the room comes
    /// while it runs: then one save keeps them all, and the acknowledgements follow.
    int KillAt(const fs::path& folder, int acknowledgement, SmallDisk* fullAtStart) const {
        Prepare(folder);
        LedgerWatch ledger(folder);
        if (fullAtStart)
            fullAtStart->Fill();
        Process game = Drive(folder, IDLE);
        if (fullAtStart) {
            EXPECT_TRUE(Eventually([&] { return !game.output().empty() || !game.running(); }));
            fullAtStart->Empty();
        }
        EXPECT_GE(ledger.Await(acknowledgement), acknowledgement) << "the game fell quiet before";
        game.Signal(SIGKILL);
        EXPECT_EQ(game.Wait(), 128 + SIGKILL) << game.errors();
        return WAITING - static_cast<int>(Waiting(folder).size());
    }

    /// Starts again and quits in good order, twice; gives the coins that each start showed.
    static std::array<int, 2> Restarted(const fs::path& folder) {
        std::array<int, 2> coins{};
        for (int& shown : coins) {
            Process game = Drive(folder, "wait 10\nstate\n");
            EXPECT_EQ(game.Wait(), 0) << game.errors();
            shown = CoinsShown(game.output());
        }
        return coins;
    }

    /// The driver would quit in good order at the end of its input.
    static inline const std::string IDLE =
        fmt::format("{}", fmt::join(std::vector<std::string>(1000, "wait 60\n"), ""));

    TemporaryFolder m_kept;
    TemporaryFolder m_runs;
    int m_coins = 0;
};

TEST_F(KilledDelivery, ManyPurchasesWaitingAreGivenAndReportedOnceWhereverARealKillFalls) {
    const fs::path folder = m_runs / "profile";
    const int expected = m_coins + WAITING * COINS_A_PACK;
    const std::set<std::string> ids = Waiting(m_kept.path());
    // In the middle, just before the end, early on, and then anywhere. Where one save kept them all, the
    // acknowledgements follow each other so fast that a kill lands a few late: all but eight comes before the end.
    std::vector<int> points{WAITING / 2, WAITING - 1, 6, WAITING - 8};
    std::minstd_rand random;
    while (std::ssize(points) < DeliveryKills())
        points.push_back(1 + static_cast<int>(random() % (WAITING - 1)));
    points.resize(DeliveryKills());
    for (const int at : points) {
        for (const bool fullAtStart : {false, true}) {
            if (HasFailure())
                return;
            SCOPED_TRACE(
                fmt::format("killed at acknowledgement {}, {}", at, fullAtStart ? "full at the start" : "with room"));
            fs::create_directories(folder);
            SmallDisk disk(folder, 16 << 20);
            const int acknowledged = KillAt(folder, at, fullAtStart ? &disk : nullptr);
            const std::array<int, 2> coins = Restarted(folder);
            const std::map<std::string, int> reports = Reports(folder);
            const auto twice = std::ranges::count_if(reports, [](const auto& report) { return report.second > 1; });
            fmt::print("{} waiting, {}, killed at acknowledgement {} with {} acknowledged: coins {} expected, {} and "
                       "{} after the restarts; {} purchases reported, {} of them more than once\n",
                       WAITING, fullAtStart ? "full at the start" : "with room", at, acknowledged, expected, coins[0],
                       coins[1], reports.size(), twice);
            EXPECT_THAT(coins, testing::Each(expected));
            EXPECT_THAT(Waiting(folder), testing::IsEmpty());
            // Each reaches the analytics service once, whether the killed run sent it or not.
            EXPECT_EQ(twice, 0);
            EXPECT_EQ(reports.size(), std::size_t{WAITING});
            EXPECT_TRUE(std::ranges::all_of(reports, [&](const auto& report) { return ids.contains(report.first); }));
        }
    }
}

} // namespace
