/*
 * Flattens a description into a JSON tree that no longer needs its templates, styles or overrides.
 * `Merge` does the work by layering a description onto a node, and it recurses through `Load` for
 * a base template, through `ApplyStyles` for styles and through `Expand` for children. Finished
 * templates, styles and colours are kept in the expander and shared by later calls. Errors gain
 * the file and object names on their way out through `Within`.
 */
#include "engine/templates/TemplateExpander.h"

#include "engine/resources/Resources.h"

#include <cctype>
#include <stdexcept>

namespace engine {

namespace {

constexpr std::string_view STYLES_FOLDER = "Prefabs/Styles";
// Counts nested `Merge` calls of all kinds, so children, styles and overrides use up levels as
// well as templates.
constexpr int MAX_DEPTH = 64;

const Json::object_t& Members(const Json& value, std::string_view what) {
    if (!value.is_object())
        throw std::runtime_error(fmt::format("{} must be a JSON object", what));
    return value.get_ref<const Json::object_t&>();
}

bool IsComment(const std::string& key) {
    return key.starts_with("//");
}

// Null is the way to take away something inherited; it is not stored as a value.
void SetOrErase(Json& object, const std::string& key, const Json& value) {
    if (value.is_null())
        object.erase(key);
    else
        object[key] = value;
}

/// Where a node stands: in which list of children, and at which index.
struct Slot {
    // Null means that nothing was found.
    Json* siblings = nullptr;
    std::size_t index = 0;

