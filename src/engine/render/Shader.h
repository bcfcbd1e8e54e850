#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Resources;

/// A program for the graphics context: "Shaders/Canvas.vert" and "Shaders/Canvas.frag" with the `Shade` function of
/// "Shaders/<name>.glsl". It ends with the context.
class Shader {
public:
    /// Throws with the compiler's message. Without a texture the picture is plain white, which is cheaper to fill.
    Shader(const Resources& resources, std::string_view name, bool textured);
    /// A program of its own two stages, "Shaders/<name>.vert" and "Shaders/<name>.frag".
    Shader(const Resources& resources, std::string_view name);

    void Use() const;
    /// For a uniform that the program does not use, -1, which the context ignores.
    int Locate(std::string_view uniform) const;

private:
    void Build(std::string_view name, const std::string& vertexStage, const std::string& fragmentStage);

    unsigned m_program;
    std::map<std::string, int, std::less<>> m_uniforms;
};

} // namespace engine
