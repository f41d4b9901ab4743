#pragma once

#include <QOpenGLExtraFunctions>
#include <string_view>

#include "platform/render/internal/projection.h"

namespace homeroom::render {

/// The functions of the current context.
QOpenGLExtraFunctions& Gl();

/// Owns the name of one OpenGL object.
class GlObject {
public:
    enum class Kind { Buffer, Framebuffer, Renderbuffer, Texture, VertexArray, Program };

    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept : _kind(other._kind), _name(std::exchange(other._name, 0)) {}
    ~GlObject();

    GLuint Name() const { return _name; }

private:
    Kind _kind;
    GLuint _name = 0;
};

class Program {
public:
    /// Throws if the driver rejects the sources.
    Program(std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const;
    // These set uniforms of the program in use.
    void Set(const char* uniform, const scene::Matrix& value) const;
    void Set(const char* uniform, glm::ivec2 value) const;
    void Set(const char* uniform, Vector2 value) const;
    void SetTexture(const char* uniform, int unit, const GlObject& texture) const;

private:
    GLint Location(const char* uniform) const;

    GlObject _program{GlObject::Kind::Program};
};

/// A framebuffer with what it draws into.
class Target {
public:
    enum class Kind {
        /// Colour and depth, antialiased; it can only be resolved.
        Multisampled,
        /// Colour and depth textures.
        Picture,
        /// A repeating depth texture to compare against.
        Shadow,
    };

    Target(Kind kind, glm::ivec2 size);

    glm::ivec2 Size() const { return _size; }
    GLuint Framebuffer() const { return _framebuffer.Name(); }
    const GlObject& Color() const { return _color; }
    const GlObject& Depth() const { return _depth; }

    /// Directs drawing and clearing at that region alone.
    void Bind(const Region& region) const;
    /// Copies a region to the same place of another framebuffer, which is left bound.
    void CopyTo(GLuint framebuffer, const Region& region, GLbitfield buffers) const;

private:
    void AttachSamples(const GlObject& renderbuffer, GLenum attachment, GLenum format) const;
    void AttachTexture(const GlObject& texture, GLenum attachment, GLenum format, GLint filter) const;

    glm::ivec2 _size;
    GlObject _framebuffer{GlObject::Kind::Framebuffer};
    GlObject _color;
    GlObject _depth;
};

}  // namespace homeroom::render
