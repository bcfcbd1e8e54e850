#pragma once

#include "ui/menus/ButtonHost.h"
#include "ui/menus/Navigation.h"

namespace ui {

/// The base of every full-screen view. It sits on the top object of a template named in JSON/UI/Screens.json.
class MenuScreen : public ButtonHost {
public:
    struct Events {
        engine::Event<MenuScreen&> OnScreenShown;
        engine::Event<MenuScreen&> OnScreenHidden;
        engine::Event<MenuScreen&, std::string_view> OnScreenButtonClicked;
    };
    static Events& events();

    virtual void Init();
    virtual void Show(const Params& params = {});
    virtual void Hide();
    /// Asked before `ScreenManager::Back` leaves the screen; false keeps it.
    virtual bool OnBackNavigation() { return true; }
    void OnClick(std::string_view name) final;

protected:
    /// Once, after the buttons are wired. `OnHide` follows at once.
    virtual void OnInit() = 0;
    /// Before the object becomes active. A screen that is returned to gets no parameters.
    virtual void OnShow(const Params& params) = 0;
    virtual void OnHide() {}
    /// True while neither a popup nor the busy overlay shows.
    bool IsInputEnabled() const override;

    /// Fades the screen out, then goes to the destination, which is to fade in again.
    void Leave(Destination destination = {});
    bool initialized() const { return m_initialized; }

private:
    bool m_initialized = false;
};

} // namespace ui
