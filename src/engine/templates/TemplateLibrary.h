#pragma once

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Properties.h"
#include "engine/templates/TemplateExpander.h"

#include <string_view>

namespace engine {

class Resources;

/// Turns templates into scene objects. The format is described in docs/templates.md.
class TemplateLibrary {
public:
    explicit TemplateLibrary(Resources& resources);

    ComponentRegistry& components() { return m_components; }

    SceneObject& Instantiate(std::string_view path, SceneObject& parent);
    /// From a description in memory; `origin` stands for its file in messages.
    SceneObject& Instantiate(const Json& description, std::string_view origin, SceneObject& parent);

private:
    SceneObject& Build(const Json& expanded, std::string_view origin, SceneObject& parent);
    void Assemble(const Json& node, SceneObject& object);
    void Configure(const Json& node, SceneObject& object);

    ComponentRegistry m_components;
    TemplateExpander m_expander;
};

} // namespace engine
