#pragma once

#include "engine/time/DateTime.h"
#include "foundation/managers/ManagerBase.h"

namespace engagement {

/// Decides, each time the game goes to the background, what the player should be reminded of and when.
class ReminderPlanner : public foundation::ManagerBase {
public:
    void Init() override;

private:
    void Plan();
    void PlanComeBack();
    bool isShortFirstSession() const;

    engine::DateTime m_startTime;
    bool m_shortFirstSessionNotificationScheduled = false;
};

} // namespace engagement
