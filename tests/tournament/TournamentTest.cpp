/*
 * Plays tournaments in the whole game against a time server in the same process. Start sets up
 * configuration, profile and server. From then on MoveTo changes the server's time under a running
 * game, and RestartAt does so across a restart, as if the player had been away. What comes of it
 * is read from the manager, the saved entry, the popups and m_results, which collects each
 * settlement as it is announced.
 */
#include "engine/canvas/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Instantiate.h"
#include "engine/time/Clock.h"
#include "foundation/online/OnlineTimeManager.h"
#include "platform/Deployment.h"
#include "platform/server/Server.h"
#include "support/AnalyticsRecorder.h"
#include "support/LogWatch.h"
#include "support/TestGame.h"
#include "tournament/TournamentManager.h"
#include "tournament/menus/TournamentButton.h"
#include "ui/menus/PopupManager.h"
#include "ui/menus/ScreenManager.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace foundation;
using namespace tournament;
using Status = TournamentManager::Status;

namespace {

/// The game with a time server of its own, whose clock the test moves, and with no screen to take prompts.
/// A tournament runs for two days from 10:00, and the next cycle begins at noon a day later.
class Tournament : public testing::Test {
protected:
    void Start(std::string_view time, int stars = 10, const Json& changes = Json::object()) {
        Json config = {{"tournament.unlockStarThreshold", 10},
                       {"tournament.startHour", 10},
                       {"tournament.duration", 48},
                       {"tournament.interval", 24},
                       {"tournament.defaultCoinReward", 5}};
        // Keys in `changes` replace the defaults above and leave the rest as they are.
        config.update(changes);
        m_serverClock.SetLocal(*DateTime::Parse(time));
        StartServer();
        m_game.emplace(support::GameSetup{.profile =
                                              [stars](Profile& profile) {
                                                  profile.player().SetStars(stars);
                                                  // From zero, the coins at the end are exactly what
                                                  // was paid.
                                                  profile.player().SetCoins(0);
                                              },
                                          .config = config,
                                          .prepare =
                                              [this](Runtime&) {
                                                  // Done while the game is being set up, so that it
                                                  // asks this server, and a settlement before Start
                                                  // returns is recorded as well.
                                                  Shared<platform::Deployment>().timeServer = m_address;
                                                  m_completion = TournamentManager::events().OnCompleted.Subscribe(
                                                      [this](int league, int collected, int rank) {
                                                          m_results.push_back({league, collected, rank});
                                                      });
                                              }});
        Settle();
    }

    void StartServer() {
        // At first port 0 asks for any free one. Later the old port is cut from the address, after
        // its last colon, so that a server started again is found where the game already looks.
        const int port = m_address.empty() ? 0 : std::stoi(m_address.substr(m_address.rfind(':') + 1));
        m_address = m_server.emplace(m_serverClock, platform::Server::Options{.port = port}).address();
    }

    /// Moves the server's clock. The game asks for it on coming back from a pause.
    void MoveTo(std::string_view time) {
        m_serverClock.SetLocal(*DateTime::Parse(time));
        m_game->Pause();
        m_game->Resume();
        m_game->Wait(0.2);
    }

    void RestartAt(std::string_view time) {
        m_serverClock.SetLocal(*DateTime::Parse(time));
        m_game->Restart();
        Settle();
    }

    void Settle() {
        ui::ScreenManager::instance().object().SetActive(false);
        m_game->Wait(0.2);
    }

    void Open(std::string_view popup) {
        ui::PopupManager::instance().Show(popup);
        m_game->WaitForPopup(popup);
    }

    void AddButton() {
        // It goes straight under the scene's root, because Settle has switched the screen off.
        auto& button = Instantiate<TournamentButton>("Prefabs/Tournament/TournamentButton", runtime().scene().root());
        button.Init();
        button.Refresh();
    }

    // Looked up at each call, so that no reference is kept across a restart.
    static TournamentManager& manager() { return TournamentManager::instance(); }
    static ProfileTournament& entry() { return Profile::instance().tournament(); }
    static ProfilePlayer& player() { return Profile::instance().player(); }

