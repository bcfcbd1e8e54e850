#pragma once

#include "tournament/TournamentManager.h"
#include "ui/widgets/CountdownText.h"

#include <string_view>

namespace tournament {

inline constexpr std::string_view STAR_SPRITE = R"(<sprite name="StarSmall">)";

/// Shows how long the tournament's present phase still lasts.
inline void ShowTimeRemaining(ui::CountdownText& label) {
    label.Show(TournamentManager::instance().timeRemaining());
}

} // namespace tournament
