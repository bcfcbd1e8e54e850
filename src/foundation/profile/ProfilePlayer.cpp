/*
 * Keeps the player's balances and the books on store purchases. A purchase id goes from delivered,
 * perhaps through announced, to finished, and a finished one still answers yes to `Delivered` and
 * `Announced`. Reports for analytics are kept in a separate list that finishing a purchase does
 * not touch. Star and coin changes, those made by loading and resetting included, pass through the
 * setters and so raise events; the constructor alone bypasses them.
 */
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

bool Contains(const std::vector<std::string>& ids, std::string_view id) {
    return std::ranges::find(ids, id) != ids.end();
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

// The event carries the balance after clamping, not the amount asked for: spending 5 of 3 coins
// asks for -2, stores 0 and raises (3, 0).
void ProfilePlayer::SetCoins(std::int64_t coins) {
    const int before = m_coins.get();
    m_coins.Set(coins);
    events().OnCoinCountChanged.Raise(before, m_coins.get());
}

bool ProfilePlayer::Delivered(std::string_view transactionID) const {
    // An empty id never counts as delivered, and `RememberDelivery` does not store one, so
    // purchases without an id are not mistaken for each other.
    return !transactionID.empty() && (Contains(m_deliveredPurchases, transactionID) || Finished(transactionID));
}

void ProfilePlayer::RememberDelivery(std::string transactionID) {
    if (!transactionID.empty() && !Delivered(transactionID))
        m_deliveredPurchases.push_back(std::move(transactionID));
}

bool ProfilePlayer::Announced(std::string_view transactionID) const {
    return Contains(m_announcedPurchases, transactionID) || Finished(transactionID);
}

void ProfilePlayer::RememberAnnouncement(std::string_view transactionID) {
    // Only a delivered purchase that is not yet finished can be entered, which keeps the announced
    // ids a subset of the delivered ones.
    if (Contains(m_deliveredPurchases, transactionID) && !Announced(transactionID))
        m_announcedPurchases.emplace_back(transactionID);
}

void ProfilePlayer::RememberFinished(std::string_view transactionID) {
    // An id that is not waiting, whether unknown or already finished, changes nothing, so a
    // repeated call adds no duplicate. When a 33rd is finished, the oldest drops out.
    if (std::erase(m_deliveredPurchases, transactionID) == 0)
        return;
    std::erase(m_announcedPurchases, transactionID);
    m_finishedPurchases.emplace_back(transactionID);
    if (m_finishedPurchases.size() > REMEMBERED_FINISHED)
        m_finishedPurchases.erase(m_finishedPurchases.begin());
}

bool ProfilePlayer::Finished(std::string_view transactionID) const {
    return Contains(m_finishedPurchases, transactionID);
}

void ProfilePlayer::RememberUnreported(std::string_view id, Json parameters) {
    // A report with the same id is replaced and moves to the end, so it counts as the newest when
    // the oldest are given up.
    ForgetUnreported(id);
    m_unreportedPurchases.push_back({{"id", id}, {"parameters", std::move(parameters)}});
    if (m_unreportedPurchases.size() > REMEMBERED_UNREPORTED)
        m_unreportedPurchases.erase(m_unreportedPurchases.begin());
}

void ProfilePlayer::ForgetUnreported(std::string_view id) {
    auto& reports = m_unreportedPurchases.get_ref<Json::array_t&>();
    // The lookup in a constant object needs the key to exist. It does, because reports enter the
    // list only through `RememberUnreported`, which writes "id".
    std::erase_if(reports, [&](const Json& report) { return report["id"] == id; });
}

void ProfilePlayer::Reset() {
    // Loading an object that holds nothing but the coins clears the purchase lists and reports as
    // well.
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
    m_announcedPurchases = AsTexts(Member(data, "announcedPurchases"));
    // Needs the delivered ids loaded first; it restores the subset rule for a file that breaks it.
    std::erase_if(m_announcedPurchases, [this](const std::string& id) { return !Contains(m_deliveredPurchases, id); });
    m_finishedPurchases = AsTexts(Member(data, "finishedPurchases"));
    // Keeps the newest, which are at the end: of 40 stored ids the first 8 go.
    if (m_finishedPurchases.size() > REMEMBERED_FINISHED)
        m_finishedPurchases.erase(m_finishedPurchases.begin(), m_finishedPurchases.end() - REMEMBERED_FINISHED);
    // Older files have none; a report that is not an object with an id and parameters cannot be sent.
    m_unreportedPurchases = Json::array();
    if (const Json& reports = Member(data, "unreportedPurchases"); reports.is_array()) {
        // Going through `RememberUnreported` applies its limit to the file as well, and of two
        // reports with one id the later stays.
        for (const Json& report : reports) {
            if (report.is_object() && report.contains("id") && report["id"].is_string() &&
                report.contains("parameters") && report["parameters"].is_object())
                RememberUnreported(report["id"].get<std::string>(), report["parameters"]);
        }
    }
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
        {"deliveredPurchases", m_deliveredPurchases},
        {"announcedPurchases", m_announcedPurchases},
        {"finishedPurchases", m_finishedPurchases},
        {"unreportedPurchases", m_unreportedPurchases}};
}

} // namespace foundation
