/*
 * Replaces the listed OpenGL names by calls that go through one shared library object, so that
 * code can go on writing plain gl calls. gl3.h has to be included before the macros, or they would
 * rewrite its prototypes. Macros ignore namespaces and scopes, so every later use of these names
 * in an including file is replaced too. A gl function without a line here still compiles against
 * its prototype, but is then left to the linker.
 */
#pragma once

// The calls of OpenGL ES 3 that the engine and its debug GUI make, loaded on first use (engine/core/SharedLibrary.h).

#include "engine/core/SharedLibrary.h"

#include <GLES3/gl3.h>

namespace qx {

// Being inline, it has one static library for the whole program, however many files include this.
// It is constructed at the first call.
inline SharedLibrary& GlLibrary() {
    static SharedLibrary library(QX_SONAME_GLESV2);
    return library;
}

} // namespace qx

// The macro takes no parameters, so the caller's argument list simply follows the expansion. A
// macro's name is not expanded again inside its own expansion, so the second glActiveTexture stays
// the function's name. The leading :: lets the macro work inside any namespace.
#define glActiveTexture QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glActiveTexture)
#define glAttachShader QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glAttachShader)
#define glBindBuffer QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glBindBuffer)
#define glBindFramebuffer QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glBindFramebuffer)
#define glBindRenderbuffer QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glBindRenderbuffer)
// A sampler bound to a unit overrides the texture's own filter and wrap settings until 0 is bound
// there.
#define glBindSampler QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glBindSampler)
#define glBindTexture QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glBindTexture)
// The vertex array also remembers the element buffer, so binding GL_ELEMENT_ARRAY_BUFFER changes
// whichever vertex array is bound at that moment.
#define glBindVertexArray QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glBindVertexArray)
#define glBlendEquation QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glBlendEquation)
#define glBlendEquationSeparate QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glBlendEquationSeparate)
#define glBlendFuncSeparate QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glBlendFuncSeparate)
// When the source is multisampled, both rectangles must be the same, so it cannot resolve and
// scale in one call.
#define glBlitFramebuffer QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glBlitFramebuffer)
#define glBufferData QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glBufferData)
#define glBufferSubData QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glBufferSubData)
#define glCheckFramebufferStatus QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glCheckFramebufferStatus)
// Clearing heeds the scissor box and the colour mask: a scissor test left on would clear just a
// part of the target.
#define glClear QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glClear)
#define glClearBufferfv QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glClearBufferfv)
#define glClearColor QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glClearColor)
#define glColorMask QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glColorMask)
// Neither compiling nor linking returns a result. A failure shows only when the status is asked
// for with glGetShaderiv or glGetProgramiv; the info logs hold the reason.
#define glCompileShader QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glCompileShader)
#define glCreateProgram QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glCreateProgram)
#define glCreateShader QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glCreateShader)
#define glDeleteBuffers QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glDeleteBuffers)
#define glDeleteFramebuffers QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glDeleteFramebuffers)
#define glDeleteProgram QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glDeleteProgram)
#define glDeleteRenderbuffers QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glDeleteRenderbuffers)
// A shader still attached to a program is only marked, and goes once it is detached or the program
// is deleted.
#define glDeleteShader QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glDeleteShader)
#define glDeleteTextures QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glDeleteTextures)
#define glDeleteVertexArrays QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glDeleteVertexArrays)
#define glDepthFunc QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glDepthFunc)
#define glDetachShader QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glDetachShader)
#define glDisable QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glDisable)
#define glDisableVertexAttribArray QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glDisableVertexAttribArray)
#define glDrawElements QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glDrawElements)
// Attributes advance once per instance only where glVertexAttribDivisor has set 1; with the
// default 0 they advance per vertex.
#define glDrawElementsInstanced QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glDrawElementsInstanced)
#define glEnable QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glEnable)
#define glEnableVertexAttribArray QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glEnableVertexAttribArray)
#define glFinish QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glFinish)
#define glFlush QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glFlush)
#define glFramebufferRenderbuffer QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glFramebufferRenderbuffer)
#define glFramebufferTexture2D QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glFramebufferTexture2D)
#define glGenBuffers QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glGenBuffers)
#define glGenFramebuffers QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glGenFramebuffers)
#define glGenRenderbuffers QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glGenRenderbuffers)
#define glGenSamplers QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glGenSamplers)
#define glGenTextures QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glGenTextures)
#define glGenVertexArrays QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glGenVertexArrays)
#define glGetAttribLocation QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glGetAttribLocation)
#define glGetIntegerv QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glGetIntegerv)
#define glGetProgramInfoLog QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glGetProgramInfoLog)
#define glGetProgramiv QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glGetProgramiv)
#define glGetShaderInfoLog QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glGetShaderInfoLog)
#define glGetShaderiv QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glGetShaderiv)
#define glGetString QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glGetString)
#define glGetStringi QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glGetStringi)
// Yields -1 for a uniform that the linked program does not use, and the glUniform calls ignore
// that location.
#define glGetUniformLocation QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glGetUniformLocation)
#define glIsEnabled QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glIsEnabled)
#define glLinkProgram QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glLinkProgram)
// Rows are taken to start at multiples of 4 bytes unless this says otherwise: 5 RGB pixels take 15
// bytes, and the next row is looked for at 16.
#define glPixelStorei QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glPixelStorei)
#define glReadPixels QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glReadPixels)
// This one has parameters, so it is replaced only where an argument list follows. The bare name,
// as when taking its address, still means the prototype.
#define glRenderbufferStorageMultisample(...)                                                                          \
    QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glRenderbufferStorageMultisample)(__VA_ARGS__)
#define glSamplerParameteri QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glSamplerParameteri)
#define glScissor QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glScissor)
#define glShaderSource QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glShaderSource)
#define glStencilFunc QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glStencilFunc)
#define glStencilOp QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glStencilOp)
#define glTexImage2D QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glTexImage2D)
#define glTexParameteri QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glTexParameteri)
// The glUniform calls write to the program in use, so glUseProgram has to come first.
#define glUniform1f QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glUniform1f)
#define glUniform1i QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glUniform1i)
#define glUniform4fv QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glUniform4fv)
#define glUniformMatrix4fv QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glUniformMatrix4fv)
#define glUseProgram QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glUseProgram)
#define glVertexAttribDivisor QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glVertexAttribDivisor)
#define glVertexAttribPointer QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glVertexAttribPointer)
#define glViewport QX_CALL_ON_FIRST_USE(::qx::GlLibrary, glViewport)
