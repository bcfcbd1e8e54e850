/*
 * Turns the records of the features into JSON and back. Those derived from `ProfileRecord` list
 * their members as pairs of a name and an address, and one of them adds a part by hand; those
 * derived from `ProfileEntry` read and write each key themselves. The addresses point into the
 * record at hand, so a list must not outlive it.
 */
#include "foundation/profile/FeatureRecords.h"

#include "engine/Runtime.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "foundation/config/JSONUtils.h"

namespace foundation {

using namespace engine;
using namespace JSONUtils;

// Needs the configuration and the clock to be there already. `Reset` assigns a new record and so
// runs this again: a reset at 15:30 on 4 May sets `nextReset` to the start of 5 May.
ProfileDailyPuzzle::ProfileDailyPuzzle()
    : nextWorldID(Config::instance().GetValue("dailyPuzzle.initialWorldID", "")),
      nextReset(runtime().clock().now().date().AddDays(1)) {}

auto ProfileDailyPuzzle::fields() -> std::vector<Field> {
    return {{"dayIndex", &dayIndex},
            {"nextWorldID", &nextWorldID},
            {"nextAvailableTime", &nextAvailableTime},
            {"nextReset", &nextReset},
            {"lastPlayedTime", &lastPlayedTime}};
}

auto ProfileSubscription::fields() -> std::vector<Field> {
    return {{"subscribed", &subscribed},
            {"fullAccess", &fullAccess},
            {"nextBonus", &nextBonus},
            {"nextSalePoint", &nextSalePoint},
            {"pitchShowCount", &pitchShowCount}};
}

auto ProfileWeeklyPuzzle::fields() -> std::vector<Field> {
    return {{"lastLevelCompleted", &lastLevelCompleted},
            {"promptShown", &promptShown},
            {"levelUnlockPurchased", &levelUnlockPurchased}};
}

auto ProfileSegmentation::fields() -> std::vector<Field> {
    return {{"totalPurchaseCount", &totalPurchaseCount}, {"lastPurchaseDate", &lastPurchaseDate},
            {"wasSubscriber", &wasSubscriber},           {"rewardedVideosWatched", &rewardedVideosWatched},
            {"originChannel", &originChannel},           {"originCampaign", &originCampaign}};
}

auto ProfileTournament::fields() -> std::vector<Field> {
    return {{"nickname", &nickname},
            {"pendingTime", &pendingTime},
            {"startTime", &startTime},
            {"endTime", &endTime},
            {"nextTime", &nextTime},
            {"rewardStartTime", &rewardStartTime},
            {"starsCollected", &starsCollected},
            {"coinReward", &coinReward},
            {"finalRank", &finalRank},
            {"finalStars", &finalStars},
            {"claimed", &claimed},
            {"league", &league},
            {"tutorialShown", &tutorialShown}};
}

auto ProfileWorldPackSale::fields() -> std::vector<Field> {
    return {{"startTime", &startTime}, {"endTime", &endTime}, {"nextTime", &nextTime}, {"purchased", &purchased}};
}

// `worlds` is not among the listed fields and is read here: a missing or malformed list gives no
// value, while an empty array gives a list with nothing in it.
void ProfileWorldPackSale::Load(const Json& data) {
    ProfileRecord::Load(data);
    const Json& stored = Member(data, "worlds");
    worlds = stored.is_array() ? std::optional(AsTexts(stored)) : std::nullopt;
}

Json ProfileWorldPackSale::Save(DateTime timestamp) {
    Json data = ProfileRecord::Save(timestamp);
    // The key is left out when there is no list, so that loading again also finds none.
    if (worlds)
        data["worlds"] = *worlds;
    return data;
}

void ProfileVersionUpdate::Load(const Json& data) {
    checkTime = DecodeDate(Member(data, "checkTime"));
    // The action is stored by name and not by number, so the enumerators may be reordered without
    // changing what a saved profile means.
    result = ParseAction(AsText(Member(data, "result")));
    version = AsText(Member(data, "version"));
    messageShownTime = DecodeDate(Member(data, "messageShownTime"));
}

Json ProfileVersionUpdate::Save(DateTime) {
    return {{"checkTime", EncodeDate(checkTime)},
            {"result", ActionName(result)},
            {"version", version},
            {"messageShownTime", EncodeDate(messageShownTime)}};
}

void ProfileOfferWall::Load(const Json& data) {
    // Cleared first, so that loading a second time does not double the rewards still to be paid.
    rewards.clear();
    for (const Json& reward : Elements(Member(data, "rewards"))) {
        rewards.push_back({.coins = AsDouble(Member(reward, "coins")),
                           .transactionID = AsText(Member(reward, "transactionID")),
                           .currencyID = AsText(Member(reward, "currencyID")),
                           .currencyName = AsText(Member(reward, "currencyName")),
                           .defaultCurrency = AsBool(Member(reward, "defaultCurrency"))});
    }
}

Json ProfileOfferWall::Save(DateTime) {
    // Made an array from the start, so that an empty queue is saved as [] and not as null.
    Json list = Json::array();
    for (const Reward& reward : rewards) {
        // Appended from the front of the queue, so the oldest reward is still the first after
        // loading.
        list.push_back({{"coins", reward.coins},
                        {"transactionID", reward.transactionID},
                        {"currencyID", reward.currencyID},
                        {"currencyName", reward.currencyName},
                        {"defaultCurrency", reward.defaultCurrency}});
    }
    return {{"rewards", std::move(list)}};
}

} // namespace foundation
