#pragma once

#include <string>
#include <vector>

namespace qx {

/// Music and sound effects. An asset name is a bank's, such as "Fight"; an event name is a path in it, such as
/// "event:/Fight/Fight_SoldierDie". Init comes first: before it every other call is an error.
class ISoundManager {
public:
    using Name = const std::string&;

    virtual ~ISoundManager() = default;

    virtual void Init() = 0;

    /// Each replaces the music by the given events, played together, and remembers them even while music is off.
    virtual void PlayMusic(Name assetName, Name eventName) = 0;
    virtual void PlayMusic(Name assetName1, Name eventName1, Name assetName2, Name eventName2) = 0;
    virtual void PlayMusic(Name assetName1, Name eventName1, Name assetName2, Name eventName2, Name assetName3,
                           Name eventName3) = 0;
    virtual void PlayMusic(const std::vector<std::string>& assetName, const std::vector<std::string>& eventName) = 0;

    /// Plays the remembered music again.
    virtual void PlayMusic() = 0;
    virtual void StopMusic() = 0;

    virtual void PlaySound(Name assetName, Name eventName) = 0;
    virtual void PlaySound(Name assetName, Name eventName, bool loadSamples) = 0;

    /// Later calls steer and restart the same instance, up to and including the first later one with `isEnd`.
    virtual void PlaySoundByParam(Name assetName, Name eventName, Name paramName, float paramValue, bool isEnd) = 0;
    virtual void PlaySoundByParam(Name assetName, Name eventName, bool loadSamples, Name paramName, float paramValue,
                                  bool isEnd) = 0;

    /// Both answer false.
    virtual bool StopSound(Name eventName) = 0;
    virtual bool StopSound(Name eventName, bool fadeOut) = 0;

    virtual void UnloadAllBanks(bool unloadMaster) = 0;
};

} // namespace qx
