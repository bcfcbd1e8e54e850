#pragma once

#include "foundation/managers/ManagerBase.h"

namespace engagement {

/// Keeps the profile's record of what kind of player this is: where they came from, and what they bought and watched.
class SegmentationManager : public foundation::Manager<SegmentationManager> {
public:
    void Init() override;

private:
    engine::Subscription m_conversionData;
};

} // namespace engagement
