/*
 * Runs the popup that asks for a rating and records in the profile how the player answered.
 * Showing it picks one of two buttons, later or never, by the number of earlier showings, and
 * counts the new one. Each change to the rating is saved at once.
 */
#include "services/menus/RateUsPopup.h"

#include "foundation/config/Config.h"
#include "foundation/profile/Profile.h"
#include "foundation/utils/Numbers.h"
#include "platform/shell/Shell.h"
#include "services/ads/AdvertisingManager.h"

namespace services {

using namespace engine;
using namespace foundation;

namespace {

constexpr int SHOWINGS_BEFORE_NEVER = 2;

ProfileSettings::Rating& rating() {
    return Profile::instance().settings().rating;
}

} // namespace

void RateUsPopup::OnInit() {
    Bind(m_buttonLater, "ButtonLater");
    Bind(m_buttonNever, "ButtonNever");
}

void RateUsPopup::OnShow(const ui::Params&) {
    // Read before the count goes up: the first two showings see 0 and 1 and offer "later", the
    // third sees 2 and offers "never".
    const bool offersNever = rating().timesShown >= SHOWINGS_BEFORE_NEVER;
    m_buttonLater->SetActive(!offersNever);
    m_buttonNever->SetActive(offersNever);
    Utils::Increment(rating().timesShown);
    Profile::instance().Save();
}

void RateUsPopup::OnButtonClicked(std::string_view name) {
    if (name == "ButtonRate") {
        rating().rated = true;
        Profile::instance().Save();
        // Set before the link opens, since following it can send the game to the background and
        // lead to a resume.
        AdvertisingManager::instance().SetShowInterstitialOnResume(false);
        Shared<platform::Shell>().OpenLink(Config::instance().GetValue("rateUs.playStoreUrl", ""));
    } else if (name == "ButtonNever") {
        rating().doNotAskAgain = true;
        Profile::instance().Save();
    }
    // Reached by every button; "ButtonLater" gets here without having changed the rating.
    Close(true);
}

} // namespace services
