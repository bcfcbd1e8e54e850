#pragma once

#include "engine/core/Event.h"
#include "foundation/profile/ProfileProgress.h"

#include <optional>
#include <set>

namespace journeys {

/// Keeps its own books of what the player owns, across restarts: coins move only by a reported transaction and stars
/// only by a win, nothing that was won or bought is taken back, and no frame ends with any of it unsaved.
class Ledger {
public:
    /// Starts listening to the run that is about to load.
    void Attach();
    /// Throws what is wrong.
    void Check();

private:
    struct Holdings {
        int coins = 0;
        int stars = 0;
        bool adsRemoved = false;
        bool fullAccess = false;
        /// Leaves out the daily worlds, whose levels go round.
        std::vector<foundation::ProfileProgress::World> basic, premium, weekly;

        static Holdings Read();
        bool operator==(const Holdings&) const = default;
    };

    std::vector<engine::Subscription> m_subscriptions;
    /// Whether this run has its profile and its managers.
    bool m_open = false;
    std::optional<Holdings> m_expected;
    std::set<std::string, std::less<>> m_reportsCounted;
    std::optional<Holdings> m_saved;
};

} // namespace journeys
