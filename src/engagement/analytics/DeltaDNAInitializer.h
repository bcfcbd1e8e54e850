#pragma once

#include "engine/core/Json.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engagement {

/// Starts the analytics service where the device's country allows it, and routes the parameters that events trigger
/// into the configuration.
class DeltaDNAInitializer : public engine::Component {
public:
    struct Events {
        engine::Event<const engine::Json&> OnGameParametersReceived;
    };
    static Events& events() { return engine::Shared<Events>(); }

    /// A device that names no country is not blocked.
    static bool IsUserCountryBlocked();
    /// In upper case; empty when there is none.
    static std::string GetLocaleCountry();
    /// Applies the names that begin with "config_", provided that the configuration is loaded.
    static void AddParametersToConfig(const engine::Json& parameters);

    /// Parameters that come before the configuration is loaded wait for it.
    void GameParameterHandler(const engine::Json& gameParameters);

private:
    void OnCreated() override;
    void OnConfigLoaded() const;

    std::vector<engine::Json> m_cachedGameParameters;
};

} // namespace engagement
