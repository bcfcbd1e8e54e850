#pragma once

namespace engine {
class ComponentRegistry;
}

namespace meta {

/// Adds this layer's components, so that templates can name them.
void RegisterComponents(engine::ComponentRegistry& registry);

} // namespace meta
