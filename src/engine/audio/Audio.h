#pragma once

#include "engine/core/Bytes.h"

#include <memory>

namespace qx {

struct LoadedEvent;
struct EventPlayback;

/// A handle to one playing of an event. Every operation on one that is no longer valid does nothing.
class EventInstance {
public:
    EventInstance() = default;
    explicit EventInstance(std::weak_ptr<EventPlayback> playback) : m_Playback(std::move(playback)) {}

    /// False once it has been released and has ended, or its bank is unloaded.
    bool IsValid() const { return !m_Playback.expired(); }

    void SetVolume(float volume) const;

    /// A name that the event does not have is ignored.
    void SetParameter(const std::string& name, float value) const;

    /// From the beginning, also when it is playing.
    void Start() const;
    void Stop(bool allowFadeOut) const;

    /// Lets it go as soon as it is not playing.
    void Release() const;

private:
    std::weak_ptr<EventPlayback> m_Playback;
};

/// A handle to an event of a loaded bank.
class EventDescription {
public:
    EventDescription() = default;
    explicit EventDescription(std::weak_ptr<LoadedEvent> event) : m_Event(std::move(event)) {}

    bool IsValid() const { return !m_Event.expired(); }
    EventInstance CreateInstance() const;
    std::vector<EventInstance> Instances() const;

private:
    std::weak_ptr<LoadedEvent> m_Event;
};

/// Sound banks and their events. All sounds play at the listener. Main thread only.
class Audio {
public:
    /// The same for a path in every run, whether or not a bank holds it.
    using EventId = std::uint64_t;

    /// Does nothing when a bank of that name is loaded. A damaged one is a FormatError that names it.
    static void LoadBank(const std::string& name, ByteView file, bool loadSamples);

    /// Silences the bank's events.
    static void UnloadBank(const std::string& name);

    static EventId LookUpId(std::string_view path);

    /// Not valid when no loaded bank holds the event.
    static EventDescription GetEvent(EventId id);
};

} // namespace qx