    // The order matters, as members are destroyed from the last to the first: the game goes before
    // the subscription, the results that its callback fills, and the server, and the clock that
    // the server reads goes last.
    SteppedClock m_serverClock;
    std::optional<platform::Server> m_server;
    std::string m_address;
    /// League, stars and rank of each settlement.
    std::vector<std::array<int, 3>> m_results;
    Subscription m_completion;
    std::optional<support::TestGame> m_game;
};

} // namespace

TEST_F(Tournament, RunsThroughItsCyclesWithARestartInEachPhaseAndPaysOnce) {
    Start("2027-01-04T09:00:00");
    // Won before the start, so these must not count: 40 stars are expected later, not 43.
    player().AddStars(3);
    RestartAt("2027-01-04T09:59:58");
    EXPECT_EQ(manager().status(), Status::PENDING);
    // The tournament ends on the 6th at 10:00 and the next starts 24 hours later, on the 7th at
    // 10:00. The switch to it comes at noon.
    EXPECT_EQ(entry().nextTime, DateTime(2027, 1, 7, 12));

    // The server's clock stands still here. The game itself counts on from the last time it was
    // given, past 10:00.
    m_game->Wait(2);
    ASSERT_EQ(manager().status(), Status::ACTIVE);
    EXPECT_EQ(manager().GetPlayers()->size(), 7u);
    // Without stars only the configured default of 5 is in sight. With 40 the player leads, which
    // is worth 500.
    EXPECT_EQ(manager().GetPredictedReward(), 5);
    player().AddStars(40);
    RestartAt("2027-01-06T09:59:58");
    EXPECT_EQ(entry().starsCollected, 40);
    EXPECT_EQ(manager().GetPredictedReward(), 500);

    const auto& events = support::AnalyticsRecorder::Attach();
    m_game->Wait(2);
    EXPECT_EQ(manager().status(), Status::OVER);
    // The id is made of the digits of the start, 2027-01-04 10:00.
    EXPECT_EQ(
        events.Named("tournamentComplete"),
        (nlohmann::json{{{"league", 1}, {"starsCollected", 40}, {"finalRank", 1}, {"tournamentID", "202701041000"}}}));
    RestartAt("2027-01-06T20:00:00");
    EXPECT_EQ(manager().nextStartTime(), DateTime(2027, 1, 7, 10));
    Open("tournamentClaim");
    EXPECT_TRUE(m_game->Find("ContainerFirst") && !m_game->Find("ContainerRest"));
    // Leaves the popup without claiming. The reward has to survive this, the restart and the
    // beginning of the next cycle, and is claimed only then.
    m_game->Key("Escape");
    RestartAt("2027-01-07T12:00:01");
    manager().Claim();
    EXPECT_EQ(player().coins(), 500);
    EXPECT_EQ(manager().status(), Status::ACTIVE);
    EXPECT_EQ(entry().league, 1);

    // The cycle from the 10th passes unseen, and leaves no trace.
    RestartAt("2027-01-14T12:00:00");
    // With 48 hours of play and 24 between, starts are three days apart: the 4th, 7th, 10th and
    // 13th.
    EXPECT_EQ(entry().startTime, DateTime(2027, 1, 13, 10));
    EXPECT_EQ(entry().league, 0);
    // Announced leagues and ranks count from 1, stored ones from 0. The win in stored league 0 is
    // announced as league 1, rank 1. The tournament of the 7th, in stored league 1, ends without
    // stars in place 50, and the player drops back to 0.
    EXPECT_EQ(m_results, (std::vector<std::array<int, 3>>{{1, 40, 1}, {2, 0, 50}}));
}

