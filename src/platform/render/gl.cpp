/*
 * Builds textures, vertex layouts and shader programs, and keeps software renderers busy. A
 * Program compiles and links in its constructor, throwing the driver's message on failure, and
 * looks up uniform names as values are set. startFilling() and Pacer push waiting work on when
 * drawsInSoftware() says so, and otherwise leave the driver to itself.
 */
#include "platform/render/gl.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace tocalune::gl {

namespace {

/// The shader lives for as long as it stays attached.
GLuint attachShader(GLuint program, GLenum stage, const std::string& body) {
    // The version must be on the first line of a shader, so the body cannot bring it.
    const std::string source = "#version 300 es\nprecision highp float;\n" + body;
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    std::array<char, 1024> message{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("cannot compile a shader: ") + message.data());
    return shader;
}

}  // namespace

bool drawsInSoftware() {
    // Needs a current context, as glGetString gives null without one.
    const std::string name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

void startFilling() {
    if (drawsInSoftware()) glFlush();
}

void Pacer::drew(int triangles) {
    constexpr int batch = 6000;
    waiting_ += triangles;
    // Two calls of 2500 triangles wait; a third makes 7500 and lets them go.
    if (waiting_ < batch || !drawsInSoftware()) return;
    waiting_ = 0;
    (pace_ == Pace::InStep ? glFinish : glFlush)();
}

Texture makeTexture(glm::ivec2 size, const void* pixels) {
    Texture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The default filter wants mipmaps, and without them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    return texture;
}

void describeVertices(std::size_t stride, std::initializer_list<Attribute> attributes, GLuint location) {
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.count, attribute.type, attribute.type != GL_FLOAT,
                              static_cast<GLsizei>(stride), reinterpret_cast<const void*>(attribute.offset));
    }
}

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) : name_(glCreateProgram()) {
    const std::array shaders{attachShader(name_, GL_VERTEX_SHADER, vertexSource),
                             attachShader(name_, GL_FRAGMENT_SHADER, fragmentSource)};
    glLinkProgram(name_);
    // attachShader() has already marked them for deletion, so detaching frees them; the linked
    // program keeps its code.
    for (const GLuint shader : shaders) glDetachShader(name_, shader);

    GLint linked = GL_FALSE;
    std::array<char, 1024> message{};
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(name_, message.size(), nullptr, message.data());
    if (!linked) throw std::runtime_error(std::string("cannot link a shader: ") + message.data());
}

GLint Program::locate(const char* uniform) const {
    const auto known = locations_.find(std::string_view(uniform));
    if (known != locations_.end()) return known->second;
    // A name the program lacks is stored as -1, which glUniform calls ignore, so it is not asked
    // for again.
    return locations_.emplace(uniform, glGetUniformLocation(name_, uniform)).first->second;
}

}  // namespace tocalune::gl
