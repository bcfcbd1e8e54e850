/*
 * Reads the attribution service's JSON and translates it into a channel name and into the
 * parameters of an analytics event. Parse is the only way to get an object, so the other methods
 * can rely on holding a JSON object. They all look values up through Find, which tells a missing
 * key from one that is present.
 */
#include "engagement/attribution/ConversionData.h"

#include "engine/core/LenientJson.h"
#include "engine/text/Locale.h"
#include "foundation/config/JSONUtils.h"

#include <array>
#include <charconv>
#include <cmath>

namespace engagement {

using namespace engine;
using namespace foundation;

namespace {

// A key in the conversion data, and the name its value gets in the event.
struct Copy {
    const char* from;
    const char* to;
};

constexpr auto SOURCE_KEYS = std::to_array<Copy>({
    {"af_message", "afAttrMessage"},
    {"media_source", "afAttrMediaSource"},
    {"campaign", "afAttrCampaign"},
    {"clickid", "afAttrClickID"},
    {"af_siteid", "afAttrSiteID"},
    {"af_sub1", "afAttrSub1"},
    {"af_sub2", "afAttrSub2"},
    {"af_sub3", "afAttrSub3"},
    {"af_sub4", "afAttrSub4"},
    {"af_sub5", "afAttrSub5"},
    {"click_time", "afAttrClickTime"},
    {"install_time", "afAttrInstallTime"},
    {"agency", "afAttrAgency"},
});
constexpr auto AD_KEYS = std::to_array<Copy>({
    {"ad_id", "afAttrAdID"},
    {"campaign_id", "afAttrCampaignID"},
    {"adset", "afAttrAdsetName"},
    {"adset_id", "afAttrAdsetID"},
});

// The whole text must be one number with a decimal point: "12.5" passes, while "", "12,5" and "12
// USD" do not. from_chars also accepts "inf" and "nan", hence the check that the amount is finite.
std::optional<float> ParseAmount(std::string_view text) {
    float amount = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), amount);
    if (error != std::errc() || end != text.end() || !std::isfinite(amount))
        return std::nullopt;
    return amount;
}

} // namespace

std::optional<ConversionData> ConversionData::Parse(std::string_view text) {
    ConversionData data;
    data.m_values = ParseJsonOrNull(text);
    // Text that cannot be parsed becomes null, which is no object either, so one test covers both
    // cases.
    if (!data.m_values.is_object())
        return std::nullopt;
    return data;
}

std::string ConversionData::channel() const {
    // Facebook comes first, even when a media source is named. The status matters only when there
    // is no "media_source" key: "Organic" then gives "organic", and anything else "unknown".
    if (Says("is_fb", "true"))
        return "facebook";
    return Find("media_source").value_or(Says("af_status", "organic") ? "organic" : "unknown");
}

std::optional<Json> ConversionData::ToAttributionRecord() const {
    Json record{{"acquisitionChannel", channel()}};
    const auto copy = [&](const auto& keys) {
        for (const auto& [from, to] : keys) {
            if (const auto value = Find(from))
                record[to] = *value;
        }
    };

    // Any status other than "organic" counts as non-organic, but a missing one adds no field.
    if (Find("af_status"))
        record["afAttrStatus"] = Says("af_status", "organic") ? "ORGANIC" : "NON-ORGANIC";
    copy(SOURCE_KEYS);
    if (Find("is_fb"))
        record["afAttrIsFacebook"] = Says("is_fb", "true");
    copy(AD_KEYS);
    if (const auto cost = Find("cost_cents_USD")) {
        const auto cents = ParseAmount(*cost);
        // A cost that cannot be read gives up the whole record, not just the cost. A missing cost
        // only leaves out its two fields, and "250" cents becomes 2.5.
        if (!cents)
            return std::nullopt;
        record["afAttrCostValue"] = *cents / 100;
        record["afAttrCostCurrency"] = "USD";
    }
    return record;
}

std::optional<std::string> ConversionData::Find(std::string_view key) const {
    if (!m_values.contains(std::string(key)))
        return std::nullopt;
    return JSONUtils::AsText(JSONUtils::Member(m_values, key));
}

bool ConversionData::Says(std::string_view key, std::string_view word) const {
    // The fixed "C" locale gives the same result on every device; by Turkish rules the "I" in
    // "ORGANIC" would not become a plain "i". A missing key reads as empty text and so matches no
    // word.
    return Locale("C").ToLower(Find(key).value_or("")) == word;
}

} // namespace engagement
