#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// The component classes that templates may name.
class ComponentRegistry {
public:
    template <typename T>
    void Add(std::string name) {
        m_factories[std::move(name)] = [] { return std::unique_ptr<Component>(new T()); };
    }

    /// Throws for a name that was not added.
    std::unique_ptr<Component> Create(std::string_view name) const;

private:
    std::map<std::string, std::unique_ptr<Component> (*)(), std::less<>> m_factories;
};

/// Adds the engine's own components.
void RegisterComponents(ComponentRegistry& registry);

} // namespace engine
