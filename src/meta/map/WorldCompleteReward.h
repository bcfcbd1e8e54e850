#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace meta {

/// Keeps the gift for a completed world from the winning move until the world map presents it. A world is completed
/// only once, so a player who quits in between is paid on the way out.
class WorldCompleteReward : public engine::Component, public engine::Singleton<WorldCompleteReward> {
public:
    /// The gift's coins, which the caller must see paid.
    int Take();

private:
    void OnCreated() override;
    void OnApplicationQuit() override;

    bool m_owed = false;
};

} // namespace meta
