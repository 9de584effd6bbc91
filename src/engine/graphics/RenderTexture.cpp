/*
 * Lets the engine draw into a texture, with optional depth, stencil and multisampling.
 * CreateBuffers makes the driver's framebuffers on first use. With several samples, drawing goes
 * to a second framebuffer: Activate marks the picture as unresolved, and Resolve copies the
 * samples into the plain texture when the picture is next needed. DriverName and ReadPixels both
 * go through Resolve.
 */
#include "engine/graphics/RenderTexture.h"

#include "engine/script/Registry.h"

#include "engine/graphics/GlCalls.h"

namespace qx {
namespace {

/// Adds a buffer to the bound framebuffer. 0 samples make a plain one.
GLuint AttachBuffer(GLenum attachment, GLenum format, int samples, int width, int height) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

GLuint BindNewFramebuffer() {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return framebuffer;
}

/// A texture may be made ready in the middle of drawing into another.
class FramebufferGuard {
public:
    FramebufferGuard() { glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &m_Bound); }
    ~FramebufferGuard() { glBindFramebuffer(GL_FRAMEBUFFER, m_Bound); }

private:
    GLint m_Bound = 0;
};

} // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, int samples)
    : Texture(width, height), m_DepthBits(depthBits), m_Samples(std::max(samples, 1)) {}

void RenderTexture::CreateBuffers() {
    if (m_Framebuffer)
        return;
    // The qualified call skips this class's override, which would resolve and come back here
    // without end, as m_Framebuffer is still 0.
    const GLuint texture = Texture::DriverName();
    const FramebufferGuard guard;
    constexpr GLfloat NOTHING[4] = {};
    m_Framebuffer = BindNewFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glClearBufferfv(GL_COLOR, 0, NOTHING);

    GLint samples = 0;
    if (m_Samples > 1) {
        glGetIntegerv(GL_MAX_SAMPLES, &samples);
        // A request for 8 samples on a driver that allows 4 gets 4.
        samples = std::min(samples, m_Samples);
        m_SampleFramebuffer = BindNewFramebuffer();
        m_SampleBuffer = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, Width(), Height());
        // A new renderbuffer's content is undefined, and the first resolve would copy it over the
        // cleared texture.
        glClearBufferfv(GL_COLOR, 0, NOTHING);
    }
    // Goes to the framebuffer bound last, which is the multisampled one if there is one. Its depth
    // buffer must have as many samples as its colour buffer to be complete; 0 samples match the
    // plain texture.
    if (m_DepthBits > 0)
        m_DepthBuffer = AttachBuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, samples, Width(), Height());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw Error("the graphics driver cannot draw into '{}' of {} x {} pixels", Name(), Width(), Height());
}

void RenderTexture::Activate() {
    CreateBuffers();
    glBindFramebuffer(GL_FRAMEBUFFER, m_SampleFramebuffer ? m_SampleFramebuffer : m_Framebuffer);
    glViewport(0, 0, Width(), Height());
    m_IsResolved = !m_SampleFramebuffer;
}

unsigned RenderTexture::Resolve() {
    CreateBuffers();
    // The flag is set at once, so a second call copies nothing. With several samples, drawing that
    // goes on after a resolve needs another Activate, which clears the flag.
    if (!std::exchange(m_IsResolved, true)) {
        const FramebufferGuard guard;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_SampleFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Framebuffer);
        glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    return m_Framebuffer;
}

unsigned RenderTexture::DriverName() {
    Resolve();
    return Texture::DriverName();
}

Picture RenderTexture::ReadPixels() {
    Picture picture(Width(), Height());
    // Without a framebuffer nothing has been drawn yet, so the new picture's transparent black is
    // already the answer.
    if (m_Framebuffer) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, Resolve());
        // glReadPixels gives the bottom row first, which is how Picture stores its rows.
        glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    }
    return picture;
}

void RenderTexture::OnRelease() {
    if (m_Framebuffer) {
        // Names that are still 0 do no harm, as OpenGL ignores them when deleting.
        const GLuint framebuffers[] = {m_Framebuffer, m_SampleFramebuffer}, buffers[] = {m_DepthBuffer, m_SampleBuffer};
        glDeleteFramebuffers(2, framebuffers);
        glDeleteRenderbuffers(2, buffers);
    }
    Texture::OnRelease();
}

TemporaryTexture::TemporaryTexture(std::string name, int width, int height, int depthBits)
    : m_Texture(Make<RenderTexture>(width, height, depthBits)) {
    m_Texture->SetName(std::move(name));
}

TemporaryTexture::~TemporaryTexture() {
    if (RenderTexture* texture = m_Texture.Get())
        texture->DestroyNow();
}

QX_CLASS(RenderTexture, "Engine.RenderTexture", Texture) {
    c.New<int, int, int>();
    c.Property<&RenderTexture::DepthBits>("depth");
    c.Property<&RenderTexture::Samples>("antiAliasing");
}

} // namespace qx
