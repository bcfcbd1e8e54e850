#include "foundation/profile/Profile.h"

#include "FoundationFixture.h"
#include "engine/io/Codecs.h"
#include "support/outside/Process.h"

#include <sys/stat.h>

#include <climits>

using namespace engine;
using namespace foundation;
namespace fs = std::filesystem;

namespace {

/// Every member differs from its default and from its neighbours.
constexpr std::string_view FULL_PROFILE = R"({"version": 1,
"meta": {"sessions": 3, "createdTimestamp": "20250102030405", "modifiedTimestamp": "20270104090000",
         "damagedCopy": "/home/robin/profile.dat.damaged"},
"settings": {"general": {"language": "fr", "notifications": false}, "audio": {"musicVolume": 0.5, "effectsVolume": 0.25},
  "rating": {"timesShown": 2, "doNotAskAgain": true, "rated": true, "lastRequested": "20260101000001"}},
"player": {"stars": 11, "coins": 12, "levelsCompleted": 13, "hintsUsed": -1, "adsRemoved": true, "consentGranted": true,
  "lastPlayed": {"mode": "premium", "world": "jungle", "level": 4}, "deliveredPurchases": ["sandbox-1", "sandbox-2"],
  "announcedPurchases": ["sandbox-2"], "finishedPurchases": ["sandbox-0"],
  "unreportedPurchases": [{"id": "report-0", "parameters": {"transactionID": "sandbox-0"}}]},
"progress": {"version": 5, "basic": {"z": {"status": "completed", "level": 25}, "a": {"status": "unlocked", "level": 3}},
  "premium": {"jungle": {"status": "locked", "level": 0}}, "daily": {}, "weekly": {}},
"dailyPuzzle": {"dayIndex": 5, "nextWorldID": "gold", "nextAvailableTime": "20260101000002",
  "nextReset": "20260101000003", "lastPlayedTime": "20260101000004"},
"subscription": {"subscribed": true, "fullAccess": true, "nextBonus": "20260101000005",
  "nextSalePoint": "20260101000006", "pitchShowCount": 2},
"weeklyPuzzle": {"lastLevelCompleted": "20260101000007", "promptShown": "20260101000008",
  "levelUnlockPurchased": "20260101000009"},
"segmentation": {"totalPurchaseCount": 6, "lastPurchaseDate": "20260101000010", "wasSubscriber": true,
  "rewardedVideosWatched": 7, "originChannel": "radio", "originCampaign": "spring"},
"tournament": {"nickname": "Zoë", "pendingTime": "20260101000011", "startTime": "20260101000012",
  "endTime": "20260101000013", "nextTime": "20260101000014", "rewardStartTime": "20260101000015", "starsCollected": 8,
  "coinReward": 9, "finalRank": 10, "finalStars": 14, "claimed": false, "league": 1, "tutorialShown": true},
"versionUpdate": {"checkTime": "20260101000016", "result": "suggested-update", "version": "0.9",
  "messageShownTime": "20260101000017"},
"worldPackSale": {"startTime": "20260101000018", "endTime": "20260101000019", "nextTime": "20260101000020",
  "purchased": true, "worlds": ["fruit", "japan"]},
"offerWall": {"rewards": [
  {"coins": 2.5, "transactionID": "t1", "currencyID": "c", "currencyName": "Coins", "defaultCurrency": true},
  {"coins": 1.5, "transactionID": "t2", "currencyID": "g", "currencyName": "Gems", "defaultCurrency": false}]}})";

/// Writes only part of what it is given, as a system may, and fails one chosen call.
struct FaultyDisk : FileOperations {
    // Counts down with each call, and the call that finds 0 fails. It is negative afterwards, so
    // just one call fails per setting; -1 means none does.
    int callsBeforeFault = -1;
    /// 0 makes a write take no bytes.
    int error = EIO;
    // Fails only renames away from a ".dat" name, that is, moving the profile aside; putting a new
    // file in its place still works.
    bool renamesFail = false;
    // One letter per operation in the order made, failed ones included.
    std::string calls;

