#pragma once

#include "engine/core/Bytes.h"

#include <memory>

struct Mix_Chunk;

namespace qx {

/// A sound in memory. It is converted for the sound device when that is first needed.
class Sample {
public:
    /// Throws a FormatError for anything but a WAV file.
    explicit Sample(Bytes wav);

    double Seconds() const { return m_Seconds; }

    /// Opens the sound device; null when there is none.
    Mix_Chunk* Prepare();

private:
    Bytes m_Wav;
    double m_Seconds = 0;
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> m_Chunk;
};

/// One playing of a sample, which must outlive it. Destroying it stops the sound. Without a sound device, or a free
/// channel, it takes its time silently on the frame clock.
class Voice {
public:
    Voice(Sample& sample, bool loop, float volume);
    Voice(const Voice&) = delete;
    ~Voice();

    bool IsPlaying() const;
    void SetVolume(float volume);
    void FadeOut(float seconds);

private:
    int m_Channel = -1;
    double m_EndsAt;
};

} // namespace qx
