#pragma once

#include "engine/scene/Component.h"

namespace engagement {

/// While enabled, tells the attribution service of milestones, purchases, and ads that were seen or tapped.
class AppsFlyerEventReporter : public engine::Component {
    void OnEnabled() override;
};

} // namespace engagement
