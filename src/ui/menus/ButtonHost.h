#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace ui {

/// The base of screens, popups and panels: hears the buttons below it by their names, and lets keys stand in for them.
class ButtonHost : public engine::Component {
public:
    /// The moment of a key's stroke that counts.
    enum class Stroke { PRESS, RELEASE };

    /// Acts as a press of the button of that name.
    virtual void OnClick(std::string_view name) { OnButtonClicked(name); }

protected:
    virtual void OnButtonClicked(std::string_view name) = 0;
    virtual bool IsInputEnabled() const { return true; }

    /// Listens to every button now in the subtree, inactive ones included. Screens and popups do this by themselves.
    void WireButtons();

    /// Whether the key was struck in this frame while input is enabled and nothing blocks it. The rest of the stroke
    /// is then hidden from everyone, so that one Escape never closes two things.
    bool TakeKey(engine::Key key, Stroke stroke) const;
    /// For the per-frame step: clicks `button` if `TakeKey` succeeds, and says whether it did.
    bool MapKey(engine::Key key, Stroke stroke, std::string_view button);
    bool MapEscape(Stroke stroke, std::string_view button) { return MapKey(engine::Key::ESCAPE, stroke, button); }
    /// Whether a tap anywhere, or Escape, asks in this frame for the running animation to be skipped.
    /// It leaves the key to others, such as a panel that already waits for it.
    bool SkipRequested() const;
};

} // namespace ui
