/*
 * Runs the game in a process of its own, kills it at random moments and checks that the profile
 * still loads with every win that was shown. Each round feeds the process a script, waits for some
 * of its answers, sends SIGKILL, and then loads the profile from the same folder in the test's own
 * game. That game quits before the process starts, so the two do not use the folder together.
 * Stars and sessions found after one kill are the least expected after the next.
 */
#include "foundation/config/Config.h"
#include "foundation/profile/Profile.h"
#include "support/Folders.h"
#include "support/MapGame.h"
#include "support/outside/Eventually.h"
#include "support/outside/Process.h"

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>

#include <csignal>
#include <random>
#include <sstream>

using namespace engine;
using namespace foundation;
namespace fs = std::filesystem;

namespace {

using Status = ProfileProgress::Status;

constexpr int LEVELS_PER_RUN = 2;
/// Two are packed and the others downloaded, so that some kills meet a download.
constexpr std::array WORLDS{"pets1",     "candy1",    "landmarks1", "jellyfish1", "landscapes2", "trains1",
                            "wildlife2", "cityLife1", "flowers1",   "miniPigs",   "marineLife1", "candy2"};
/// What would stop a player who cannot see.
constexpr std::array NO_INTERRUPTIONS{"dailyPuzzle.unlockStarThreshold", "weeklyPuzzle.unlockStarThreshold",
                                      "tournament.unlockStarThreshold",  "ads.interstitials.minimumLevel",
                                      "vip.salePointStarThreshold",      "game.hint.tutorialStarThreshold"};

int KillCount() {
    const char* count = std::getenv("LUMBRIX_KILLS");
    return count ? std::stoi(count) : 8;
}

void OpenWorlds(Profile& profile) {
    support::SetProgress(profile, "gettingStarted", Status::COMPLETED, 5);
    for (const char* id : WORLDS)
        support::SetProgress(profile, id, Status::UNLOCKED);
}

// Four lines to start with and seven for each level make 18 commands for two levels.
std::string Script(std::string_view world) {
    std::string script = "wait 0.1\nwait 1\nstate\nwait 3\n";
    for (int level = 0; level < LEVELS_PER_RUN; ++level)
        script += fmt::format("tap {}\nwait 2\nsolve\nstate\nwait 5\ntap ButtonNext\nwait 4\n", world);
    return script;
}

std::ptrdiff_t CountLines(const std::string& text) {
    return std::ranges::count(text, '\n');
}

/// The last that the game has shown, and so must have saved.
int ReportedStars(const std::string& answers) {
    int stars = 0;
    std::istringstream lines(answers);
    // A last line without its line break may have been cut short by the kill, so it is dropped
    // instead of parsed.
    for (std::string line; std::getline(lines, line) && !lines.eof();)
        stars = std::max(stars, ParseJson(line).value("stars", 0));
    return stars;
}

/// Returns the moment that a file of the profile is created or changed, or after a second in vain.
void AwaitSave(const fs::path& folder) {
    pollfd changes{.fd = inotify_init1(IN_CLOEXEC), .events = POLLIN};
    inotify_add_watch(changes.fd, folder.c_str(), IN_CREATE | IN_MODIFY);
    // The second starts anew after each unrelated change. A timeout gives 0 and an error -1, and
    // both end the loop.
    for (std::array<char, 1024> events{}; poll(&changes, 1, 1000) > 0;) {
        const auto size = read(changes.fd, events.data(), events.size());
        // File names stand as plain text among the event data, so the raw bytes are searched. A
        // temporary file whose name contains this one matches as well.
        if (size < 0 || std::string_view(events.data(), size).find("profile.dat") != std::string_view::npos)
            break;
    }
    close(changes.fd);
}

// A temporary file left behind marks a save that the kill cut short.
int CountUnfinishedSaves(const fs::path& folder) {
    return static_cast<int>(std::ranges::count_if(
        fs::directory_iterator(folder), [](const auto& entry) { return entry.path().extension() == ".tmp"; }));
}

class Killing : public testing::Test {
protected:
    /// Plays up to a random command, and is killed a little later: every other time, within its next save.
    std::string PlayUntilKilled(std::string_view world, bool whileSaving) {
        std::vector<std::string> command{support::BuildFolder() / "lumbrix-drive", "--profile-dir",
                                         m_game.profileFolder()};
        // Puts every threshold out of reach, as no run comes near 100000 stars or levels.
        for (const char* key : NO_INTERRUPTIONS)
            command.insert(command.end(), {"--set", fmt::format("{}=100000", key)});
        const std::string script = Script(world);
        // The driver would quit in good order at the end of its input.
        const std::vector<std::string_view> idling(10000, "wait 60\n");
        m_game.Quit();
        support::Process game(command, fmt::format("{}{}", script, fmt::join(idling, "")));

        // From 0 to 17 answers for a script of 18 lines; 0 can kill the game while it is still
        // starting.
        const auto commands = static_cast<std::ptrdiff_t>(m_random() % CountLines(script));
        // Also stops waiting when the process has ended by itself, which the exit code below then
        // shows.
        EXPECT_TRUE(support::Eventually([&] { return CountLines(game.output()) >= commands || !game.running(); }));
        if (whileSaving)
            AwaitSave(m_game.profileFolder());
        // Up to half a millisecond after a save has begun, to land inside it, or else up to 30
        // milliseconds after the answer.
        std::this_thread::sleep_for(std::chrono::microseconds(m_random() % (whileSaving ? 500 : 30000)));
        game.Signal(SIGKILL);
        // SIGKILL is 9, so 137 is expected; any other code means that the game ended in some other
        // way.
        EXPECT_EQ(game.Wait(), 128 + SIGKILL) << game.errors();
        EXPECT_THAT(game.errors(), testing::Not(testing::HasSubstr("profile")));
        return game.output();
    }

