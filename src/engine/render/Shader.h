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

    void Use() const;
    /// For a uniform that the program does not use, -1, which the context ignores.
    int Locate(std::string_view uniform) const;

private:
    unsigned m_program;
    std::map<std::string, int, std::less<>> m_uniforms;
};

} // namespace engine
