/*
 * Builds a material from its JSON description and keeps its named floats and textures. The
 * description fixes which names exist; the setters only replace values, through `Set`, which
 * counts a revision and marks the scene changed when a value differs.
 */
#include "engine/render/Material.h"

#include "engine/Runtime.h"
#include "engine/scene/Scene.h"

#include <stdexcept>

namespace engine {

namespace {

// Matches the exact lower-case word, so "Alpha" throws.
Material::Blend ParseBlend(const std::string& word) {
    if (word == "alpha")
        return Material::Blend::ALPHA;
    if (word == "additive")
        return Material::Blend::ADDITIVE;
    if (word == "opaque")
        return Material::Blend::OPAQUE;
    throw std::runtime_error(fmt::format("unknown blend \"{}\"", word));
}

template <typename Parameters>
auto& Parameter(Parameters& parameters, std::string_view name) {
    const auto parameter = parameters.find(name);
    if (parameter == parameters.end())
        throw std::runtime_error(fmt::format("the material has no parameter \"{}\"", name));
    return parameter->second;
}

} // namespace

Material::Material(const Json& description, bool placesInBounds)
    : m_shader(description.at("shader").get<std::string>()), m_blend(ParseBlend(description.value("blend", "alpha"))),
      m_placesInBounds(placesInBounds) {
    // Kept in a variable because `items()` only refers to the object, which as a temporary would
    // be gone before the loop runs.
    const Json floats = description.value("floats", Json::object());
    for (const auto& [name, value] : floats.items())
        m_floats[name] = value.get<float>();
    // Each name starts with a null texture, so that `SetTexture` finds it and the renderer can
    // bind white until then.
    for (const Json& name : description.value("textures", Json::array()))
        m_textures[name.get<std::string>()] = nullptr;
    m_sweeps = description.value("sweeps", "");
    if (!m_sweeps.empty() && !m_floats.contains(m_sweeps))
        throw std::runtime_error(
            fmt::format("the material sweeps with \"{}\", which is not one of its floats", m_sweeps));
    if (const auto fan = description.find("fan"); fan != description.end()) {
        m_fan = Fan{.rays = fan->at("rays").get<int>(), .width = glm::radians(fan->at("width").get<float>())};
        // 4 rays of 45 degrees take 180 of 360 degrees and pass; 10 rays of 40 would take 400 and
        // throw.
        if (m_fan->rays < 1 || m_fan->width <= 0 || m_fan->width * static_cast<float>(m_fan->rays) > 2 * PI)
            throw std::runtime_error("a fan needs at least one ray, and room for its rays");
    }
}

float Material::GetFloat(std::string_view name) const {
    return Parameter(m_floats, name);
}

template <typename Parameters, typename Value>
void Material::Set(Parameters& parameters, std::string_view name, Value value) {
    auto& parameter = Parameter(parameters, name);
    // Textures compare by pointer, so setting the same one again costs no redraw.
    if (parameter == value)
        return;
    parameter = std::move(value);
    ++m_revision;
    runtime().scene().MarkChanged();
}

void Material::SetFloat(std::string_view name, float value) {
    Set(m_floats, name, value);
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    Set(m_textures, name, std::move(texture));
}

// Ignores the revision, since materials with different histories may hold the same values, and
// `m_placesInBounds`.
bool Material::DrawsLike(const Material& other) const {
    return m_shader == other.m_shader && m_blend == other.m_blend && m_floats == other.m_floats &&
           m_textures == other.m_textures && m_fan == other.m_fan && m_sweeps == other.m_sweeps;
}

} // namespace engine
