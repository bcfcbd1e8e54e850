/*
 * Ask checks the conditions, records the request in the profile and in this object, and then shows
 * the popup.
 */
#include "meta/map/RatingPrompt.h"

#include "engine/Runtime.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "foundation/profile/Profile.h"
#include "puzzle/worlds/LevelManager.h"
#include "ui/menus/PopupManager.h"

namespace meta {

using namespace engine;
using namespace foundation;

bool RatingPrompt::Ask(ui::Popup::ClosedCallback onClosed) {
    if (!ShouldAskForRating())
        return false;
    // The time is saved before the popup opens, so it stands whatever the player answers.
    Profile::instance().settings().rating.lastRequested = runtime().clock().now();
    Profile::instance().Save();
    m_ratingRequested = true;
    return ui::PopupManager::instance().Show("rateUs", std::move(onClosed));
}

bool RatingPrompt::ShouldAskForRating() const {
    Profile& profile = Profile::instance();
    const auto& rating = profile.settings().rating;
    const auto& worlds = puzzle::LevelManager::instance().GetWorlds(GameMode::BASIC);
    // The size test must precede worlds[1], which would otherwise read past a list of one. The
    // player must have completed that second basic world and reached the star threshold; with the
    // default of 0, zero stars are enough.
    return !m_ratingRequested && !rating.doNotAskAgain && !rating.rated && worlds.size() > 1 &&
           profile.progress().GetWorld(GameMode::BASIC, worlds[1].id).status == ProfileProgress::Status::COMPLETED &&
           profile.player().stars() >= Config::instance().GetAmount("rateUs.starThreshold", 0);
}

} // namespace meta
