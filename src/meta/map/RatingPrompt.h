#pragma once

#include "ui/menus/Popup.h"

namespace meta {

/// Asks a player who has come far enough, and has not answered yet, to rate the game; at most once.
class RatingPrompt {
public:
    /// False, and no callback will come, when it is not the time to ask.
    bool Ask(ui::Popup::ClosedCallback onClosed);

private:
    bool ShouldAskForRating() const;

    bool m_ratingRequested = false;
};

} // namespace meta
