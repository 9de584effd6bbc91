#include "engine/audio/Mixer.h"

#include "engine/audio/MixerCalls.h"
#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/FrameStages.h"
#include "engine/core/SharedLibrary.h"
#include "engine/core/Time.h"
#include "engine/graphics/SdlCalls.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace qx {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_FRAMES = 1024;

std::array<bool, 64> s_ChannelTaken;

void SayNothing(const char*, int, const char*, int, const char*, ...) {}

/// ALSA writes lines of its own to standard error for each device that it fails to open; the warning below says it
/// once. Its name has not changed in twenty years, and without it SDL sounds another way or not at all.
void QuietAlsa() {
    try {
        static const SharedLibrary alsa("libasound.so.2");
        using Handler = decltype(&SayNothing);
        reinterpret_cast<int (*)(Handler)>(alsa.Symbol("snd_lib_error_set_handler"))(SayNothing);
    } catch (const Error&) {
    }
}

bool OpenDevice() {
    // A headless run has no sound, unless it names a driver such as the one that records to a file.
    if (Application::Options().headless && !std::getenv("SDL_AUDIODRIVER"))
        return false;
    try {
        QuietAlsa();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
            Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_FRAMES, nullptr, 0) != 0)
            throw Error(std::string(SDL_GetError()));
    } catch (const Error& error) {
        Console::Warning("There is no sound device ({}). The game runs silently.", error.what());
        return false;
    }
    Mix_AllocateChannels(static_cast<int>(s_ChannelTaken.size()));
    // After the banks' own listener, which was there first and frees the samples.
    FrameStages::s_Shutdown.Connect([] {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    });
    return true;
}

SDL_RWops* Reader(ByteView bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace

Sample::Sample(Bytes wav) : m_Wav(std::move(wav)), m_Chunk(nullptr, [](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); }) {
    SDL_AudioSpec format;
    Uint8* frames = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(Reader(m_Wav), 1, &format, &frames, &length))
        throw FormatError("its sample is no WAV file ({})", SDL_GetError());
    SDL_FreeWAV(frames);
    if (length == 0)
        throw FormatError("its sample is empty");
    m_Seconds = length * 8.0 / SDL_AUDIO_BITSIZE(format.format) / format.channels / format.freq;
}

Mix_Chunk* Sample::Prepare() {
    static const bool hasDevice = OpenDevice();
    if (hasDevice && !m_Chunk)
        m_Chunk.reset(Mix_LoadWAV_RW(Reader(m_Wav), 1));
    return m_Chunk.get();
}

Voice::Voice(Sample& sample, bool loop, float volume)
    : m_EndsAt(loop ? INFINITY : Time::UnscaledNow() + sample.Seconds()) {
    Mix_Chunk* chunk = sample.Prepare();
    const auto free = std::ranges::find(s_ChannelTaken, false);
    if (!chunk || free == s_ChannelTaken.end())
        return;
    *free = true;
    m_Channel = static_cast<int>(free - s_ChannelTaken.begin());
    SetVolume(volume);
    Mix_PlayChannel(m_Channel, chunk, loop ? -1 : 0);
}

Voice::~Voice() {
    if (m_Channel < 0)
        return;
    Mix_HaltChannel(m_Channel);
    s_ChannelTaken[m_Channel] = false;
}

bool Voice::IsPlaying() const {
    return m_Channel >= 0 ? Mix_Playing(m_Channel) != 0 : Time::UnscaledNow() < m_EndsAt;
}

void Voice::SetVolume(float volume) {
    if (m_Channel >= 0)
        Mix_Volume(m_Channel, volume > 0 ? static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME)) : 0);
}

void Voice::FadeOut(float seconds) {
    m_EndsAt = std::min(m_EndsAt, Time::UnscaledNow() + seconds);
    // The mixer does not fade a silent channel, which would then play for ever.
    if (m_Channel >= 0 && Mix_FadingChannel(m_Channel) != MIX_FADING_OUT &&
        Mix_FadeOutChannel(m_Channel, static_cast<int>(seconds * 1000)) == 0)
        Mix_HaltChannel(m_Channel);
}

} // namespace qx
