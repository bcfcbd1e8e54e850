#pragma once

#include "engine/core/Json.h"
#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A shader with values for its named parameters, as described by a file in resources/Materials/.
/// Graphics that share one material change together.
class Material {
public:
    enum class Blend { ALPHA, ADDITIVE, OPAQUE };
    using Floats = std::map<std::string, float, std::less<>>;
    using Textures = std::map<std::string, std::shared_ptr<Texture>, std::less<>>;
    /// Rays that a sprite of them shows, evenly spaced about its middle, the first along its local x axis, and fading
    /// out from the middle to the edge of the square: the renderer may draw them itself, so that a turn of them draws
    /// again only what their edges sweep over.
    struct Fan {
        int rays = 0;
        /// Of each ray, in radians.
        float width = 0;

        bool operator==(const Fan&) const = default;
    };
    /// The parameter that, when set, replaces the graphic's own texture.
    static constexpr std::string_view MAIN_TEXTURE = "_MainTex";

    /// See `placesInBounds`, which is taken to be so when it is not known.
    explicit Material(const Json& description, bool placesInBounds = true);

    const std::string& shader() const { return m_shader; }
    Blend blend() const { return m_blend; }
    const Floats& floats() const { return m_floats; }
    const Textures& textures() const { return m_textures; }

    bool HasParameter(std::string_view name) const { return m_floats.contains(name) || m_textures.contains(name); }
    /// These three throw for a parameter that the material does not have.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

    /// Counts the changes, so that the canvas can tell whether a frame differs from the last.
    int revision() const { return m_revision; }
    bool DrawsLike(const Material& other) const;
    /// Whether its shader places its effect within the bounds of the batch it draws in, as a shine does: then the same
    /// triangles draw otherwise when that batch grows or shrinks.
    bool placesInBounds() const { return m_placesInBounds; }
    /// The float whose change moves the effect across the bounds that the shader places it in, as a shine's location
    /// does: by its change times their diagonal, or less. Empty for none; from the description's "sweeps".
    const std::string& sweeps() const { return m_sweeps; }
    /// From the description's "fan": { "rays": N, "width": degrees }.
    const std::optional<Fan>& fan() const { return m_fan; }

private:
    template <typename Parameters, typename Value>
    void Set(Parameters& parameters, std::string_view name, Value value);

    std::string m_shader;
    Blend m_blend = Blend::ALPHA;
    Floats m_floats;
    Textures m_textures;
    int m_revision = 0;
    bool m_placesInBounds = true;
    std::optional<Fan> m_fan;
    std::string m_sweeps;
};

} // namespace engine