TEST_F(Tournament, TheFinalPlaceSetsTheRewardAndTheNextLeague) {
    struct Case {
        // Both are stored values that count from 0: rank 0 is the winner and rank 1 the second.
        int league, rank, reward, nextLeague;
    };
    Start("2027-01-04T11:00:00");
    // League 4 shows a rise and a fall by one. A winner in league 6 stays there, and so does the
    // last in league 0.
    for (const Case& c : {Case{4, 1, 350, 5}, {6, 0, 500, 6}, {4, 49, 5, 3}, {0, 49, 5, 0}}) {
        entry().league = c.league;
        // Saved, because the restart reads the profile again.
        Profile::instance().Save();
        RestartAt(entry().endTime.AddMinutes(-1).Format());
        // Gives the player the score of whoever holds the wanted place, or no stars for the last
        // one. A tie can put the player ahead of that place, so the checks accept a better rank
        // and a higher reward.
        entry().starsCollected = c.rank == 49 ? 0 : (*manager().GetPlayers())[c.rank].score;
        const int rank = manager().GetUserRank();
        EXPECT_TRUE((*manager().GetPlayers())[rank].isUser);
        EXPECT_LE(rank, c.rank);
        // Passes the end and the switch in one step: the result is settled, and the entry already
        // holds the times of the next cycle, which the next round of the loop uses.
        MoveTo(entry().nextTime.AddMinutes(1).Format());
        EXPECT_EQ(entry().finalRank, rank);
        EXPECT_EQ(entry().league, c.nextLeague);
        EXPECT_GE(entry().coinReward, c.reward);
    }
    // The borders in stored ranks: from league 3, rank 14 still rises and 15 stays, 25 still stays
    // and 26 falls.
    for (const auto& [rank, league] : {std::pair{14, 4}, {15, 3}, {25, 3}, {26, 2}}) {
        // The rank is overwritten after the settlement but before the next cycle, since the league
        // changes only when that begins.
        MoveTo(entry().endTime.AddMinutes(1).Format());
        entry().league = 3;
        entry().finalRank = rank;
        MoveTo(entry().nextTime.AddMinutes(1).Format());
        EXPECT_EQ(entry().league, league) << rank;
    }
}

TEST_F(Tournament, AnUnclaimedRewardIsNotLostToTheNextSettlement) {
    // Paid on purpose: docs/choices.md#a-tournament-reward-that-was-never-claimed-is-paid.
    Start("2027-01-04T11:00:00");
    player().AddStars(40);
    // By now the second tournament, from the 7th to the 9th at 10:00, is over too. The player won
    // no stars in it, which adds the default 5 to the 500 still unclaimed.
    RestartAt("2027-01-09T20:00:00");
    RestartAt("2027-01-09T20:01:00");
    manager().Claim();
    EXPECT_EQ(player().coins(), 500 + 5);
}

TEST_F(Tournament, SettlesOnceThoughItsEndComesTwiceAsSummerTimeEnds) {
    // Set before Start, so that the local times of the server and the game follow this zone from
    // the beginning. tzset makes the C library read it.
    setenv("TZ", "Europe/Berlin", true);
    tzset();
    Start("2027-10-29T03:00:00", 10, {{"tournament.startHour", 2}});
    player().AddStars(40);
    // Given in UTC, as the local time is ambiguous. Clocks go back at 01:00 UTC, so these are
    // 02:30 in summer time and then 02:00:01 in winter time. Both lie after an end at 02:00, and
    // the second must not settle again.
    for (const DateTime utc : {DateTime(2027, 10, 31, 0, 30), DateTime(2027, 10, 31, 1, 0, 1)}) {
        m_serverClock.SetUtc(utc);
        m_game->Restart();
        Settle();
        EXPECT_EQ(manager().status(), Status::OVER);
        manager().Claim();
    }
    EXPECT_EQ(m_results.size(), 1u);
    EXPECT_EQ(player().coins(), 500);
    MoveTo("2027-11-01T12:00:01");
    EXPECT_EQ(entry().startTime, DateTime(2027, 11, 1, 2));
    unsetenv("TZ");
    tzset();
}

TEST_F(Tournament, TheDevicesClockChangesNothing) {
    Start("2027-01-04T11:00:00");
    // The device is now eight weeks ahead. If its clock counted, the tournament would be over and
    // a result recorded.
    m_game->SetTime("2027-03-01T00:00:00");
    m_game->Wait(0.2);
    RestartAt("2027-01-04T12:00:00");
    EXPECT_EQ(manager().status(), Status::ACTIVE);
    // From noon on the 4th to 10:00 on the 6th.
    EXPECT_NEAR(manager().timeRemaining().totalHours(), 46, 0.01);
    EXPECT_TRUE(m_results.empty());
}

