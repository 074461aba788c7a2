#pragma once

#include "platform/render/gl.h"

namespace tocalune {

/// The marks that passes leave on a pixel.
namespace stencil {
inline constexpr GLint shadowed = 1;
inline constexpr GLint outlined = 2;
}  // namespace stencil

/// A canvas with depth and stencil, whose picture is copied out, with smooth edges, when it is done.
class RenderTarget {
public:
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    virtual ~RenderTarget() = default;

    glm::ivec2 size() const { return size_; }
    /// Binds and clears it, and sets the state that every pass may count on, and leaves as it found it: back faces
    /// culled, depth tested and written, no blending.
    void begin(Color background) const;
    /// Leaves that framebuffer bound, with neither depth test nor culling.
    void copyTo(GLuint framebuffer) const;

protected:
    /// Leaves its framebuffer bound, for a colour buffer to be attached.
    RenderTarget(glm::ivec2 size, int samples);

private:
    /// From the framebuffer that is bound for reading to the one that is bound for drawing.
    virtual void copy() const = 0;

    glm::ivec2 size_;
    gl::Renderbuffer depth_;
    gl::Framebuffer framebuffer_;
};

/// Takes several samples for each pixel, which costs a graphics card next to nothing.
class SampledTarget final : public RenderTarget {
public:
    static constexpr int oneSample = 0;  ///< as GL counts them

    /// `format` must be that of wherever the picture is copied to.
    SampledTarget(glm::ivec2 size, GLenum format, int samples = 4);

private:
    void copy() const override;

    gl::Renderbuffer color_;
};

/// Finds the edges in a picture and blurs along them. It spares what has been drawn with an alpha below 1.
class EdgeFilter {
public:
    EdgeFilter();

    /// Covers the bound framebuffer with the filtered picture.
    void draw(GLuint picture, glm::ivec2 size) const;

private:
    gl::Program program_;
};

/// Smooths its edges afterwards, which takes a software renderer half as long.
class FilteredTarget final : public RenderTarget {
public:
    FilteredTarget(glm::ivec2 size, const EdgeFilter& filter);

private:
    void copy() const override;

    gl::Texture color_;
    const EdgeFilter& filter_;
};

/// A bound framebuffer that draws on all of a texture.
gl::Framebuffer drawOn(GLuint texture, glm::ivec2 size);

/// Draws one triangle over the whole target, for a program whose vertex shader is `coverShader`.
void coverTarget();
/// Lies on the far plane, and hands on `spot`, which runs from -1 to 1 across the target.
extern const char* const coverShader;

/// Blends premultiplied colours over the picture, without writing depth, for as long as it lives.
class Blending {
public:
    Blending();
    Blending(const Blending&) = delete;
    Blending& operator=(const Blending&) = delete;
    ~Blending();
};

}  // namespace tocalune
