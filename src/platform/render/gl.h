#pragma once

#include <cstddef>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/core/color.h"
#include "engine/core/math.h"

/// Owners of OpenGL objects. All of them need the window's context for as long as they live.
namespace tocalune::gl {

/// The name of one object, which is made and deleted with it.
template <auto generate, auto release>
class Name {
public:
    Name() { generate(1, &name_); }
    Name(Name&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~Name() { release(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// Whether the processor stands in for a graphics card.
bool drawsInSoftware();

enum class Pace {
    Overlapped,  ///< for a frame: the next batch is prepared while this one is filled
    InStep,      ///< for a large picture that is made once: one batch waits at a time
};

/// Lets a software renderer begin to fill what it has been given, while the caller goes on with other work.
void startFilling();

/// Hands triangles to a software renderer in batches. It fills pixels on other threads, but only begins once it is
/// told to, and holds on to a good deal of memory for each triangle that waits.
class Pacer {
public:
    explicit Pacer(Pace pace) : pace_(pace) {}

    void drew(int triangles);

private:
    Pace pace_;
    int waiting_ = 0;
};

/// A bound RGBA texture, clamped at its edges. `pixels` may be null.
Texture makeTexture(glm::ivec2 size, const void* pixels);

/// Binds the buffer and replaces what it holds.
template <class T>
void fill(GLenum target, const Buffer& buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

inline void enable(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

/// One field of a vertex. Bytes are read as 0..1, signed ones as -1..1.
struct Attribute {
    int count;
    GLenum type;
    std::size_t offset;
};

/// Gives the bound vertex array its attributes, from that location on, out of the bound buffer.
void describeVertices(std::size_t stride, std::initializer_list<Attribute> attributes, GLuint location = 0);

/// A linked pair of shaders.
class Program {
public:
    /// The sources leave out the version and precision lines. Throws with the compiler's message.
    Program(const std::string& vertexSource, const std::string& fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name_); }

    void use() const { glUseProgram(name_); }

    // These need the program to be in use.
    void set(const char* uniform, int value) const { glUniform1i(locate(uniform), value); }
    void set(const char* uniform, float value) const { glUniform1f(locate(uniform), value); }
    void set(const char* uniform, Vec2 value) const { glUniform2fv(locate(uniform), 1, &value.x); }
    void set(const char* uniform, Vec3 value) const { glUniform3fv(locate(uniform), 1, &value.x); }
    void set(const char* uniform, Vec4 value) const { glUniform4fv(locate(uniform), 1, &value.x); }
    void set(const char* uniform, Color value) const { set(uniform, Vec4(value.r, value.g, value.b, value.a)); }
    void set(const char* uniform, const Mat4& value) const {
        glUniformMatrix4fv(locate(uniform), 1, GL_FALSE, &value[0].x);
    }

private:
    /// Asks the driver once for each name, which spares it a search through the program for every value.
    GLint locate(const char* uniform) const;

    GLuint name_;
    mutable std::map<std::string, GLint, std::less<>> locations_;
};

}  // namespace tocalune::gl