TEST_F(Tournament, AConfigurationThatStandsStillIsMadeToMoveOn) {
    // Announced before Start, since the warning comes as the game reads the configuration.
    support::ExpectWarning("too short");
    Start("2027-01-04T13:00:00", 10,
          {{"tournament.startHour", 0},
           {"tournament.duration", 0},
           {"tournament.interval", 0},
           {"tournament.botCount", 0}});
    MoveTo("2027-02-01T09:00:00");
    // After four weeks the next switch lies ahead of the server's clock again, three hours away,
    // instead of being stuck in the past.
    EXPECT_EQ(entry().nextTime, DateTime(2027, 2, 1, 12));
}

TEST_F(Tournament, TheButtonAppearsOnUnlockingAndFollowsTheStatus) {
    // One star short of the threshold of 10.
    Start("2027-01-04T11:00:00", 9);
    AddButton();
    EXPECT_FALSE(m_game->Find("ButtonTournament"));
    player().AddStars(1);
    // The star that unlocks the tournament earns no place in it, so the button invites instead of
    // showing a rank.
    EXPECT_EQ(m_game->TextOf("RankText"), "Join");
    // 47 hours were left at 11:00, less the moments that have passed since.
    EXPECT_TRUE(m_game->TextOf("StatusText").starts_with("46:59:"));

    player().AddStars(40);
    m_game->Step();
    EXPECT_EQ(m_game->TextOf("RankText"), "1");

    // Unlocked only after the tournament's end, the player has no place.
    entry().rewardStartTime = entry().startTime;
    MoveTo("2027-01-06T11:00:00");
    EXPECT_EQ(m_game->TextOf("StatusText"), "Finished");
    EXPECT_EQ(m_game->TextOf("RankText"), "–");

    // Below the threshold again, the player is not entered for the cycle that begins on the 7th.
    // DateTime::Min() stands for no tournament, and the button goes away.
    player().SetStars(0);
    MoveTo("2027-01-07T13:00:00");
    EXPECT_EQ(entry().startTime, DateTime::Min());
    EXPECT_FALSE(m_game->Find("ButtonTournament"));
}

TEST_F(Tournament, TheServerGoesAwayAndComesBackThroughTheOfflinePopup) {
    support::AllowWarning("OnlineTime");
    Start("2027-01-04T11:00:00");
    m_server.reset();
    // Coming back from the pause, the game asks for the time and gets no answer.
    MoveTo("2027-01-04T12:00:00");
    // Won while offline, so it must not count: the last line still expects 0.
    player().AddStars(1);
    EXPECT_EQ(manager().status(), Status::OFFLINE);
    Open("tournamentList");
    EXPECT_TRUE(m_game->Find("Unavailable"));

    Open("tournamentOffline");
    m_game->Tap("ButtonConnect");
    m_game->Wait(1.5);
    EXPECT_TRUE(m_game->Find("ConnectingOverlay"));
    // The overlay covers the first, vain attempt. It has to be gone before the button can be
    // tapped again.
    m_game->Wait(1);
    // Comes up on its old port, so the address the game holds is valid again.
    StartServer();
    m_game->Tap("ButtonConnect");
    m_game->WaitForPopup("tournamentList");
    EXPECT_TRUE(m_game->Find("UserRow") && !m_game->Find("Unavailable"));
    EXPECT_EQ(manager().status(), Status::ACTIVE);
    EXPECT_EQ(entry().starsCollected, 0);
}

