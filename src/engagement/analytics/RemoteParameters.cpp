/*
 * Turns each parameter's name into a dotted configuration key and sets it, inside one guard around
 * the whole walk.
 */
#include "engagement/analytics/RemoteParameters.h"

#include "foundation/config/Config.h"
#include "foundation/config/JSONUtils.h"

namespace engagement {

using namespace engine;
using namespace foundation;

void ApplyRemoteParameters(const Json& parameters, ConfigPrefix prefix) {
    constexpr std::string_view PREFIX = "config_";

    Log::CatchErrors("Could not apply the remote parameters", [&] {
        for (const auto& [name, value] : JSONUtils::Members(parameters)) {
            const bool prefixed = name.starts_with(PREFIX);
            if (!prefixed && prefix == ConfigPrefix::REQUIRED)
                continue;
            // With OPTIONAL, "config_ads_delay" and "ads_delay" both set "ads.delay". Each
            // underscore becomes a dot, so no key set here can contain one.
            std::string key = name.substr(prefixed ? PREFIX.size() : 0);
            std::ranges::replace(key, '_', '.');
            Config::instance().Set(key, value);
        }
    });
}

} // namespace engagement
