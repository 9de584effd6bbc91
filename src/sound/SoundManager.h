#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/FixedText.h"
#include "framework/FrameworkManager.h"
#include "sound/ISoundManager.h"

#include <map>
#include <optional>
#include <set>

namespace qx {

/// Loads each bank once, and keeps the two switches and the two volumes in the preferences.
class SoundManager final : public FrameworkManager, public ISoundManager {
public:
    static constexpr const char* SAVE_KEY_MUSIC_OPEN = "qx_musicOpen";
    static constexpr const char* SAVE_KEY_SOUND_OPEN = "qx_soundOpen";
    static constexpr const char* SAVE_KEY_MUSIC_VOLUME = "qx_musicVolume";
    static constexpr const char* SAVE_KEY_SOUND_VOLUME = "qx_soundVolume";
    static constexpr const char* PATH_MUSIC = "music";
    static constexpr const char* MAIN_ASSET = FixedText("Master Bank");
    static constexpr const char* MAIN_STRINGS_ASSET = FixedText("Master Bank.strings");

    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    void Init() override;
    void PlayMusic(Name assetName, Name eventName) override;
    void PlayMusic(Name assetName1, Name eventName1, Name assetName2, Name eventName2) override;
    void PlayMusic(Name assetName1, Name eventName1, Name assetName2, Name eventName2, Name assetName3,
                   Name eventName3) override;
    void PlayMusic(const std::vector<std::string>& assetName, const std::vector<std::string>& eventName) override;
    void PlayMusic() override;
    void StopMusic() override;
    void PlaySound(Name assetName, Name eventName) override;
    void PlaySound(Name assetName, Name eventName, bool loadSamples) override;
    void PlaySoundByParam(Name assetName, Name eventName, Name paramName, float paramValue, bool isEnd) override;
    void PlaySoundByParam(Name assetName, Name eventName, bool loadSamples, Name paramName, float paramValue,
                          bool isEnd) override;
    bool StopSound(Name eventName) override;
    bool StopSound(Name eventName, bool fadeOut) override;
    void UnloadAllBanks(bool unloadMaster) override;

    /// Whether Init has run, which every other operation needs.
    bool IsInitialised() const { return m_Caches.has_value(); }
    bool MusicOpen() const { return m_MusicOpen; }
    bool SoundOpen() const { return m_SoundOpen; }
    float MusicVolume() const { return m_MusicVolume; }
    float SoundVolume() const { return m_SoundVolume; }
    void SetMusicOpen(bool open);
    void SetSoundOpen(bool open);

    /// From 0 to 1. Music follows at once, effects from the next one on.
    void SetMusicVolume(float volume);
    void SetSoundVolume(float volume);

private:
    /// All that Init starts afresh.
    struct Caches {
        std::map<std::string, Audio::EventId> m_GuidCache;
        std::set<std::string> m_BankLoaded;
        std::vector<EventInstance> m_MusicEventInst;
        std::vector<std::string> m_MusicAssetName, m_MusicEventName;
        std::vector<std::string> m_LoadBanks, m_LoadMasterBanks;
        std::map<std::string, EventDescription> m_SoundEventDesc;
        std::map<std::string, EventInstance> m_EventInstance;
    };

    /// Both throw before Init.
    void ExpectInitialised() const;
    Caches& State();

    bool Load(Name assetName, bool loadSamples, bool isMaster);

    /// Neither handle is valid when the event is not found.
    std::pair<EventInstance, EventDescription> CreateInstance(Name eventName);

    /// An effect's instance, ready to start; not valid when there is nothing to play.
    EventInstance CreateEffect(Name assetName, Name eventName, bool loadSamples);

    float m_MusicVolume = 1;
    float m_SoundVolume = 1;
    bool m_MusicOpen = true;
    bool m_SoundOpen = true;
    std::optional<Caches> m_Caches;
};

} // namespace qx
