#pragma once

#include "engine/scene/Component.h"

namespace engagement {

/// Starts the attribution service, and asks it for the conversion data on behalf of the child object
/// "AppsFlyerTrackerCallbacks".
class AppsFlyerInitializer : public engine::Component {
    void OnCreated() override;
};

} // namespace engagement
