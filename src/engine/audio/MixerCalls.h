/*
 * Sends the mixer calls named below through QX_CALL_ON_FIRST_USE, so that callers keep the plain
 * SDL2_mixer names. SDL_mixer.h has to come ahead of the macros, which would otherwise rewrite its
 * declarations.
 */
#pragma once

// The calls of SDL2_mixer that the engine makes, loaded on first use (engine/core/SharedLibrary.h).

#include "engine/core/SharedLibrary.h"

#include <SDL_mixer.h>

namespace qx {

inline SharedLibrary& MixerLibrary() {
    // Built on the first call and shared by the macros below; if the constructor throws, the next
    // call tries again.
    static SharedLibrary library(QX_SONAME_SDL2_MIXER);
    return library;
}

} // namespace qx

// A macro's own name is not expanded again inside it, so the inner name is still the declared
// function.
#define Mix_AllocateChannels QX_CALL_ON_FIRST_USE(::qx::MixerLibrary, Mix_AllocateChannels)
#define Mix_CloseAudio QX_CALL_ON_FIRST_USE(::qx::MixerLibrary, Mix_CloseAudio)
#define Mix_FadeOutChannel QX_CALL_ON_FIRST_USE(::qx::MixerLibrary, Mix_FadeOutChannel)
#define Mix_FadingChannel QX_CALL_ON_FIRST_USE(::qx::MixerLibrary, Mix_FadingChannel)
#define Mix_FreeChunk QX_CALL_ON_FIRST_USE(::qx::MixerLibrary, Mix_FreeChunk)
#define Mix_HaltChannel QX_CALL_ON_FIRST_USE(::qx::MixerLibrary, Mix_HaltChannel)
#define Mix_LoadWAV_RW QX_CALL_ON_FIRST_USE(::qx::MixerLibrary, Mix_LoadWAV_RW)
#define Mix_OpenAudioDevice QX_CALL_ON_FIRST_USE(::qx::MixerLibrary, Mix_OpenAudioDevice)
#define Mix_PlayChannel QX_CALL_ON_FIRST_USE(::qx::MixerLibrary, Mix_PlayChannel)
#define Mix_Playing QX_CALL_ON_FIRST_USE(::qx::MixerLibrary, Mix_Playing)
#define Mix_Volume QX_CALL_ON_FIRST_USE(::qx::MixerLibrary, Mix_Volume)