TEST_F(Tournament, ThePlayersRowIsPinnedToTheEdgeBeyondWhichItLies) {
    Start("2027-01-04T11:00:00");
    player().AddStars(5);
    MoveTo("2027-01-06T09:00:00");
    Open("tournamentList");
    std::string pins;
    for (int i = 0; i < 25; ++i) {
        const char pin = m_game->Find("UserElementTopContainer")      ? '^'
                         : m_game->Find("UserElementBottomContainer") ? 'v'
                                                                      : '-';
        // Notes a pin only when it differs from the last, so 25 drags shrink to the order of the
        // states: below the list, within it, above it.
        if (!pins.ends_with(pin))
            pins += pin;
        // For '-' neither container is there, so nothing is found and the checks are passed over.
        if (const SceneObject* pinned =
                m_game->Find(pin == '^' ? "UserElementTopContainer" : "UserElementBottomContainer")) {
            const Rect place = pinned->worldRect();
            const Rect list = m_game->Get("Standings").worldRect();
            // With both corners inside, the whole row is inside.
            EXPECT_TRUE(list.Contains(place.min) && list.Contains(place.max)) << "it sticks out of the list";
            for (const auto& row : m_game->Get("ElementContainer").children()) {
                // Only the visible part of a row matters, since rows scrolled out of the list may
                // share the pinned row's place.
                const auto shown = m_game->runtime().canvas().VisibleRect(*row);
                EXPECT_FALSE(shown && shown->Intersection(place).height() > 0) << row->name() << " lies under it";
            }
        }
        m_game->Drag({540, 600}, {540, 900});
    }
    EXPECT_EQ(pins, "v-^");

    // Another player's row does not react; only the player's own leads to the nickname.
    m_game->Tap("Row48");
    EXPECT_EQ(m_game->state().popup, "tournamentList");
    // The path picks the pinned copy and not the row in the list.
    m_game->Tap("UserElementTopContainer/UserRow");
    m_game->WaitForPopup("tournamentNickname");
}

TEST_F(Tournament, ANicknameIsTrimmedCheckedAndShownAsTyped) {
    Start("2027-01-04T11:00:00");
    player().AddStars(5);
    Open("tournamentList");
    m_game->Tap("ElementContainer/UserRow");
    m_game->WaitForPopup("tournamentNickname");
    EXPECT_EQ(entry().nickname, "Player");

    // One for each letter of "Player".
    for (int i = 0; i < 6; ++i)
        m_game->Key("Backspace");
    m_game->Type("  Zoë");
    // Without the spaces only three letters are left, which is too short, so the tap does nothing.
    // Escape then ends the typing but keeps the popup and the text.
    m_game->Tap("ButtonConfirmDisabled");
    m_game->Key("Escape");
    EXPECT_FALSE(m_game->Find("ButtonConfirm"));
    m_game->Tap("NicknameInput");
    m_game->Type("<b>{0}Ádám and more");
    m_game->Tap("ButtonConfirm");

    m_game->WaitForPopup("tournamentList");
    const auto& label = m_game->Get("ElementContainer/UserRow").Get<Text>("NameText");
    // Typing stops at 16 units: two spaces, "Zoë", "<b>{0}", "Ádám" and one more space. Trimming
    // both ends leaves these 13.
    EXPECT_EQ(label.text(), "Zoë<b>{0}Ádám");
    // With rich text on, "<b>" would be taken as a tag and vanish.
    EXPECT_FALSE(label.richText());
    RestartAt("2027-01-04T12:00:00");
    EXPECT_EQ(entry().nickname, "Zoë<b>{0}Ádám");
}

TEST_F(Tournament, ANicknameIsCountedInUtf16UnitsAsTypedAndAsChecked) {
    Start("2027-01-04T11:00:00");
    player().AddStars(5);
    // 17 units, one too many. It is put into the profile directly, because the input field would
    // not take the last letter.
    entry().nickname = "Seventeen letters";
    Open("tournamentList");
    m_game->Tap("ElementContainer/UserRow");
    m_game->WaitForPopup("tournamentNickname");
    EXPECT_EQ(m_game->TextOf("ButtonConfirmDisabled"), "Too long");

    for (int i = 0; i < 17; ++i)
        m_game->Key("Backspace");
    EXPECT_EQ(m_game->TextOf("ButtonConfirmDisabled"), "Too short");
    // One character, but four bytes in UTF-8 and two units in UTF-16. Ten make 20 units, of which
    // 16 fit. The expected text is therefore cut after 8 times 4 bytes.
    const std::string grin = "\U0001F600";
    std::string ten;
    for (int i = 0; i < 10; ++i)
        ten += grin;
    m_game->Type(ten);
    m_game->Tap("ButtonConfirm");
    m_game->WaitForPopup("tournamentList");
    EXPECT_EQ(entry().nickname, ten.substr(0, 8 * grin.size())) << "eight take the sixteen units";
}
