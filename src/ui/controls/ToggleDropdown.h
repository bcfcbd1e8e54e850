#pragma once

#include "engine/controls/Button.h"
#include "engine/core/TimedState.h"

namespace ui {

/// A button that unfolds a panel of toggles. Opening one dropdown closes every other.
/// Template keys: "button", "arrow", "panel".
class ToggleDropdown : public engine::Component {
public:
    enum class State { INITIAL, CLOSED, OPENING, OPEN, CLOSING };

    /// Raised when the movement starts.
    struct Events {
        engine::Event<ToggleDropdown&> OnOpened;
        engine::Event<ToggleDropdown&> OnClosed;
    };
    static Events& events();

    State state() const { return m_state; }

protected:
    /// For a derived dropdown to bring its toggles up to date: at first, and before each opening.
    virtual void Refresh() {}
    virtual void OnToggleChanged(std::string_view /*name*/, bool /*isOn*/) {}
    /// Without a call of `OnToggleChanged`, and without telling the toggle's other listeners, which stay
    /// (docs/choices.md).
    void SetToggle(std::string_view name, bool isOn);

    void Configure(engine::Properties& properties) override;
    void OnEnabled() override;
    void Start() override;
    bool lively() const override { return true; }
    void Update(const engine::FrameTime& time) override;

private:
    void SetState(State state);
    void Pose(float height, float arrowAngle);

    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::SceneObject> m_arrow;
    engine::Ref<engine::SceneObject> m_panel;
    engine::TimedState<State> m_state{State::INITIAL};
};

} // namespace ui
