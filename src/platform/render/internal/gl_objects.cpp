/*
 * Creates, fills and deletes the OpenGL objects that drawing needs: shader programs, and
 * framebuffers with their colour and depth storage. `GlObject` owns a name, and `Program` and
 * `Target` are built from such owners, so a constructor that throws still frees what it made.
 * Calls go through `Gl()`, which needs a current context, and they leave their bindings changed,
 * so callers bind what they need before they draw.
 */
#include "platform/render/internal/gl_objects.h"

#include <QOpenGLContext>

#include "platform/base/errors.h"

namespace homeroom::render {
namespace {

// OpenGL ES 3 promises at least four samples for the formats used here, so the limit need not be
// asked for.
constexpr GLsizei Samples = 4;

void Attach(GLuint program, GLenum stage, std::string_view source) {
    const GLuint shader = Gl().glCreateShader(stage);
    const char* text = source.data();
    // A `string_view` need not end in a zero, so the length is passed along.
    const auto length = static_cast<GLint>(source.size());
    Gl().glShaderSource(shader, 1, &text, &length);
    Gl().glCompileShader(shader);
    GLint compiled = 0;
    Gl().glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> log{};
    Gl().glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    Gl().glAttachShader(program, shader);
    // An attached shader is only marked for deletion and goes with its program. Doing this before
    // the throw keeps a failed compilation from leaking it.
    Gl().glDeleteShader(shader);
    if (!compiled) throw Exception(fmt::format("OpenGL ES 3 shaders are not available: {}", log.data()));
}

// A shadow target gets a colour texture's name too, but never gives it storage.
GlObject::Kind Storage(Target::Kind kind) {
    return kind == Target::Kind::Multisampled ? GlObject::Kind::Renderbuffer : GlObject::Kind::Texture;
}

}  // namespace

QOpenGLExtraFunctions& Gl() {
    return *QOpenGLContext::currentContext()->extraFunctions();
}

GlObject::GlObject(Kind kind) : _kind(kind) {
    switch (kind) {
        case Kind::Buffer: Gl().glGenBuffers(1, &_name); break;
        case Kind::Framebuffer: Gl().glGenFramebuffers(1, &_name); break;
        case Kind::Renderbuffer: Gl().glGenRenderbuffers(1, &_name); break;
        case Kind::Texture: Gl().glGenTextures(1, &_name); break;
        case Kind::VertexArray: Gl().glGenVertexArrays(1, &_name); break;
        case Kind::Program: _name = Gl().glCreateProgram(); break;
    }
}

// A name moved elsewhere leaves 0 behind and deletes nothing. If a context is current, it must be
// the one that made the name, since another may use the same number for its own object.
GlObject::~GlObject() {
    // A context that is already gone took its objects with it.
    if (_name == 0 || !QOpenGLContext::currentContext()) return;
    switch (_kind) {
        case Kind::Buffer: Gl().glDeleteBuffers(1, &_name); break;
        case Kind::Framebuffer: Gl().glDeleteFramebuffers(1, &_name); break;
        case Kind::Renderbuffer: Gl().glDeleteRenderbuffers(1, &_name); break;
        case Kind::Texture: Gl().glDeleteTextures(1, &_name); break;
        case Kind::VertexArray: Gl().glDeleteVertexArrays(1, &_name); break;
        case Kind::Program: Gl().glDeleteProgram(_name); break;
    }
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) {
    Attach(_program.Name(), GL_VERTEX_SHADER, vertexSource);
    Attach(_program.Name(), GL_FRAGMENT_SHADER, fragmentSource);
    Gl().glLinkProgram(_program.Name());
    GLint linked = 0;
    Gl().glGetProgramiv(_program.Name(), GL_LINK_STATUS, &linked);
    if (!linked) throw Exception("The OpenGL driver could not link the shaders");
}

void Program::Use() const {
    Gl().glUseProgram(_program.Name());
}

GLint Program::Location(const char* uniform) const {
    // This is -1 for a uniform that the program lacks or that the linker dropped, and OpenGL
    // ignores values set there.
    return Gl().glGetUniformLocation(_program.Name(), uniform);
}

void Program::Set(const char* uniform, const scene::Matrix& value) const {
    // Matrices are stored column by column, as OpenGL expects, so nothing is transposed.
    Gl().glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0][0]);
}

void Program::Set(const char* uniform, glm::ivec2 value) const {
    Gl().glUniform2i(Location(uniform), value.x, value.y);
}

void Program::Set(const char* uniform, Vector2 value) const {
    Gl().glUniform2f(Location(uniform), value.x, value.y);
}

void Program::SetTexture(const char* uniform, int unit, const GlObject& texture) const {
    Gl().glActiveTexture(GL_TEXTURE0 + unit);
    Gl().glBindTexture(GL_TEXTURE_2D, texture.Name());
    // The sampler takes the plain unit number, not the `GL_TEXTURE0` constant. The unit stays
    // active, so later texture binds land on it.
    Gl().glUniform1i(Location(uniform), unit);
}

Target::Target(Kind kind, glm::ivec2 size) : _size(size), _color(Storage(kind)), _depth(Storage(kind)) {
    Gl().glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    if (kind == Kind::Multisampled) {
        AttachSamples(_color, GL_COLOR_ATTACHMENT0, GL_RGBA8);
        AttachSamples(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT32F);
    } else if (kind == Kind::Picture) {
        AttachTexture(_color, GL_COLOR_ATTACHMENT0, GL_RGBA8, GL_NEAREST);
        // Without a comparison mode, ES 3 samples depth textures only with nearest filtering.
        AttachTexture(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT32F, GL_NEAREST);
    } else {
        AttachTexture(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, GL_LINEAR);
        // This acts on the texture that `AttachTexture` left bound, so it must come after it. With
        // comparison on, linear filtering blends the outcomes of the comparisons, which softens
        // the shadow's edge. The wrap mode stays at OpenGL's default, which repeats.
        Gl().glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        const GLenum none = GL_NONE;
        Gl().glDrawBuffers(1, &none);
        Gl().glReadBuffer(GL_NONE);
    }
}

void Target::AttachSamples(const GlObject& renderbuffer, GLenum attachment, GLenum format) const {
    Gl().glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer.Name());
    Gl().glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, _size.x, _size.y);
    Gl().glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer.Name());
}

void Target::AttachTexture(const GlObject& texture, GLenum attachment, GLenum format, GLint filter) const {
    Gl().glBindTexture(GL_TEXTURE_2D, texture.Name());
    // This storage cannot be resized; another size needs a new `Target`.
    Gl().glTexStorage2D(GL_TEXTURE_2D, 1, format, _size.x, _size.y);
    Gl().glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    Gl().glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    Gl().glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Name(), 0);
}

void Target::Bind(const Region& region) const {
    Gl().glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    Gl().glViewport(region.Min.x, region.Min.y, region.Size().x, region.Size().y);
    // Clearing ignores the viewport and heeds only the scissor box, which works only while
    // `GL_SCISSOR_TEST` is enabled; that is up to the caller.
    Gl().glScissor(region.Min.x, region.Min.y, region.Size().x, region.Size().y);
}

void Target::CopyTo(GLuint framebuffer, const Region& region, GLbitfield buffers) const {
    const auto [min, max] = region;
    Gl().glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer());
    Gl().glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Resolving samples requires equal rectangles on both sides and matching formats, as
    // `Multisampled` and `Picture` have. Depth can only be copied with `GL_NEAREST`. An enabled
    // scissor box clips the copy as well.
    Gl().glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y, buffers, GL_NEAREST);
    Gl().glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace homeroom::render
