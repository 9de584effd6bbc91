/*
 * Plays the events of sound banks: a loaded bank owns its events, an event owns its playbacks, and
 * a playback owns the voice that sounds. Handles hold weak pointers into this chain, so erasing a
 * bank stops its sounds and expires its handles without a search for them. FreeFinished runs at a
 * frame stage and drops what has ended; the first LoadBank connects it.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Error.h"
#include "engine/core/FrameStages.h"

#include <algorithm>
#include <optional>

namespace qx {

struct LoadedEvent {
    explicit LoadedEvent(SoundEventData from) : data(std::move(from)), sample(std::move(data.sample)) {}

    SoundEventData data;
    Sample sample;
    // Declared last and so destroyed first: a playing voice is halted before the sample it plays
    // is freed.
    std::vector<std::shared_ptr<EventPlayback>> playbacks;
};

struct EventPlayback {
    explicit EventPlayback(LoadedEvent& of) : event(of) {}

    float Loudness() const {
        float loudness = volume;
        for (const auto& [name, parameter] : event.data.parameters) {
            const float value = values.contains(name) ? values.at(name) : parameter.initial;
            // Each parameter is a factor from 0 to 1: at volume 0.5, a value of 5 between min 0
            // and max 10 gives 0.5 * 0.5 = 0.25. The division needs min and max to differ, which
            // SoundBank::Parse checks.
            loudness *= std::clamp((value - parameter.min) / (parameter.max - parameter.min), 0.0f, 1.0f);
        }
        return loudness;
    }

    void ApplyLoudness() {
        if (voice)
            voice->SetVolume(Loudness());
    }

    LoadedEvent& event;
    std::optional<Voice> voice;
    float volume = 1;
    std::map<std::string, float> values;
    bool isReleased = false;
};

namespace {

using Bank = std::map<Audio::EventId, std::shared_ptr<LoadedEvent>>;

Immortal<std::map<std::string, Bank>> s_Banks;

void FreeFinished() {
    for (const auto& [name, bank] : *s_Banks)
        for (const auto& [id, event] : bank)
            std::erase_if(event->playbacks, [](const auto& playback) {
                // This gives the mixer channel back at once, while a playback that is not released
                // stays and can be started again.
                if (playback->voice && !playback->voice->IsPlaying())
                    playback->voice.reset();
                return playback->isReleased && !playback->voice;
            });
}

bool JoinFrames() {
    FrameStages::s_Events.Connect(FreeFinished);
    FrameStages::s_Shutdown.Connect([] { s_Banks->clear(); });
    return true;
}

} // namespace

void EventInstance::SetVolume(float volume) const {
    if (const auto playback = m_Playback.lock()) {
        playback->volume = volume;
        playback->ApplyLoudness();
    }
}

void EventInstance::SetParameter(const std::string& name, float value) const {
    if (const auto playback = m_Playback.lock()) {
        playback->values[name] = value;
        playback->ApplyLoudness();
    }
}

void EventInstance::Start() const {
    // The old voice is destroyed before the new one is made, so a restart finds its channel free
    // again.
    if (const auto playback = m_Playback.lock())
        playback->voice.emplace(playback->event.sample, playback->event.data.loop, playback->Loudness());
}

void EventInstance::Stop(bool allowFadeOut) const {
    const auto playback = m_Playback.lock();
    if (!playback || !playback->voice)
        return;
    // A fading voice stays in place until FreeFinished sees that it has ended.
    if (allowFadeOut && playback->event.data.fadeOut > 0)
        playback->voice->FadeOut(playback->event.data.fadeOut);
    else
        playback->voice.reset();
}

void EventInstance::Release() const {
    if (const auto playback = m_Playback.lock())
        playback->isReleased = true;
}

EventInstance EventDescription::CreateInstance() const {
    const auto event = m_Event.lock();
    return event ? EventInstance(event->playbacks.emplace_back(std::make_shared<EventPlayback>(*event)))
                 : EventInstance();
}

std::vector<EventInstance> EventDescription::Instances() const {
    std::vector<EventInstance> instances;
    if (const auto event = m_Event.lock())
        for (const auto& playback : event->playbacks)
            instances.emplace_back(playback);
    return instances;
}

void Audio::LoadBank(const std::string& name, ByteView file, bool loadSamples) {
    // This must come before a sample is prepared: opening the device connects the mixer's closing
    // to the same shutdown stage, and the banks have to be cleared before that runs.
    [[maybe_unused]] static const bool hasJoined = JoinFrames();
    if (s_Banks->contains(name))
        return;
    // Filled apart from s_Banks, so that a file that fails halfway leaves no bank behind.
    Bank bank;
    try {
        for (SoundEventData& data : SoundBank::Parse(file)) {
            const EventId id = LookUpId(data.path);
            bank[id] = std::make_shared<LoadedEvent>(std::move(data));
            if (loadSamples)
                bank[id]->sample.Prepare();
        }
    } catch (const FormatError& error) {
        throw FormatError("cannot load the sound bank '{}': {}", name, error.what());
    }
    s_Banks->emplace(name, std::move(bank));
}

void Audio::UnloadBank(const std::string& name) {
    s_Banks->erase(name);
}

Audio::EventId Audio::LookUpId(std::string_view path) {
    EventId hash = 0xCBF29CE484222325; // FNV-1a: std::hash has only 32 bits on a phone.
    for (const std::uint8_t byte : AsBytes(path))
        hash = (hash ^ byte) * 0x100000001B3;
    return hash;
}

EventDescription Audio::GetEvent(EventId id) {
    // Banks are searched in order of name, so the first name wins when two hold the same path.
    for (const auto& [name, bank] : *s_Banks)
        if (const auto found = bank.find(id); found != bank.end())
            return EventDescription(found->second);
    return {};
}

} // namespace qx
