#pragma once

#include "foundation/managers/ManagerBase.h"

namespace meta {

/// Keeps the coins for a completed world or week from the winning move until a screen gets round to them. Neither can
/// be completed again, so a player who quits in between is paid on the way out.
class CompletionRewards : public foundation::Manager<CompletionRewards> {
public:
    static int weekCoins();

    void Init() override;
    /// The coins of a world's gift, which the caller must see paid.
    int TakeWorldGift();
    void PayWeek();

private:
    void OnApplicationQuit() override;

    bool m_worldOwed = false;
    bool m_weekOwed = false;
};

} // namespace meta