    bool Fails(char call) {
        calls += call;
        // Set on each call, since a caller learns the reason for a failure from errno.
        errno = error;
        return callsBeforeFault-- == 0;
    }
    int Open(const fs::path& path, int flags, mode_t mode) override {
        return Fails('o') ? -1 : FileOperations::Open(path, flags, mode);
    }
    long Write(int file, std::string_view data) override {
        // With an error of 0 this returns 0, a write that took nothing, and otherwise -1. Good
        // writes take at most 1000 bytes, so the caller has to go on with the rest.
        return Fails('w') ? -(error != 0) : FileOperations::Write(file, data.substr(0, 1000));
    }
    int Sync(int file) override { return Fails('s') ? -1 : FileOperations::Sync(file); }
    // The file is closed for real even when a failure is reported, so the tests leak no
    // descriptors.
    int Close(int file) override { return FileOperations::Close(file) != 0 || Fails('c') ? -1 : 0; }
    int Rename(const fs::path& from, const fs::path& to) override {
        return Fails('r') || (renamesFail && from.extension() == ".dat") ? -1 : FileOperations::Rename(from, to);
    }
};

class ProfileFile : public FoundationFixture {
protected:
    ProfileFile() {
        // These defaults are what a fresh profile holds; 50 coins in a later test means that the
        // profile started afresh.
        config().ParseConfigText(R"({"profile": {"initialCoins": 50, "initialWorldIDs": ["first"]},
                                     "dailyPuzzle": {"initialWorldID": "bronze"}})");
        // From here on the profile's file operations go to the faulty disk, which passes them on
        // until told to fail.
        Provide<FileOperations>(m_disk);
    }

    static Profile& profile() { return Profile::instance(); }
    static fs::path File(std::string suffix = "") { return runtime().dataFolder() / ("profile.dat" + suffix); }
    // The stored form: AES-128 in ECB mode under the deployment's key, then Base64.
    static std::string Encipher(std::string_view json) {
        return EncodeBase64(EncryptAes128Ecb(json, DecodeHex(PROFILE_KEY)));
    }
    static Json Stored() { return ParseJson(DecryptAes128Ecb(DecodeBase64(ReadFile(File())), DecodeHex(PROFILE_KEY))); }
    static void Load(std::string_view json) {
        // Written directly, not through the faulty disk, so that it neither counts as a call nor
        // fails.
        WriteFile(File(), Encipher(json));
        profile().Load();
    }
    // Has a separate program encipher or decipher, so that an error made alike in both directions
    // of the engine's own code would show. "-a -A" selects Base64 on a single line.
    static std::string OpenSsl(std::string direction, std::string_view input) {
        support::Process openssl(
            {"openssl", "enc", direction, "-aes-128-ecb", "-a", "-A", "-K", std::string(PROFILE_KEY)}, input);
        EXPECT_EQ(openssl.Wait(), 0) << openssl.errors();
        return openssl.output();
    }

    std::shared_ptr<FaultyDisk> m_disk = std::make_shared<FaultyDisk>();
};

TEST_F(ProfileFile, EveryMemberSurvivesATripThroughOpenSsl) {
    // The line break at the end must not hinder loading.
    WriteFile(File(), OpenSsl("-e", FULL_PROFILE) + '\n');
    profile().Load();
    EXPECT_EQ(profile().player().coins(), 12);
    EXPECT_EQ(profile().tournament().endTime, DateTime(2026, 1, 1, 0, 0, 13));

    // With the file gone, what is read next can only come from the save.
    fs::remove(File());
    profile().Save();
    EXPECT_EQ(ParseJson(OpenSsl("-d", ReadFile(File()))), ParseJson(FULL_PROFILE));
}

TEST_F(ProfileFile, TheFirstStartWritesTheConfiguredDefaults) {
    // One minute before midnight on the last day of a month: the next reset must roll over to 1
    // February. It follows local time, while the creation time is in UTC.
    m_stage.clock().SetLocal({2027, 1, 31, 23, 59});
    profile().Load();
    Json stored = Stored();
    EXPECT_EQ(stored["meta"]["createdTimestamp"], m_stage.clock().utcNow().Format("yyyyMMddHHmmss"));
    EXPECT_EQ(stored["player"]["coins"], 50);
    EXPECT_EQ(stored["progress"]["basic"], ParseJson(R"({"first": {"status": "unlocked", "level": 0}})"));
    EXPECT_EQ(stored["dailyPuzzle"]["nextWorldID"], "bronze");
    EXPECT_EQ(stored["dailyPuzzle"]["nextReset"], "20270201000000");
    // An unset list of worlds is left out of the file, not written as an empty one.
    EXPECT_FALSE(stored["worldPackSale"].contains("worlds"));
}

