#pragma once

#include "foundation/UpdateAction.h"
#include "foundation/profile/ProfileEntry.h"

#include <deque>
#include <optional>

// The records of the periodic and paid features. They hold no rules: each feature changes its fields and saves the
// profile. The earliest date stands for "never".
namespace foundation {

/// Where the player stands in the daily medal puzzle. Times are local.
struct ProfileDailyPuzzle : ProfileRecord {
    /// Counts the days on which it was started, from 0; it chooses the level.
    int dayIndex = -1;
    /// "bronze", "silver" or "gold".
    std::string nextWorldID;
    engine::DateTime nextAvailableTime;
    /// When the medals start again from bronze.
    engine::DateTime nextReset;
    /// The first start on the latest day it was played.
    engine::DateTime lastPlayedTime;

    ProfileDailyPuzzle();
    std::string_view key() const override { return "dailyPuzzle"; }
    void Reset() override { *this = {}; }

private:
    std::vector<Field> fields() override;
};

/// VIP membership and full access. Times are local.
struct ProfileSubscription : ProfileRecord {
    bool subscribed = false;
    bool fullAccess = false;
    /// When the next daily coin bonus is due.
    engine::DateTime nextBonus;
    /// From when the offer may be shown again.
    engine::DateTime nextSalePoint;
    int pitchShowCount = 0;

    std::string_view key() const override { return "subscription"; }
    void Reset() override { *this = {}; }

private:
    std::vector<Field> fields() override;
};

/// What the player may play of the weekly puzzle. Times are local.
struct ProfileWeeklyPuzzle : ProfileRecord {
    /// The next free level comes on a later date.
    engine::DateTime lastLevelCompleted;
    engine::DateTime promptShown;
    /// When one more level was paid for; it holds for that date.
    engine::DateTime levelUnlockPurchased;

    std::string_view key() const override { return "weeklyPuzzle"; }
    void Reset() override { *this = {}; }

private:
    std::vector<Field> fields() override;
};

/// What is reported about the kind of player this is.
struct ProfileSegmentation : ProfileRecord {
    int totalPurchaseCount = 0;
    /// In UTC.
    engine::DateTime lastPurchaseDate;
    bool wasSubscriber = false;
    int rewardedVideosWatched = 0;
    std::string originChannel;
    std::string originCampaign;

    std::string_view key() const override { return "segmentation"; }
    void Reset() override { *this = {}; }

private:
    std::vector<Field> fields() override;
};

/// The player's side of the current and the last settled tournament. Times are on the network clock.
struct ProfileTournament : ProfileRecord {
    std::string nickname;
    /// From when the current tournament is announced.
    engine::DateTime pendingTime;
    engine::DateTime startTime;
    engine::DateTime endTime;
    /// When the next cycle begins.
    engine::DateTime nextTime;
    /// The start of the tournament last settled, so that none is settled twice.
    engine::DateTime rewardStartTime;
    int starsCollected = 0;
    int coinReward = 0;
    /// From 0; -1 when there is none.
    int finalRank = -1;
    int finalStars = 0;
    /// Also true when there is nothing to claim.
    bool claimed = true;
    int league = 0;
    bool tutorialShown = false;

    /// The first star of a tournament enters the player in it.
    bool joined() const { return starsCollected > 0; }

    std::string_view key() const override { return "tournament"; }
    void Reset() override { *this = {}; }

private:
    std::vector<Field> fields() override;
};

/// The timed sale of a pack of worlds. Times are local.
struct ProfileWorldPackSale : ProfileRecord {
    engine::DateTime startTime;
    engine::DateTime endTime;
    /// From when the next sale may start.
    engine::DateTime nextTime;
    bool purchased = false;
    std::optional<std::vector<std::string>> worlds;

    std::string_view key() const override { return "worldPackSale"; }
    void Reset() override { *this = {}; }
    void Load(const engine::Json& data) override;
    engine::Json Save(engine::DateTime timestamp) override;

private:
    std::vector<Field> fields() override;
};

/// The last answer of the version check. Times are local.
struct ProfileVersionUpdate : ProfileEntry {
    engine::DateTime checkTime;
    UpdateAction result = UpdateAction::NONE;
    /// The application version that the answer was for.
    std::string version;
    engine::DateTime messageShownTime;

    std::string_view key() const override { return "versionUpdate"; }
    void Reset() override { *this = {}; }
    void Load(const engine::Json& data) override;
    engine::Json Save(engine::DateTime timestamp) override;
};

/// The offer-wall rewards that are earned but not yet paid out.
struct ProfileOfferWall : ProfileEntry {
    struct Reward {
        double coins = 0;
        std::string transactionID;
        std::string currencyID;
        std::string currencyName;
        bool defaultCurrency = false;

        bool operator==(const Reward&) const = default;
    };

    /// The oldest first.
    std::deque<Reward> rewards;

    std::string_view key() const override { return "offerWall"; }
    void Reset() override { rewards.clear(); }
    void Load(const engine::Json& data) override;
    engine::Json Save(engine::DateTime timestamp) override;
};

} // namespace foundation
