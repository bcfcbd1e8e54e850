/*
 * Fuzzes the saved profile at three depths: as the file itself, as the JSON inside its encryption,
 * and as the save from which a whole game starts. The JSON target encrypts its input and hands it
 * to the file target's Feed; the game target inherits the samples and the length limit but plays
 * instead. All of them work on profile.dat in the sandbox's folder, and empty that folder before
 * writing so that no input sees the files of another.
 */
#include "drive/GameState.h"
#include "engine/io/Codecs.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "foundation/profile/Profile.h"
#include "fuzz/Sandbox.h"
#include "fuzz/Targets.h"
#include "platform/Deployment.h"
#include "puzzle/level/Level.h"

namespace fuzz {

using namespace engine;
using namespace foundation;

namespace {

constexpr std::string_view OLDEST_FORMAT = R"({"progress": {"version": 0,
    "basic": {"basic-world-001": {"status": "unlocked", "level": 30}},
    "premium": {"premium-world-011": {"status": "completed", "level": 50}}}})";

/// A player for whom every feature is under way.
void MakeSeasoned(Profile& profile) {
    // The times are relative to the game's clock, so that the events are open whenever this runs:
    // the tournament and the sale began two hours ago and end in two hours.
    const DateTime now = runtime().clock().now();
    profile.meta().sessions = 20;
    profile.player().consentGranted = true;
    profile.player().hintsUsed = 1;
    profile.subscription().nextSalePoint = now.AddDays(1);
    profile.weeklyPuzzle().promptShown = now;
    profile.tournament().tutorialShown = true;
    profile.dailyPuzzle().lastPlayedTime = now.AddDays(-1);
    profile.player().SetStars(70);
    profile.player().SetLevelsCompleted(70);
    profile.player().lastPlayed = {GameMode::BASIC, "pets1", 2};
    profile.progress()[GameMode::BASIC].GetOrAdd("gettingStarted") = {ProfileProgress::Status::COMPLETED, 5};
    profile.progress()[GameMode::BASIC].GetOrAdd("pets1") = {ProfileProgress::Status::UNLOCKED, 3};
    profile.progress()[GameMode::DAILY].GetOrAdd("bronze") = {ProfileProgress::Status::UNLOCKED, 1};
    profile.progress()[GameMode::WEEKLY].GetOrAdd("2027-W01") = {ProfileProgress::Status::UNLOCKED, 0};
    profile.tournament().nickname = "Robin";
    profile.tournament().startTime = now.AddHours(-2);
    profile.tournament().endTime = now.AddHours(2);
    profile.worldPackSale().startTime = now.AddHours(-2);
    profile.worldPackSale().endTime = now.AddHours(2);
    profile.worldPackSale().worlds = {{"pets2", "food1", "candy2"}};
    profile.offerWall().rewards.push_back({.coins = 5, .transactionID = "1"});
}

class ProfileFileTarget : public Target {
public:
    std::vector<Bytes> Samples() override {
        Profile::instance().Save();
        // Both saves go to the same file, so this one has to be read before the next replaces it.
        const Bytes fresh = ReadFile(file());
        MakeSeasoned(Profile::instance());
        Profile::instance().Save();
        return {fresh, ReadFile(file()), Encrypt(OLDEST_FORMAT)};
    }

    std::size_t maxLength() const override { return Profile::MAX_FILE_SIZE; }

    bool Feed(std::string_view input) override {
        m_sandbox.EmptyFolder();
        WriteFile(file(), input);
        const bool loaded = Load();
        // A refused input must turn up unchanged in profile.dat.damaged. file() returns a new path
        // each time, so the += affects only this one.
        Require(loaded || ReadFile(file() += ".damaged") == input, "a file that is refused is kept");

        // This holds after a refused input too: whatever the profile now contains has to load
        // again. Two saves are compared, and not a save with the input, because the first save may
        // bring an accepted file into another form.
        const Bytes saved = Save();
        Require(Load(), "a saved profile loads");
        Require(Save() == saved, "saving and loading change nothing");
        return loaded;
    }

protected:
    std::filesystem::path file() const { return m_sandbox.folder() / "profile.dat"; }
    Bytes Encrypt(std::string_view text) const { return EncodeBase64(EncryptAes128Ecb(text, m_key)); }
    Bytes Decrypt(std::string_view data) const { return DecryptAes128Ecb(DecodeBase64(data), m_key); }

