#pragma once

#include "engine/scene/SceneObject.h"
#include "ui/menus/MenuProperties.h"

#include <string>
#include <string_view>
#include <vector>

namespace ui {

/// The screens, or the popups, by name: makes each from its template and destroys it when its entry says so.
template <typename Menu>
class MenuRegistry {
public:
    /// Reads the entries under `member` of a resource. False when that fails; the entries read until then stay.
    bool Load(std::string_view path, const std::string& member, engine::SceneObject& container);
    void CreateStartUpMenus();

    std::vector<std::string> names() const;
    /// None when the name is unknown or its menu does not exist now.
    Menu* Find(std::string_view name) const;
    /// Creates the menu, hidden, if need be. None when the name is unknown, or the creation fails, which is logged.
    Menu* Obtain(std::string_view name);
    /// Hides a menu that leaves the stack, and destroys it if its entry asks for that.
    void Dismiss(std::string_view name);

private:
    struct Entry {
        std::string name;
        MenuProperties properties;
        engine::Ref<Menu> menu;
    };

    void Create(Entry& entry);
    static void Destroy(Entry& entry);

    std::vector<Entry> m_entries;
    engine::Ref<engine::SceneObject> m_container;
};

} // namespace ui