TEST_F(ProfileFile, OnlyItsOwnerMayReadIt) {
    // Under this mask an ordinary new file would be readable by all, so the narrow permissions
    // must come from the profile's own code. The mask belongs to the whole process and is put back
    // before the check.
    const mode_t umaskBefore = umask(022);
    profile().Load();
    // The load has already written the file once; this covers its replacement too.
    profile().Save();
    umask(umaskBefore);
    EXPECT_EQ(fs::status(File()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(ProfileFile, AMissingEntryIsResetButAMissingMemberIsZero) {
    // Fills every member first, so that anything left over from an earlier load would show.
    Load(FULL_PROFILE);
    // An entry that is absent or null, such as "tournament" or "audio", takes its defaults: a rank
    // of -1, a volume of 1. An entry that is there but lacks a member gives that member zero, so
    // notifications are off and the day index is 0.
    Load(R"({"settings": {"general": {}, "audio": null}, "dailyPuzzle": {}, "unknown": 1,
             "player": {"stars": -3, "coins": 1e99, "lastPlayed": {"mode": "Daily-Puzzle"},
                        "unreportedPurchases": [5, {"id": 1, "parameters": {}}, {"id": "kept", "parameters": {}}]},
             "versionUpdate": {"result": "Required"}, "worldPackSale": {"worlds": 5}})");
    EXPECT_FALSE(profile().settings().general.notifications);
    EXPECT_EQ(profile().settings().audio.musicVolume, 1);
    EXPECT_EQ(profile().dailyPuzzle().dayIndex, 0);
    EXPECT_EQ(profile().dailyPuzzle().nextReset, DateTime::Min());
    EXPECT_EQ(profile().tournament().finalRank, -1);
    EXPECT_TRUE(profile().offerWall().rewards.empty());
    // Balances are clamped, not refused: -3 becomes 0 and 1e99 the largest int.
    EXPECT_EQ(profile().player().stars(), 0);
    EXPECT_EQ(profile().player().coins(), INT_MAX);
    EXPECT_EQ(profile().player().lastPlayed.mode, GameMode::DAILY);
    // The number 5 and the entry whose id is no text are dropped one by one, without giving up the
    // rest.
    EXPECT_EQ(profile().player().unreportedPurchases(), ParseJson(R"([{"id": "kept", "parameters": {}}])"));
    EXPECT_EQ(profile().versionUpdate().result, UpdateAction::MANDATORY_UPDATE);
    // A value of the wrong type counts as unset.
    EXPECT_FALSE(profile().worldPackSale().worlds);
}

TEST_F(ProfileFile, ASaveIsAllOrNothingWhicheverFileOperationFails) {
    support::ExpectWarning("Could not save profile: ");
    bool reportedSaved = false;
    const auto listening = Profile::events().OnPostSave.Subscribe([&](bool success) { reportedSaved = success; });
    profile().Load();
    const Json before = Stored();
    profile().player().SetCoins(999);
    // Only the calls of the next, undisturbed save are recorded; they are the list of places to
    // fail below.
    m_disk->calls.clear();
    profile().Save();
    const Json after = Stored();
    const std::string calls = m_disk->calls;
    // Open, at least two writes, sync, close, then the rename that puts the new file in place, and
    // another open and sync. Syncing before the rename keeps a half-written file from taking the
    // profile's name after a crash.
    ASSERT_THAT(calls, testing::MatchesRegex("oww+scros"));

    // An error of 0 covers the write that takes no bytes, on which a careless loop would turn for
    // ever.
    for (const int error : {ENOSPC, EIO, 0}) {
        for (std::size_t n = 0; n < calls.size(); ++n) {
            SCOPED_TRACE(fmt::format("call {} of {} fails with {}", n, calls, error));
            // Each round starts from the old content, as rounds that fail after the rename leave
            // the new one.
            WriteFile(File(), Encipher(WriteJson(before)));
            m_disk->callsBeforeFault = static_cast<int>(n);
            m_disk->error = error;
            profile().Save();
            EXPECT_FALSE(reportedSaved);
            // The rename is the turning point. With the calls "owwscros" it is number 5: failures
            // at 0 to 5 leave the old content, at 6 and 7 the new one, though the save is reported
            // as failed in both cases.
            EXPECT_EQ(Stored(), n > calls.find('r') ? after : before);
            // The profile must be alone in the folder: no temporary file stays behind.
            EXPECT_EQ(std::distance(fs::directory_iterator(runtime().dataFolder()), {}), 1);
        }
    }
}

TEST_F(ProfileFile, AFailedSaveTellsWhyAndIsLoggedOnceWhileItLasts) {
    support::ExpectWarning("Could not save profile: ");
    profile().Load();
    using enum Profile::SaveFailure;
    // Neighbours sharing a reason are deliberate: five errors make three reasons, so fifteen
    // failed saves may log only three lines.
    const std::pair<int, Profile::SaveFailure> cases[] = {
        {ENOSPC, DISK_FULL}, {EDQUOT, DISK_FULL}, {EROFS, NOT_WRITABLE}, {EACCES, NOT_WRITABLE}, {EIO, OTHER}};
    for (const auto& [error, reason] : cases) {
        m_disk->error = error;
        for (int attempt = 0; attempt < 3; ++attempt) {
            // Makes the very first call of the save fail, and must be set anew as the countdown is
            // used up each time.
            m_disk->callsBeforeFault = 0;
            EXPECT_FALSE(profile().Save());
        }
        EXPECT_EQ(profile().saveFailure(), reason) << error;
    }
    const std::string logged = support::LoggedText();
    // A line for each change of reason, not for each try.
    EXPECT_EQ(std::ranges::count(logged, '\n'), 3) << logged;
    m_disk->callsBeforeFault = -1;
    EXPECT_TRUE(profile().Save());
    EXPECT_EQ(profile().saveFailure(), NONE);
}

TEST_F(ProfileFile, EachUnloadableFileIsKeptAsideAndTheProfileStartsAfresh) {
    support::ExpectWarning("Could not load profile: ");
    // In turn: an empty file, Base64 cut to 101 characters, which is no multiple of four, a list
    // instead of an object, broken JSON, another key, and a date in the wrong form. The last one
    // shows that a single unreadable time rejects the whole profile, coins included.
    const std::string damaged[] = {"",
                                   Encipher(FULL_PROFILE).substr(0, 101),
                                   Encipher("[1]"),
                                   Encipher("{"),
                                   EncodeBase64(EncryptAes128Ecb(FULL_PROFILE, Bytes(16, 'k'))),
                                   Encipher(R"({"player": {"coins": 7}, "tournament": {"endTime": "2026-01-01"}})")};
    for (const std::string& content : damaged) {
        WriteFile(File(), content);
        profile().Load();
        EXPECT_EQ(profile().player().coins(), 50);
        EXPECT_EQ(Stored()["player"]["coins"], 50);
        // The fresh profile knows where the player's former one went.
        EXPECT_EQ(ReadFile(Stored()["meta"]["damagedCopy"].get<std::string>()), content);
    }
    // The first copy has no number and the next ones count from 2 to 6; none replaces an earlier
    // one.
    for (std::size_t i = 0; i < std::size(damaged); ++i)
        EXPECT_EQ(ReadFile(File(i == 0 ? ".damaged" : fmt::format(".damaged.{}", i + 1))), damaged[i]);
}

TEST_F(ProfileFile, WhatIsNoRegularFileIsSetAsideUnreadAndTheProfileStartsAfresh) {
    support::ExpectWarning("not a regular file");
    // Reading either once hung the start or took all the memory.
    ASSERT_EQ(mkfifo(File().c_str(), 0600), 0);
    profile().Load();
    // The load has put a fresh profile here, which must make way for the link.
    fs::remove(File());
    fs::create_symlink("/dev/zero", File());
    profile().Load();

    EXPECT_EQ(profile().player().coins(), 50);
    EXPECT_EQ(Stored()["player"]["coins"], 50);
    // The pipe and the link were moved themselves; neither was opened, copied or followed.
    EXPECT_TRUE(fs::is_fifo(File(".damaged")));
    EXPECT_TRUE(fs::is_symlink(File(".damaged.2")));
}

TEST_F(ProfileFile, WhatIsAcceptedLoadsAgainOnceSaved) {
    // Compact, it fits the bound; saved, it would not, and the next start would lose it all.
    std::string rewards;
    // Each reward takes about 36 characters here, over 2 million in all. A save writes out the
    // members left out here as well, so the same rewards grow beyond the bound.
    for (int i = 0; i < 60'000; ++i)
        rewards += fmt::format(R"({{"coins":1,"transactionID":"{}"}},)", i);
    // Removes the comma after the last reward, which JSON does not allow.
    rewards.pop_back();
    support::ExpectWarning("Could not load profile: it holds more than a profile can once saved");
    Load(R"({"player": {"coins": 7}, "offerWall": {"rewards": [)" + rewards + "]}}");
    // The enciphered file is within the bound, so it was refused for what it would become and not
    // for its present size.
    ASSERT_LT(fs::file_size(File(".damaged")), Profile::MAX_FILE_SIZE);
    profile().Save();

    bool loaded = false;
    const Subscription watch = Profile::events().OnPostLoad.Subscribe([&](bool success) { loaded = success; });
    profile().Load();
    EXPECT_TRUE(loaded);
}

TEST_F(ProfileFile, AnUnloadableFileIsNotOverwrittenUntilItCanBeMovedAside) {
    support::ExpectWarning("Could not load profile: ");
    support::ExpectWarning("cannot move the damaged file aside");
    WriteFile(File(), "precious");
    // The damaged file now cannot be moved, and from then on a save must leave it alone instead of
    // replacing the only copy.
    m_disk->renamesFail = true;
    profile().Load();
    profile().player().SetStars(4);
    profile().Save();
    EXPECT_EQ(ReadFile(File()), "precious");

    m_disk->renamesFail = false;
    // The first save that can move the file does so and then writes. The second finds its own good
    // file and must not set that aside too. The stars set while saving was blocked were kept in
    // memory.
    profile().Save();
    profile().Save();
    EXPECT_EQ(ReadFile(File(".damaged")), "precious");
    EXPECT_FALSE(fs::exists(File(".damaged.2")));
    EXPECT_EQ(Stored()["player"]["stars"], 4);
}

TEST_F(ProfileFile, ThePlainFormLeavesTheEncryptedFileAlone) {
    // Set before anything is loaded: the plain load finds no file and writes out what is in
    // memory, the 4 included.
    profile().player().SetStars(4);
    profile().Load(Profile::Storage::PLAIN);
    EXPECT_EQ(ParseJson(ReadFile(runtime().dataFolder() / "profile.json"))["player"]["stars"], 4);
    EXPECT_FALSE(fs::exists(File()));
}

TEST_F(ProfileFile, BalancesSaturateAndAnnounceEverySet) {
    std::vector<std::pair<int, int>> changes;
    const auto record = [&](int before, int after) { changes.emplace_back(before, after); };
    const auto coins = ProfilePlayer::events().OnCoinCountChanged.Subscribe(record);
    const auto stars = ProfilePlayer::events().OnStarCountChanged.Subscribe(record);
    ProfilePlayer& player = profile().player();
    // The balance starts at the configured 50, so this sum would overflow an int; it stops at
    // INT_MAX instead.
    player.AddCoins(INT_MAX);
    player.SetCoins(-5);
    player.SetStars(INT_MAX);
    player.AddStars(1);
    // The last pair has equal halves: adding to a full balance changes nothing but is still
    // announced.
    EXPECT_EQ(changes, (decltype(changes){{50, INT_MAX}, {INT_MAX, 0}, {0, INT_MAX}, {INT_MAX, INT_MAX}}));
}

} // namespace