    // Looks the node up anew on each call. Erasing from the list or adding to it makes earlier
    // references and indices stale.
    Json& node() const { return (*siblings)[index]; }
};

// Searches depth first and in list order, testing a child before what lies below it; the first
// match wins when names repeat.
Slot FindChild(Json& node, std::string_view name, bool anyDepth) {
    const auto children = node.find("children");
    for (std::size_t i = 0; children != node.end() && i < children->size(); ++i) {
        if ((*children)[i].value("name", "") == name)
            return {&*children, i};
        if (const Slot below = anyDepth ? FindChild((*children)[i], name, true) : Slot{}; below.siblings)
            return below;
    }
    return {};
}

// Only the first name of a path may lie at any depth; each further one must be a direct child of
// the one before. "Panel/Title" finds the first "Panel" anywhere below the node, then a "Title"
// right under it, and does not go on to a second "Panel" if that fails.
Slot FindPath(Json& node, std::string_view path) {
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return FindChild(node, path, true);
    const Slot parent = FindPath(node, path.substr(0, slash));
    return parent.siblings ? FindChild(parent.node(), path.substr(slash + 1), false) : Slot{};
}

/// Runs `work`, putting `context` before the message of any error.
template <typename Work>
void Within(std::string_view context, Work&& work) {
    // Nested calls build up the message from the inside out, so the outermost context comes first:
    // file, then object, then problem.
    try {
        work();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", context, error.what()));
    }
}

} // namespace

const Json& TemplateExpander::Load(std::string_view path) {
    if (const auto cached = m_templates.find(path); cached != m_templates.end())
        return cached->second;

    const std::string file = std::string(path) + ".json";
    const Json description = m_resources.ReadJson(file);
    Json expanded;
    Within(file, [&] { expanded = Expand(description); });
    // Tests the file's own description, not the result, so a name inherited from a base template
    // gives way to the last part of the path: "Prefabs/Game/Tile" becomes "Tile".
    if (!description.contains("name"))
        expanded["name"] = path.substr(path.rfind('/') + 1);
    // Stored only once it is complete, so a failed template is not kept. References into the map
    // stay valid when more templates are added, which callers rely on.
    return m_templates[std::string(path)] = std::move(expanded);
}

Json TemplateExpander::Expand(const Json& description) {
    LoadStyles();
    Json node = Json::object();
    Merge(node, description);
    return node;
}

const ColorNames& TemplateExpander::colors() {
    LoadStyles();
    return m_colors;
}

void TemplateExpander::LoadStyles() {
    // The flag is set before the work, so the sheets are read once however often this is called.
    if (std::exchange(m_stylesLoaded, true))
        return;
    for (const std::string& file : m_resources.List(STYLES_FOLDER)) {
        const Json sheet = m_resources.ReadJson(file);
        Within(file, [&] {
            // The copy needs a name of its own, because `Members` returns a reference into it that
            // the loop goes on using.
            const Json colors = sheet.value("colors", Json::object());
            for (const auto& [name, value] : Members(colors, "\"colors\"")) {
                if (IsComment(name))
                    continue;
                const auto color = Color32::Parse(value.get<std::string>());
                // All sheets share one table, so a name repeated in another sheet is refused as
                // well.
                if (!color || !m_colors.emplace(name, *color).second)
                    throw std::runtime_error(fmt::format("the colour \"{}\" is malformed or defined twice", name));
            }
            const Json styles = sheet.value("styles", Json::object());
            for (const auto& [name, style] : Members(styles, "\"styles\"")) {
                if (!IsComment(name) && !m_styles.emplace(name, style).second)
                    throw std::runtime_error(fmt::format("the style \"{}\" is defined twice", name));
            }
        });
    }
}

// Later layers win: the base template, then the styles, then the description's own keys, then the
// overrides. Children are the exception, as they are added to those already there.
void TemplateExpander::Merge(Json& node, const Json& description) {
    struct DepthGuard {
        int& depth;
        // Runs on exceptions too, so a failed template does not use up depth for the next one.
        ~DepthGuard() { --depth; }
    } guard{++m_depth};
    if (m_depth > MAX_DEPTH)
        throw std::runtime_error("a template or style contains itself");

    const auto& members = Members(description, "an object's description");
    if (description.contains("template")) {
        const Json& base = Load(description["template"].get<std::string>());
        // A node that already has content, such as the target of an override, gets the base merged
        // into it instead of being replaced.
        if (node.empty())
            node = base;
        else
            Merge(node, base);
    }
    if (description.contains("style"))
        ApplyStyles(node, description["style"]);

    for (const auto& [key, value] : members) {
        if (key == "template" || key == "style" || key == "overrides" || IsComment(key))
            continue;
        if (key == "children")
            AppendChildren(node, value);
        else if (IsComponentKey(key) && !value.is_null())
            MergeComponent(node[key], key, value);
        else
            SetOrErase(node, key, value);
    }
    // Comes last so that paths can reach the children just appended as well as those of the base
    // template.
    if (description.contains("overrides"))
        ApplyOverrides(node, description["overrides"]);
}

void TemplateExpander::AppendChildren(Json& node, const Json& children) {
    if (!children.is_array())
        throw std::runtime_error("\"children\" must be a list");
    for (const Json& child : children) {
        const std::string name = child.is_object() ? child.value("name", "(unnamed)") : "(unnamed)";
        Within(name, [&] { node["children"].push_back(Expand(child)); });
    }
}

// Merges key by key, so keys that are not mentioned keep their inherited values.
void TemplateExpander::MergeComponent(Json& component, const std::string& name, const Json& keys) {
    if (component.is_null())
        component = Json::object();
    for (const auto& [key, value] : Members(keys, name)) {
        if (!IsComment(key))
            SetOrErase(component, key, value);
    }
}

void TemplateExpander::ApplyStyles(Json& node, const Json& names) {
    // Iterating over a single name visits just that name.
    for (const Json& name : names) {
        const auto style = m_styles.find(name.get<std::string>());
        if (style == m_styles.end())
            throw std::runtime_error("unknown style " + WriteJson(name));
        // A style goes through the full merge and may itself name styles or a template. Of several
        // styles, the later ones win.
        Merge(node, style->second);
    }
}

void TemplateExpander::ApplyOverrides(Json& node, const Json& overrides) {
    for (const auto& member : Members(overrides, "\"overrides\"")) {
        const std::string& path = member.first;
        if (IsComment(path))
            continue;
        // Searched afresh for each override, since an earlier one may have removed or added
        // objects.
        const Slot slot = FindPath(node, path);
        if (!slot.siblings)
            throw std::runtime_error(fmt::format("there is no \"{}\" to override", path));
        if (member.second.is_null())
            slot.siblings->erase(slot.index);
        else
            Within(path, [&] { Merge(slot.node(), member.second); });
    }
}

// The case of the first letter separates components from the object's own keys: "Image" is a
// component, "touchable" is not. The cast is needed because `isupper` is undefined for negative
// characters.
bool TemplateExpander::IsComponentKey(std::string_view key) {
    return !key.empty() && std::isupper(static_cast<unsigned char>(key.front()));
}

} // namespace engine
