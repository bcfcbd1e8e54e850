#pragma once

#include "foundation/managers/ManagerBase.h"
#include "ui/menus/MenuRegistry.h"
#include "ui/menus/MenuScreen.h"

namespace ui {

/// Shows screens by name and keeps the stack of those that `Back` returns to. The screens are its children.
class ScreenManager : public foundation::Manager<ScreenManager> {
public:
    static constexpr std::string_view PATH = "JSON/UI/Screens.json";
    static constexpr std::string_view HOME_SCREEN = "worldSelection";

    void Init() override;

    /// False, with nothing changed, for a screen that is not registered or cannot be created.
    bool SetScreen(std::string_view name, const Params& params = {}, Navigation navigation = Navigation::PUSH);
    bool SetScreen(std::string_view name, Navigation navigation) { return SetScreen(name, {}, navigation); }
    /// False when there is no screen to return to.
    bool Back();
    bool GoTo(const Destination& destination);
    /// Empties the stack.
    void Close();

    /// Empty while the stack is.
    std::string_view currentScreenName() const { return m_stack.empty() ? std::string_view() : m_stack.back(); }
    bool canNavigateBack() const { return m_stack.size() > 1; }
    MenuScreen* GetCurrentScreen() const { return GetScreen(currentScreenName()); }
    /// Never creates one.
    MenuScreen* GetScreen(std::string_view name) const { return m_screens.Find(name); }
    MenuRegistry<MenuScreen>& registry() { return m_screens; }

private:
    void Pop();

    MenuRegistry<MenuScreen> m_screens;
    std::vector<std::string> m_stack;
};

} // namespace ui
