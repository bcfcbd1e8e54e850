#include "foundation/profile/ProfilePlayer.h"

#include "foundation/config/Config.h"
#include "foundation/config/JSONUtils.h"

namespace foundation {

using namespace engine;
using namespace JSONUtils;

namespace {

int InitialCoins() {
    return Config::instance().GetAmount("profile.initialCoins", 0);
}

} // namespace

// Raises no event: a listener would ask for the profile that is still being made.
ProfilePlayer::ProfilePlayer() {
    m_coins.Set(InitialCoins());
}

void ProfilePlayer::SetStars(std::int64_t stars) {
    const int before = m_stars.get();
    m_stars.Set(stars);
    events().OnStarCountChanged.Raise(before, m_stars.get());
}

void ProfilePlayer::SetCoins(std::int64_t coins) {
    const int before = m_coins.get();
    m_coins.Set(coins);
    events().OnCoinCountChanged.Raise(before, m_coins.get());
}

bool ProfilePlayer::Delivered(std::string_view transactionID) const {
    return !transactionID.empty() &&
           std::ranges::find(m_deliveredPurchases, transactionID) != m_deliveredPurchases.end();
}

void ProfilePlayer::RememberDelivery(std::string transactionID) {
    if (transactionID.empty() || Delivered(transactionID))
        return;
    m_deliveredPurchases.push_back(std::move(transactionID));
    if (m_deliveredPurchases.size() > REMEMBERED_PURCHASES)
        m_deliveredPurchases.erase(m_deliveredPurchases.begin());
}

void ProfilePlayer::Reset() {
    Load({{"coins", InitialCoins()}});
}

void ProfilePlayer::Load(const Json& data) {
    SetStars(AsInt(Member(data, "stars")));
    SetCoins(AsInt(Member(data, "coins")));
    SetLevelsCompleted(AsInt(Member(data, "levelsCompleted")));
    hintsUsed = AsInt(Member(data, "hintsUsed"));
    adsRemoved = AsBool(Member(data, "adsRemoved"));
    consentGranted = AsBool(Member(data, "consentGranted"));
    const Json& last = Member(data, "lastPlayed");
    lastPlayed = {ParseMode(AsText(Member(last, "mode"))), AsText(Member(last, "world")), AsInt(Member(last, "level"))};
    m_deliveredPurchases = AsTexts(Member(data, "deliveredPurchases"));
    if (m_deliveredPurchases.size() > REMEMBERED_PURCHASES)
        m_deliveredPurchases.erase(m_deliveredPurchases.begin(), m_deliveredPurchases.end() - REMEMBERED_PURCHASES);
}

Json ProfilePlayer::Save(DateTime) {
    return {
        {"stars", stars()},
        {"coins", coins()},
        {"levelsCompleted", levelsCompleted()},
        {"hintsUsed", hintsUsed},
        {"adsRemoved", adsRemoved},
        {"consentGranted", consentGranted},
        {"lastPlayed", {{"mode", ModeName(lastPlayed.mode)}, {"world", lastPlayed.world}, {"level", lastPlayed.level}}},
        {"deliveredPurchases", m_deliveredPurchases}};
}

} // namespace foundation
