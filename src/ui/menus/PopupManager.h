#pragma once

#include "engine/canvas/Image.h"
#include "foundation/managers/ManagerBase.h"
#include "ui/menus/MenuRegistry.h"
#include "ui/menus/Navigation.h"
#include "ui/menus/Popup.h"

namespace ui {

/// Shows popups by name, one at a time from the top of a stack, and dims what lies beneath them.
/// Its children are "Background", the dimmer, and "PopupsContainer".
class PopupManager : public foundation::Manager<PopupManager> {
public:
    static constexpr std::string_view PATH = "JSON/UI/Popups.json";
    static constexpr float BACKGROUND_ALPHA_MAX = 0.75f;

    void Init() override;

    /// False, with nothing changed and no callback to come, for a popup that is not registered or cannot be created.
    bool Show(std::string_view name, Popup::ClosedCallback callback = {}, Params params = {},
              Navigation navigation = Navigation::PUSH, bool immediate = false);
    bool Show(std::string_view name, Params params) { return Show(name, {}, std::move(params)); }
    /// Takes the top popup off, without calling its opener; false when there is none.
    bool Back();
    /// Empties the stack, without calling any opener.
    void Close();

    bool showing() const { return !m_stack.empty(); }
    /// Empty while the stack is.
    std::string_view currentPopupName() const { return showing() ? m_stack.back().name : std::string_view(); }
    Popup* GetCurrentPopup() const { return GetPopup(currentPopupName()); }
    /// Never creates one.
    Popup* GetPopup(std::string_view name) const { return m_popups.Find(name); }
    MenuRegistry<Popup>& registry() { return m_popups; }

private:
    struct Showing {
        std::string name;
        Popup::Request request;
    };

    void OnCreated() override;
    void Update(const engine::FrameTime& time) override;
    void Pop();
    void BlockTouches() { m_background->object().SetTouchable(showing()); }

    MenuRegistry<Popup> m_popups;
    std::vector<Showing> m_stack;
    engine::Ref<engine::Image> m_background;
    float m_backgroundVelocity = 0;
};

} // namespace ui
