/*
 * Gives each screen a fixed order of hooks, object activation and shared events. The events are
 * common to all screens, so a listener tells them apart by the screen it is passed.
 */
#include "ui/menus/MenuScreen.h"

#include "ui/effects/BusyOverlay.h"
#include "ui/effects/Fader.h"
#include "ui/menus/PopupManager.h"
#include "ui/menus/ScreenManager.h"

namespace ui {

MenuScreen::Events& MenuScreen::events() {
    return engine::Shared<Events>();
}

void MenuScreen::Init() {
    WireButtons();
    OnInit();
    m_initialized = true;
}

void MenuScreen::Show(const Params& params) {
    OnShow(params);
    object().SetActive(true);
    events().OnScreenShown.Raise(*this);
}

void MenuScreen::Hide() {
    OnHide();
    // OnHide has run while the object was still active. The registry also hides a new screen, so
    // OnScreenHidden can come before any OnScreenShown.
    object().SetActive(false);
    events().OnScreenHidden.Raise(*this);
}

void MenuScreen::OnClick(std::string_view name) {
    OnButtonClicked(name);
    events().OnScreenButtonClicked.Raise(*this, name);
}

bool MenuScreen::IsInputEnabled() const {
    const PopupManager* popups = PopupManager::FindInstance();
    const BusyOverlay* busyOverlay = BusyOverlay::FindInstance();
    return !(popups && popups->showing()) && !(busyOverlay && busyOverlay->showing());
}

void MenuScreen::Leave(Destination destination) {
    // The callback holds the destination and not the screen. If GoTo fails, it fades in again, or
    // the view would stay dark.
    Fader::instance().FadeOut(Fader::DEFAULT_DURATION, [destination = std::move(destination)] {
        if (!ScreenManager::instance().GoTo(destination))
            Fader::instance().FadeIn();
    });
}

} // namespace ui
