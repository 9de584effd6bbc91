/*
 * Redirects the engine's SDL calls to a library loaded at run time, while callers go on writing
 * ordinary SDL calls. Each macro replaces a function's name by a QX_CALL_ON_FIRST_USE expression
 * that is given SdlLibrary and that function.
 */
#pragma once

// The calls of SDL2 that the engine makes, loaded on first use (engine/core/SharedLibrary.h).

#include "engine/core/SharedLibrary.h"

#include <SDL.h>

namespace qx {

inline SharedLibrary& SdlLibrary() {
    // Constructed on the first call. As the function is inline, all source files share this one
    // library.
    static SharedLibrary library(QX_SONAME_SDL2);
    return library;
}

} // namespace qx

// These stand below SDL.h, whose own declarations they would otherwise rewrite. A macro's name is
// not expanded again within its own expansion, so the inner name stays that of the SDL function. A
// function missing from this list is called directly, and the linker has to find it.
#define SDL_CreateWindow QX_CALL_ON_FIRST_USE(::qx::SdlLibrary, SDL_CreateWindow)
#define SDL_FreeWAV QX_CALL_ON_FIRST_USE(::qx::SdlLibrary, SDL_FreeWAV)
#define SDL_GL_CreateContext QX_CALL_ON_FIRST_USE(::qx::SdlLibrary, SDL_GL_CreateContext)
#define SDL_GL_GetDrawableSize QX_CALL_ON_FIRST_USE(::qx::SdlLibrary, SDL_GL_GetDrawableSize)
#define SDL_GL_SetAttribute QX_CALL_ON_FIRST_USE(::qx::SdlLibrary, SDL_GL_SetAttribute)
#define SDL_GL_SetSwapInterval QX_CALL_ON_FIRST_USE(::qx::SdlLibrary, SDL_GL_SetSwapInterval)
#define SDL_GL_SwapWindow QX_CALL_ON_FIRST_USE(::qx::SdlLibrary, SDL_GL_SwapWindow)
#define SDL_GetCurrentVideoDriver QX_CALL_ON_FIRST_USE(::qx::SdlLibrary, SDL_GetCurrentVideoDriver)
#define SDL_GetError QX_CALL_ON_FIRST_USE(::qx::SdlLibrary, SDL_GetError)
#define SDL_GetKeyName QX_CALL_ON_FIRST_USE(::qx::SdlLibrary, SDL_GetKeyName)
#define SDL_GetWindowSize QX_CALL_ON_FIRST_USE(::qx::SdlLibrary, SDL_GetWindowSize)
#define SDL_InitSubSystem QX_CALL_ON_FIRST_USE(::qx::SdlLibrary, SDL_InitSubSystem)
// The buffer it allocates has to be given back with SDL_FreeWAV.
#define SDL_LoadWAV_RW QX_CALL_ON_FIRST_USE(::qx::SdlLibrary, SDL_LoadWAV_RW)
#define SDL_PollEvent QX_CALL_ON_FIRST_USE(::qx::SdlLibrary, SDL_PollEvent)
#define SDL_QuitSubSystem QX_CALL_ON_FIRST_USE(::qx::SdlLibrary, SDL_QuitSubSystem)
#define SDL_RWFromConstMem QX_CALL_ON_FIRST_USE(::qx::SdlLibrary, SDL_RWFromConstMem)
#define SDL_SetHint QX_CALL_ON_FIRST_USE(::qx::SdlLibrary, SDL_SetHint)
#define SDL_SetHintWithPriority QX_CALL_ON_FIRST_USE(::qx::SdlLibrary, SDL_SetHintWithPriority)
#define SDL_getenv QX_CALL_ON_FIRST_USE(::qx::SdlLibrary, SDL_getenv)
