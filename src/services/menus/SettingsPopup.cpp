/*
 * Shows the audio and notification settings as pairs of icons and carries out the popup's buttons.
 * A toggle first changes its setting and then calls Commit, which reports the new state, saves the
 * profile and redraws. The popup keeps no copy of the settings: Refresh reads them from the
 * profile, on showing and after each toggle, so the icons follow what is stored there.
 */
#include "services/menus/SettingsPopup.h"

#include "engine/core/Version.h"
#include "foundation/audio/MusicManager.h"
#include "foundation/audio/SoundEffectManager.h"
#include "foundation/config/Config.h"
#include "foundation/profile/Profile.h"
#include "foundation/strings/StringManager.h"
#include "platform/shell/Shell.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/menus/SupportMail.h"
#include "ui/menus/PopupManager.h"

namespace services {

using namespace engine;
using namespace foundation;

namespace {

ProfileSettings& settings() {
    return Profile::instance().settings();
}

void OpenConfiguredLink(std::string_view key) {
    Shared<platform::Shell>().OpenLink(Config::instance().GetValue(key, ""));
}

} // namespace

// Exactly one of the two icons is active afterwards.
void SettingsPopup::Switch::Show(bool isOn) const {
    on->SetActive(isOn);
    off->SetActive(!isOn);
}

void SettingsPopup::OnInit() {
    Bind(m_music.on, "MusicIconOn");
    Bind(m_music.off, "MusicIconOff");
    Bind(m_effects.on, "SFXIconOn");
    Bind(m_effects.off, "SFXIconOff");
    Bind(m_notifications.on, "NotificationsIconOn");
    Bind(m_notifications.off, "NotificationsIconOff");
    Bind(m_playerIDText, "PlayerIDText");
    Bind(m_versionText, "VersionText");
}

void SettingsPopup::OnButtonClicked(std::string_view name) {
    // A name without a branch here closes the popup, as "ButtonConfirm" does, which the escape key
    // stands for. "ButtonVersion" is excepted and does nothing, so a new button that should leave
    // the popup open needs a branch of its own.
    if (name == "ButtonMusic")
        ToggleMusic();
    else if (name == "ButtonSFX")
        ToggleEffects();
    else if (name == "ButtonNotifications")
        ToggleNotifications();
    else if (name == "ButtonLanguage")
        ui::PopupManager::instance().Show("languageSelection");
    else if (name == "ButtonTermsAndConditions")
        OpenConfiguredLink("general.termsAndConditionsURL");
    else if (name == "ButtonPrivacyPolicy")
        OpenConfiguredLink("general.privacyPolicyURL");
    else if (name == "ButtonSupport")
        OpenSupportMail();
    else if (name != "ButtonVersion")
        Close(false);
}

void SettingsPopup::Refresh() {
    m_versionText->SetText(Localize("settings-popup-version-format", APPLICATION_VERSION));
    m_playerIDText->SetText(Localize("settings-popup-id-format", DisplayedUserID()));
    // On means a volume above 0, the same test that the toggles use for their report, so icon and
    // event agree.
    m_music.Show(settings().audio.musicVolume > 0);
    m_effects.Show(settings().audio.effectsVolume > 0);
    m_notifications.Show(settings().general.notifications);
}

void SettingsPopup::ToggleMusic() {
    // Swaps 0 and 1: a volume of 1 becomes 0, and 0 becomes 1. The next line reads the setting
    // again and so relies on SetVolume having updated the profile.
    MusicManager::instance().SetVolume(1 - settings().audio.musicVolume);
    Commit("music", settings().audio.musicVolume > 0);
}

void SettingsPopup::ToggleEffects() {
    SoundEffectManager::instance().SetVolume(1 - settings().audio.effectsVolume);
    // Comes after the new volume is set, so that switching the effects on can be heard at once.
    PlaySound("buttonClick");
    Commit("sfx", settings().audio.effectsVolume > 0);
}

void SettingsPopup::ToggleNotifications() {
    settings().general.notifications = !settings().general.notifications;
    Commit("notifications", settings().general.notifications);
}

// Call it after the setting has changed: `isOn` goes only into the event, while the save and the
// icons take what the profile holds.
void SettingsPopup::Commit(std::string_view option, bool isOn) {
    AnalyticsManager::instance().ReportEvent("options", {{"option", option}, {"action", isOn ? "on" : "off"}});
    Profile::instance().Save();
    Refresh();
}

} // namespace services