    Sandbox m_sandbox;

private:
    static bool Load() {
        // Stays false unless the event reports success. It is declared before the subscription and
        // so outlives it, as the lambda writes to it by reference.
        bool loaded = false;
        const Subscription watch = Profile::events().OnPostLoad.Subscribe([&](bool success) { loaded = success; });
        Profile::instance().Load();
        return loaded;
    }

    Bytes Save() const {
        Profile::instance().Save();
        return ReadFile(file());
    }

    Bytes m_key = DecodeHex(Shared<platform::Deployment>().profileKey);
};

class ProfileTarget : public ProfileFileTarget {
public:
    std::vector<Bytes> Samples() override {
        std::vector<Bytes> samples = ProfileFileTarget::Samples();
        // The inherited samples are encrypted files, while this target's Feed takes plain JSON and
        // encrypts it itself.
        for (Bytes& sample : samples)
            sample = WriteJson(ParseJson(Decrypt(sample)));
        return samples;
    }

    /// Base64 makes four bytes of every three.
    std::size_t maxLength() const override { return Profile::MAX_FILE_SIZE / 4 * 3; }

    // The qualified name picks the base class's version; a plain Feed would call this one again
    // without end.
    bool Feed(std::string_view input) override { return ProfileFileTarget::Feed(Encrypt(input)); }
};

class SavedGameTarget : public ProfileTarget {
public:
    bool Feed(std::string_view input) override {
        // A start is dear, and the one on a fresh profile is always the same.
        if (!Json::accept(input))
            return false;
        // The running game has to end before the folder is emptied, or it could still write its
        // own profile there.
        m_sandbox.Quit();
        m_sandbox.EmptyFolder();
        WriteFile(file(), Encrypt(input));
        m_sandbox.options().game.firstScene = app::Options().firstScene;
        // Puts the clock back to the sandbox's starting time, so that an input does not depend on
        // how long the ones before it played.
        m_sandbox.SetTime(m_sandbox.options().time);
        m_sandbox.Restart();
        // The screen's name is empty until the screen manager exists and shows one. The game gets
        // 60 steps of one second for that, and the check fails if there is still no name after the
        // last.
        for (int seconds = 0; drive::ReadGameState().screen.empty(); ++seconds) {
            Require(seconds < 60, "the game starts");
            m_sandbox.Hurry(1);
        }
        m_sandbox.Hurry(6);
        // The length of the input picks the destination, so the same input goes to the same place
        // each time. With 12 bytes, 12 % 5 is 2, the weekly puzzle's button.
        Visit(DESTINATIONS[input.size() % DESTINATIONS.size()]);
        m_sandbox.Quit();
        return true;
    }

private:
    static constexpr std::array DESTINATIONS{"pets1", "ButtonDailyPuzzle", "ButtonWeeklyPuzzle", "ButtonTournament",
                                             "WorldPackSale"};

    /// Goes as far as the profile lets it, and wins the level that it may find there.
    void Visit(std::string_view destination) {
        // The limit of five keeps a popup that will not close, or that keeps coming back, from
        // holding up the run.
        for (int popups = 0; popups < 5 && !drive::ReadGameState().popup.empty(); ++popups) {
            m_sandbox.Key("Escape");
            m_sandbox.Hurry(2);
        }
        // A destination that this profile does not offer is no failure; the game just runs on
        // where it is.
        if (m_sandbox.CanTap(destination))
            m_sandbox.Tap(destination);
        m_sandbox.Hurry(4);
        // Not every destination leads to a level, so finding none is fine as well.
        if (const Ref<puzzle::Level> level = runtime().scene().FindFirst<puzzle::Level>()) {
            m_sandbox.DragPiecesHome(*level);
            m_sandbox.Hurry(5);
        }
    }
};

} // namespace

std::unique_ptr<Target> MakeProfileFileTarget() {
    return std::make_unique<ProfileFileTarget>();
}

std::unique_ptr<Target> MakeProfileTarget() {
    return std::make_unique<ProfileTarget>();
}

std::unique_ptr<Target> MakeSavedGameTarget() {
    return std::make_unique<SavedGameTarget>();
}

} // namespace fuzz
