/*
 * Builds live scene objects from expanded templates in two passes. `Assemble` creates the whole
 * tree with its components attached, and only then does `Configure` let the components read their
 * keys, so a reference may name any object or component of the template, even one described later.
 * Both passes walk the same JSON and match it to the objects purely by order. `Build` wakes the
 * tree once both have succeeded, or detaches it and reports where the error lies.
 */
#include "engine/templates/TemplateLibrary.h"

#include "engine/Runtime.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/ReadPlacement.h"

#include <stdexcept>

namespace engine {

namespace {

/// An error in the description of one object.
struct ObjectError : std::runtime_error {
    ObjectError(const SceneObject& object, const std::string& problem) : runtime_error(problem), object(&object) {}

    // Not owned; it is only good while the tree under construction exists.
    const SceneObject* object;
};

const Json::object_t& Members(const Json& node) {
    return node.get_ref<const Json::object_t&>();
}

} // namespace

SceneObject& Instantiate(std::string_view path, SceneObject& parent) {
    return runtime().templates().Instantiate(path, parent);
}

TemplateLibrary::TemplateLibrary(Resources& resources) : m_expander(resources) {
    RegisterComponents(m_components);
}

SceneObject& TemplateLibrary::Instantiate(std::string_view path, SceneObject& parent) {
    return Build(m_expander.Load(path), std::string(path) + ".json", parent);
}

SceneObject& TemplateLibrary::Instantiate(const Json& description, std::string_view origin, SceneObject& parent) {
    return Build(m_expander.Expand(description), origin, parent);
}

SceneObject& TemplateLibrary::Build(const Json& expanded, std::string_view origin, SceneObject& parent) {
    SceneObject& top = parent.CreateChild("");
    try {
        Assemble(expanded, top);
        Configure(expanded, top);
    } catch (const ObjectError& error) {
        // Cuts off what precedes the top object's name. If the top's path has 14 characters and
        // its name 4, the first 10 go, and the message starts at the template's own top object.
        // This must happen before `Detach`, while the objects still hang under `parent`.
        const std::string path = error.object->path().substr(top.path().size() - top.name().size());
        top.Detach();
        throw std::runtime_error(fmt::format("{}: {}: {}", origin, path, error.what()));
    }
    top.Wake();
    return top;
}

// Sets up the object's own keys and attaches its components unconfigured, then does the same for
// each child.
void TemplateLibrary::Assemble(const Json& node, SceneObject& object) {
    Properties properties(node, object, m_expander.colors());
    const Json* children = properties.Take("children");
    try {
        properties.Read("name", object.m_name);
        properties.Read("touchable", object.m_touchable);
        properties.Read("touchMargin", object.m_touchMargin);
        if (bool active = true; properties.Read("active", active))
            object.SetActive(active);
        object.SetPlacement(ReadPlacement(properties));
        for (const auto& member : Members(node)) {
            // Taking the key marks it as read, so the check below lets it pass; the component's
            // own keys are checked in `Configure`.
            if (TemplateExpander::IsComponentKey(member.first) && properties.Take(member.first))
                object.Attach(m_components.Create(member.first));
        }
        properties.RejectUnreadKeys();
    } catch (const std::exception& error) {
        throw ObjectError(object, error.what());
    }
    // Stays outside the `try`: a child's `ObjectError` would otherwise be caught here and wrapped
    // again with this object as the culprit.
    for (std::size_t i = 0; children && i < children->size(); ++i)
        Assemble((*children)[i], object.CreateChild(""));
}

// Children come first, so an object's components are configured after everything below it.
void TemplateLibrary::Configure(const Json& node, SceneObject& object) {
    if (const auto children = node.find("children"); children != node.end()) {
        for (std::size_t i = 0; i < children->size(); ++i)
            Configure((*children)[i], *object.children()[i]);
    }
    std::size_t index = 0;
    for (const auto& [name, keys] : Members(node)) {
        if (!TemplateExpander::IsComponentKey(name))
            continue;
        try {
            // Counts component keys only. The index fits because `Assemble` attached the
            // components while walking the same members in the same order.
            Component& component = *object.components()[index++];
            Properties properties(keys, object, m_expander.colors());
            properties.Read("enabled", component.m_enabled);
            component.Configure(properties);
            properties.RejectUnreadKeys();
        } catch (const std::exception& error) {
            throw ObjectError(object, fmt::format("{}: {}", name, error.what()));
        }
    }
}

} // namespace engine
