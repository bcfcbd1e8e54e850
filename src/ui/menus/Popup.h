#pragma once

#include "engine/core/TimedState.h"
#include "ui/menus/ButtonHost.h"
#include "ui/menus/Params.h"

#include <functional>

namespace ui {

/// The base of every dialog over the screen. It sits on the top object of a template named in JSON/UI/Popups.json.
class Popup : public ButtonHost {
public:
    enum class DisplayState { HIDDEN, APPEARING, SHOWING, DISAPPEARING };
    using ClosedCallback = std::function<void(bool canceled, const Params& result)>;

    /// What one opener asked for.
    struct Request {
        ClosedCallback callback;
        Params params;
    };

    struct Events {
        engine::Event<Popup&> OnPopupShown;
        engine::Event<Popup&> OnPopupHidden;
        engine::Event<Popup&, std::string_view> OnPopupButtonClicked;
    };
    static Events& events();

    static constexpr float APPEARING_DURATION = 0.25f;

    virtual void Init();
    virtual void Show(Request request = {}, bool immediate = false);
    /// Shows the popup again, for the same opener, after the one above it has closed.
    void Resume(Request request);
    virtual void Hide() { SetDisplayState(DisplayState::HIDDEN); }
    /// Leaves the stack, which shows the popup beneath again, and then calls the opener back.
    void Close(bool canceled = true, Params result = {});
    void OnClick(std::string_view name) final;

    DisplayState displayState() const { return m_displayState; }

protected:
    /// Once, after the buttons are wired. `OnHide` follows at once.
    virtual void OnInit() = 0;
    /// Also, without parameters, when a popup above has closed.
    virtual void OnShow(const Params& params) = 0;
    /// Also when another popup covers this one.
    virtual void OnHide() {}
    /// Every frame once the popup has appeared: the place for `MapEscape`.
    virtual void OnUpdate() {}
    virtual std::string_view showSoundID() const { return "Sound/Menus/PopupOpen"; }
    virtual std::string_view hideSoundID() const { return "Sound/Menus/PopupClose"; }

    /// The opener's parameters. Unlike those of `OnShow`, they are still there when the popup is returned to.
    const Params& openerParams() const { return m_request.params; }
    void SetDisplayState(DisplayState state);
    bool lively() const override { return m_displayState != DisplayState::SHOWING; }
    void Update(const engine::FrameTime& time) override;

private:
    void Appear(const Params& params, bool immediate);

    engine::TimedState<DisplayState> m_displayState{DisplayState::HIDDEN};
    Request m_request;
    bool m_initialized = false;
};

} // namespace ui
