/*
 * Builds a GL program from shader sources among the resources and remembers where its uniforms
 * are. Both constructors assemble the two stages' text and pass it to `Build`, which compiles,
 * links and lists the uniforms, throwing with GL's log on failure. Afterwards `Use` must come
 * before uniforms are set at the places `Locate` gives.
 */
#include "engine/render/Shader.h"

#include "engine/resources/Resources.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace engine {

namespace {

using Message = std::array<char, 1024>;

void Attach(GLuint program, GLenum stage, std::string_view name, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives on while attached to the program, so its status
    // and log can still be read below.
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        // A longer log is cut to fit, with its terminating null.
        Message message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        throw std::runtime_error(fmt::format("the shader \"{}\" does not compile: {}", name, message.data()));
    }
}

void Link(GLuint program, std::string_view name) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        Message message{};
        glGetProgramInfoLog(program, message.size(), nullptr, message.data());
        throw std::runtime_error(fmt::format("the shader \"{}\" does not link: {}", name, message.data()));
    }
}

} // namespace

Shader::Shader(const Resources& resources, std::string_view name, bool textured) : m_program(glCreateProgram()) {
    // The version has to be the first line of a GLSL ES 3 source, so the header goes before the
    // files' text. `TEXTURED` becomes 1 or 0, which makes two programs of one source.
    const std::string header = fmt::format("#version 300 es\n#define TEXTURED {:d}\n", textured);
    Build(name, header + resources.Read("Shaders/Canvas.vert"),
          header + resources.Read("Shaders/Canvas.frag") + resources.Read(fmt::format("Shaders/{}.glsl", name)));
}

Shader::Shader(const Resources& resources, std::string_view name) : m_program(glCreateProgram()) {
    const std::string header = "#version 300 es\n";
    Build(name, header + resources.Read(fmt::format("Shaders/{}.vert", name)),
          header + resources.Read(fmt::format("Shaders/{}.frag", name)));
}

void Shader::Build(std::string_view name, const std::string& vertexStage, const std::string& fragmentStage) {
    Attach(m_program, GL_VERTEX_SHADER, name, vertexStage);
    Attach(m_program, GL_FRAGMENT_SHADER, name, fragmentStage);
    Link(m_program, name);

    GLint count = 0;
    glGetProgramiv(m_program, GL_ACTIVE_UNIFORMS, &count);
    // Lists only uniforms that the linked program really uses; one that was optimized away is
    // absent. GL lists an array under its first element, so `weights` would be found as
    // "weights[0]".
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> uniform{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(m_program, i, uniform.size(), nullptr, &size, &type, uniform.data());
        m_uniforms[uniform.data()] = glGetUniformLocation(m_program, uniform.data());
    }
}

void Shader::Use() const {
    glUseProgram(m_program);
}

int Shader::Locate(std::string_view uniform) const {
    const auto found = m_uniforms.find(uniform);
    // -1 is GL's own value for no such uniform: setting it does nothing, and callers can test for
    // it.
    return found == m_uniforms.end() ? -1 : found->second;
}

} // namespace engine