    /// A file that does not load is a warning, and so fails the test.
    Profile& LoadProfile() {
        // With no first scene the game does not start playing, so the configuration and the
        // profile are loaded by hand below.
        m_game.options().game.firstScene = "";
        m_game.Driver::Restart();
        Config::instance().Load();
        m_game.profile().Load();
        return m_game.profile();
    }

    support::TestGame m_game{{.profile = OpenWorlds}};
    // Not seeded, so each run draws the same numbers, though the timing of the processes still
    // varies.
    std::minstd_rand m_random;
};

TEST_F(Killing, TheProfileAlwaysLoadsAndHoldsEveryWinThatWasShown) {
    int stars = 0;
    int sessions = LoadProfile().meta().sessions;
    int interruptedSaves = 0;
    // Stops at the first failure, since each round builds on the profile that the last one left.
    for (int kill = 0; kill < KillCount() && !HasFailure(); ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        const std::string answers = PlayUntilKilled(WORLDS[m_random() % WORLDS.size()], kill % 2 == 0);
        // Counted before the profile is loaded, because no such file may be left after that.
        interruptedSaves += CountUnfinishedSaves(m_game.profileFolder());

        Profile& profile = LoadProfile();
        // If 7 stars were saved and the kill came before any answer, the report gives 0 and 7 are
        // still required.
        EXPECT_GE(profile.player().stars(), std::max(stars, ReportedStars(answers)));
        // Once both opening waits are answered the new session must have been saved; with fewer
        // answers it may or may not be.
        EXPECT_GE(profile.meta().sessions, sessions + (CountLines(answers) >= 2 ? 1 : 0));
        stars = profile.player().stars();
        sessions = profile.meta().sessions;

        int levels = 0;
        for (const char* id : WORLDS)
            levels += profile.progress().GetWorld(GameMode::BASIC, id).level;
        // Each win raises a world's level and the stars by one, so a difference means that only
        // half of a win was saved.
        EXPECT_EQ(levels, stars) << "a win is saved whole or not at all";
        EXPECT_EQ(CountUnfinishedSaves(m_game.profileFolder()), 0);
    }
    // Without a single win the comparisons above would hold for an untouched profile too.
    EXPECT_GT(stars, 0) << "the game was never played";
    fmt::print("{} kills, {} of them within a save; {} levels won\n", KillCount(), interruptedSaves, stars);
}

} // namespace
