/*
 * Holds the registered menus in file order, each with a reference that is empty while the menu
 * does not exist. Load fills the list, Obtain creates on demand through Create, and Dismiss hides
 * and perhaps destroys. Create works on a reference into the list, so no menu's Init may lead to
 * another Load, which could move the entries.
 */
#include "ui/menus/MenuRegistry.h"

#include "engine/Runtime.h"
#include "engine/core/JsonMembers.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Instantiate.h"
#include "ui/menus/MenuScreen.h"
#include "ui/menus/Popup.h"

#include <algorithm>

namespace ui {

using namespace engine;

template <typename Menu>
bool MenuRegistry<Menu>::Load(std::string_view path, const std::string& member, SceneObject& container) {
    m_container = container;
    try {
        // The entries before a fault stay registered.
        for (const auto& [name, entry] : ReadMembersInOrder(runtime().resources().Read(path), member)) {
            // A repeated name ends the load: of the entries a, b, a, c the first two stay, c is
            // not reached and the result is false.
            if (std::ranges::find(m_entries, name, &Entry::name) != m_entries.end())
                throw std::runtime_error(fmt::format("\"{}\" is registered twice", name));
            m_entries.push_back({name, MenuProperties(entry), {}});
        }
        return true;
    } catch (const std::exception& error) {
        // Said, so that a menu that opens nothing can be traced (docs/choices.md).
        Log::Error("Could not read '{}': {}", path, error.what());
        return false;
    }
}

template <typename Menu>
void MenuRegistry<Menu>::CreateStartUpMenus() {
    for (const Entry& entry : m_entries) {
        const CreationMode mode = entry.properties.creationMode;
        // A menu that fails is logged by Create, and the loop goes on to the next.
        if (mode == CreationMode::ON_INIT || mode == CreationMode::ON_INIT_OR_LEVEL_UNLOADED)
            Obtain(entry.name);
    }
}

template <typename Menu>
std::vector<std::string> MenuRegistry<Menu>::names() const {
    std::vector<std::string> names;
    for (const Entry& entry : m_entries)
        names.push_back(entry.name);
    return names;
}

template <typename Menu>
Menu* MenuRegistry<Menu>::Find(std::string_view name) const {
    const auto entry = std::ranges::find(m_entries, name, &Entry::name);
    return entry == m_entries.end() ? nullptr : entry->menu.get();
}

template <typename Menu>
Menu* MenuRegistry<Menu>::Obtain(std::string_view name) {
    const auto entry = std::ranges::find(m_entries, name, &Entry::name);
    if (entry == m_entries.end())
        return nullptr;
    // A failed creation leaves the reference empty, so each later call tries again.
    if (!entry->menu)
        Create(*entry);
    return entry->menu.get();
}

template <typename Menu>
void MenuRegistry<Menu>::Dismiss(std::string_view name) {
    const auto entry = std::ranges::find(m_entries, name, &Entry::name);
    if (entry == m_entries.end() || !entry->menu)
        return;
    // Hidden first, so that the menu can finish its own work while its object still exists.
    entry->menu->Hide();
    if (entry->properties.destructionMode == DestructionMode::ON_HIDE)
        Destroy(*entry);
}

template <typename Menu>
void MenuRegistry<Menu>::Create(Entry& entry) {
    try {
        Menu& menu = Instantiate<Menu>(entry.properties.prefab, *m_container);
        // Stored before Init, so that the handler below can destroy a menu whose Init or Hide
        // throws. If Instantiate itself throws, the reference is still empty and there is nothing
        // to destroy.
        entry.menu = menu;
        menu.object().SetName(entry.name);
        menu.object().SetPlacement(Placement::Stretched());
        menu.Init();
        menu.Hide();
    } catch (const std::exception& error) {
        Log::Error("Could not create '{}': {}", entry.name, error.what());
        if (entry.menu)
            Destroy(entry);
    }
}

template <typename Menu>
void MenuRegistry<Menu>::Destroy(Entry& entry) {
    // Needs an existing menu. The entry is emptied first, so Find no longer gives this menu while
    // its object is shut down.
    SceneObject& object = std::exchange(entry.menu, nullptr)->object();
    object.SetActive(false);
    object.Destroy();
}

// The member functions are defined in this source file, so each type of menu used elsewhere has to
// be instantiated here, or it will not link.
template class MenuRegistry<MenuScreen>;
template class MenuRegistry<Popup>;

} // namespace ui
