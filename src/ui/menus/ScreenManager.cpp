/*
 * Switches screens by name, with the current one last on a stack of names. `SetScreen` hides the
 * current screen, shows the new one and then stacks it, while `Back` pops the top and shows the
 * one beneath. `GoTo` picks between the two.
 */
#include "ui/menus/ScreenManager.h"

namespace ui {

void ScreenManager::Init() {
    m_screens.Load(PATH, "screens", object());
    m_screens.CreateStartUpMenus();
    SetInitialized();
}

bool ScreenManager::SetScreen(std::string_view name, const Params& params, Navigation navigation) {
    // The caller's view may be of the stack itself.
    std::string ownName(name);
    MenuScreen* screen = m_screens.Obtain(ownName);
    if (!screen)
        return false;
    if (MenuScreen* current = GetCurrentScreen())
        current->Hide();
    // While this runs, `currentScreenName` still gives the previous screen.
    screen->Show(params);
    if (navigation == Navigation::RESET)
        m_stack.clear();
    m_stack.push_back(std::move(ownName));
    return true;
}

bool ScreenManager::Back() {
    if (!canNavigateBack())
        return false;
    // A screen that refuses stays, yet the result is true, which keeps `GoTo` from falling through
    // to the home screen.
    if (MenuScreen* current = GetCurrentScreen(); current && !current->OnBackNavigation())
        return true;
    // Tried before the pop, so that a failure leaves the stack as it was.
    if (!m_screens.Obtain(m_stack[m_stack.size() - 2]))
        return false;
    Pop();
    // A screen that was stacked on itself may have been destroyed just now.
    if (MenuScreen* previous = m_screens.Obtain(m_stack.back()))
        previous->Show();
    return true;
}

bool ScreenManager::GoTo(const Destination& destination) {
    if (!destination.screen.empty())
        return SetScreen(destination.screen, destination.params, destination.navigation);
    return Back() || SetScreen(HOME_SCREEN, Navigation::RESET);
}

void ScreenManager::Close() {
    while (!m_stack.empty())
        Pop();
}

void ScreenManager::Pop() {
    m_screens.Dismiss(m_stack.back());
    m_stack.pop_back();
}

} // namespace ui
