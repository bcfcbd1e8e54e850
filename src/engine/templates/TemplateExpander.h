#pragma once

#include "engine/templates/Properties.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Resources;

/// Resolves a template's styles, nested templates and overrides into one plain tree of JSON.
class TemplateExpander {
public:
    explicit TemplateExpander(Resources& resources) : m_resources(resources) {}

    /// The template at a resource path, expanded once and kept.
    const Json& Load(std::string_view path);
    Json Expand(const Json& description);
    const ColorNames& colors();

    static bool IsComponentKey(std::string_view key);

private:
    void LoadStyles();
    void Merge(Json& node, const Json& description);
    void AppendChildren(Json& node, const Json& children);
    static void MergeComponent(Json& component, const std::string& name, const Json& keys);
    void ApplyStyles(Json& node, const Json& names);
    void ApplyOverrides(Json& node, const Json& overrides);

    Resources& m_resources;
    std::map<std::string, Json, std::less<>> m_templates;
    std::map<std::string, Json, std::less<>> m_styles;
    ColorNames m_colors;
    bool m_stylesLoaded = false;
    int m_depth = 0;
};

} // namespace engine
