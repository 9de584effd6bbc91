/*
 * Plays music and effects from banks that are loaded when first needed. Init reads the saved
 * settings, creates the caches and loads the two master banks; until then State throws. Music and
 * effects both go through Load for the bank and CreateInstance for the event. Music instances are
 * kept in a list, so that they can be stopped and follow the volume, while effects are released
 * right after starting and are reached again through their event's description.
 */
#include "sound/SoundManager.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/Console.h"
#include "engine/core/FixedText.h"
#include "engine/core/Preferences.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/FrameworkException.h"
#include "framework/ManagerFacade.h"
#include "resources/IResManager.h"
#include "resources/PathUtility.h"

namespace qx {
namespace {

using Names = std::vector<std::string>;

/// NaN counts as silence.
float Clamped(float volume) {
    // 1.5 becomes 1 and -0.2 becomes 0. NaN fails the comparison, so it does not reach min.
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

void UnloadBanks(Names& banks) {
    // The list is already empty when the first bank is unloaded; the loop runs over the names
    // taken out of it.
    for (const std::string& name : std::exchange(banks, {}))
        Audio::UnloadBank(name);
}

} // namespace

void SoundManager::ExpectInitialised() const {
    if (!m_Caches)
        throw FrameworkException("cannot use the sound manager before it is initialised: call Init first");
}

SoundManager::Caches& SoundManager::State() {
    ExpectInitialised();
    return *m_Caches;
}

void SoundManager::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    QX_HOOK(SoundManager, OnUpdate, elapseSeconds, realElapseSeconds);
}

void SoundManager::Shutdown() {
    QX_HOOK(SoundManager, Shutdown);
    // Before Init there are no caches and UnloadAllBanks would throw. The master banks stay loaded
    // and listed, so a later Init can still unload them.
    if (m_Caches)
        UnloadAllBanks(false);
}

void SoundManager::Init() {
    QX_HOOK(SoundManager, Init);
    // A repeated Init has to unload before the caches are replaced, since the lists of banks to
    // unload are lost with them.
    if (m_Caches)
        UnloadAllBanks(true);
    // With nothing saved yet, both volumes are 1 and both switches are on.
    m_MusicVolume = Preferences::GetFloat(SAVE_KEY_MUSIC_VOLUME, 1);
    m_SoundVolume = Preferences::GetFloat(SAVE_KEY_SOUND_VOLUME, 1);
    m_MusicOpen = Preferences::GetInt(SAVE_KEY_MUSIC_OPEN, 1) != 0;
    m_SoundOpen = Preferences::GetInt(SAVE_KEY_SOUND_OPEN, 1) != 0;
    // Load works through State, so the caches must exist before the first bank is loaded.
    m_Caches.emplace();
    Load(MAIN_ASSET, false, true);
    Load(MAIN_STRINGS_ASSET, false, true);
}

bool SoundManager::Load(Name assetName, bool loadSamples, bool isMaster) {
    QX_HOOK(SoundManager, Load, assetName, loadSamples, isMaster);
    // Goes by the asset name alone: once a bank is in, a later call with a different loadSamples
    // changes nothing.
    if (State().m_BankLoaded.contains(assetName))
        return true;
    IResManager& resources = ManagerFacade::ResManager();
    const std::string path = PathUtility::GetMusicAssetPath(assetName);
    // A missing asset is refused without a message, unlike one that fails to load or whose content
    // is rejected.
    if (!resources.HasAsset(path))
        return false;

    // The asset's memory lasts until the frame ends, so it can be given back before it is read.
    const TextAsset* bank = resources.LoadAsset<TextAsset>(path);
    resources.UnloadAsset(path);
    if (!bank) {
        Console::Error(FixedText("can't found asset path. name = {0}"), path);
        return false;
    }
    try {
        Audio::LoadBank(bank->Name(), bank->Content(), loadSamples);
    } catch (const FormatError& error) {
        Console::Error("{}: {}", path, error.what());
        return false;
    }
    (isMaster ? State().m_LoadMasterBanks : State().m_LoadBanks).push_back(bank->Name());
    // Recorded after the bank has loaded, so a failed one is tried again at the next call. This
    // set holds asset names, while the lists hold the banks' own names, which unloading needs.
    State().m_BankLoaded.insert(assetName);
    return true;
}

void SoundManager::UnloadAllBanks(bool unloadMaster) {
    QX_HOOK(SoundManager, UnloadAllBanks, unloadMaster);
    // Forgetting the names makes the next play load its bank again. The event ids and the
    // remembered music are kept.
    State().m_BankLoaded.clear();
    UnloadBanks(State().m_LoadBanks);
    if (unloadMaster)
        UnloadBanks(State().m_LoadMasterBanks);
}

std::pair<EventInstance, EventDescription> SoundManager::CreateInstance(Name eventName) {
    QX_HOOK(SoundManager, CreateInstance, eventName);
    // Finds or adds the entry in one step, so an event's id is looked up at its first use and then
    // reused until Init renews the caches.
    const auto [cached, isNew] = State().m_GuidCache.try_emplace(eventName);
    if (isNew)
        cached->second = Audio::LookUpId(eventName);
    const EventDescription description = Audio::GetEvent(cached->second);
    // An unknown event is logged rather than thrown, and the caller gets invalid handles.
    if (!description.IsValid())
        Console::Error(FixedText("can't found sound event. event = {0}"), eventName);
    return {description.CreateInstance(), description};
}

void SoundManager::PlayMusic(Name assetName, Name eventName) {
    QX_HOOK(SoundManager, PlayMusic, assetName, eventName);
    PlayMusic(Names{assetName}, Names{eventName});
}

void SoundManager::PlayMusic(Name assetName1, Name eventName1, Name assetName2, Name eventName2) {
    QX_HOOK(SoundManager, PlayMusic, assetName1, eventName1, assetName2, eventName2);
    PlayMusic(Names{assetName1, assetName2}, Names{eventName1, eventName2});
}

void SoundManager::PlayMusic(Name assetName1, Name eventName1, Name assetName2, Name eventName2, Name assetName3,
                             Name eventName3) {
    QX_HOOK(SoundManager, PlayMusic, assetName1, eventName1, assetName2, eventName2, assetName3, eventName3);
    PlayMusic(Names{assetName1, assetName2, assetName3}, Names{eventName1, eventName2, eventName3});
}

void SoundManager::PlayMusic(const Names& assetName, const Names& eventName) {
    QX_HOOK(SoundManager, PlayMusic, assetName, eventName);
    // The arguments must not be the remembered lists themselves, because those are cleared before
    // the arguments are read.
    StopMusic();
    State().m_MusicAssetName.clear();
    State().m_MusicEventName.clear();
    // Pairs up to the shorter list: three assets with two events give two pairs.
    for (std::size_t i = 0; i < std::min(assetName.size(), eventName.size()); ++i) {
        State().m_MusicAssetName.push_back(assetName[i]);
        State().m_MusicEventName.push_back(eventName[i]);
        // The names are stored before this check, so music whose bank fails to load is remembered
        // too and gets another try when the music is played again.
        if (!m_MusicOpen || !Load(assetName[i], false, false))
            continue;
        const EventInstance music = CreateInstance(eventName[i]).first;
        music.SetVolume(m_MusicVolume);
        music.Start();
        State().m_MusicEventInst.push_back(music);
    }
}

void SoundManager::PlayMusic() {
    QX_HOOK(SoundManager, PlayMusic);
    // Passes copies, since the overload it calls clears the remembered lists before reading its
    // arguments.
    if (!State().m_MusicAssetName.empty())
        PlayMusic(Names(State().m_MusicAssetName), Names(State().m_MusicEventName));
}

void SoundManager::StopMusic() {
    QX_HOOK(SoundManager, StopMusic);
    // The remembered names stay, which is what lets the music be started again later.
    for (const EventInstance& music : std::exchange(State().m_MusicEventInst, {})) {
        music.Stop(true);
        music.Release();
    }
}

EventInstance SoundManager::CreateEffect(Name assetName, Name eventName, bool loadSamples) {
    QX_HOOK(SoundManager, CreateEffect, assetName, eventName, loadSamples);
    if (!Load(assetName, loadSamples, false))
        return {};
    const auto [effect, description] = CreateInstance(eventName);
    // StopSound reaches the playing instances through this description, as PlaySound keeps no
    // handle of its own.
    if (effect.IsValid())
        State().m_SoundEventDesc[eventName] = description;
    // The volume is set once, at creation, so an instance held by PlaySoundByParam keeps the one
    // it was made with.
    effect.SetVolume(m_SoundVolume);
    return effect;
}

void SoundManager::PlaySound(Name assetName, Name eventName) {
    QX_HOOK(SoundManager, PlaySound, assetName, eventName);
    PlaySound(assetName, eventName, false);
}

void SoundManager::PlaySound(Name assetName, Name eventName, bool loadSamples) {
    QX_HOOK(SoundManager, PlaySound, assetName, eventName, loadSamples);
    // Tested before anything else, so an effect that is switched off does not load its bank.
    if (!m_SoundOpen)
        return;
    const EventInstance effect = CreateEffect(assetName, eventName, loadSamples);
    effect.Start();
    effect.Release();
}

void SoundManager::PlaySoundByParam(Name assetName, Name eventName, Name paramName, float paramValue, bool isEnd) {
    QX_HOOK(SoundManager, PlaySoundByParam, assetName, eventName, paramName, paramValue, isEnd);
    PlaySoundByParam(assetName, eventName, false, paramName, paramValue, isEnd);
}

void SoundManager::PlaySoundByParam(Name assetName, Name eventName, bool loadSamples, Name paramName, float paramValue,
                                    bool isEnd) {
    QX_HOOK(SoundManager, PlaySoundByParam, assetName, eventName, loadSamples, paramName, paramValue, isEnd);
    if (!m_SoundOpen)
        return;
    const bool isHeld = State().m_EventInstance.contains(eventName);
    const EventInstance effect =
        isHeld ? State().m_EventInstance[eventName] : CreateEffect(assetName, eventName, loadSamples);
    // For a held instance the asset name and loadSamples have no effect. The parameter is set
    // before the start, so that the sound begins with it.
    effect.SetParameter(paramName, paramValue);
    effect.Start();
    effect.Release();
    // With isEnd false, false, true, the first call creates and stores an instance, the second
    // steers it, and the third steers and starts it once more and then forgets it; a fourth
    // creates a new one. A first call with isEnd true still stores its instance, because erasing
    // needs one that was already held.
    if (isHeld && isEnd)
        State().m_EventInstance.erase(eventName);
    else if (effect.IsValid())
        State().m_EventInstance[eventName] = effect;
}

bool SoundManager::StopSound(Name eventName) {
    QX_HOOK(SoundManager, StopSound, eventName);
    return StopSound(eventName, true);
}

bool SoundManager::StopSound(Name eventName, bool fadeOut) {
    QX_HOOK(SoundManager, StopSound, eventName, fadeOut);
    // Covers instances from both PlaySound and PlaySoundByParam; an event without an entry is
    // passed over. The sound switch is not consulted, so running effects can be stopped while it
    // is off.
    if (const auto played = State().m_SoundEventDesc.find(eventName); played != State().m_SoundEventDesc.end())
        for (const EventInstance& effect : played->second.Instances())
            effect.Stop(fadeOut);
    return false;
}

void SoundManager::SetMusicOpen(bool open) {
    QX_HOOK(SoundManager, SetMusicOpen, open);
    // Comes before the switch is written, so a call that throws leaves it unchanged.
    ExpectInitialised();
    // Setting the same value again neither saves nor restarts the music. The new value must be
    // stored before PlayMusic runs, because that reads the switch.
    if (std::exchange(m_MusicOpen, open) == open)
        return;
    Preferences::SetInt(SAVE_KEY_MUSIC_OPEN, open);
    if (open)
        PlayMusic();
    else
        StopMusic();
}

void SoundManager::SetSoundOpen(bool open) {
    QX_HOOK(SoundManager, SetSoundOpen, open);
    ExpectInitialised();
    // Effects already playing go on; the switch is read when the next one is requested.
    if (std::exchange(m_SoundOpen, open) != open)
        Preferences::SetInt(SAVE_KEY_SOUND_OPEN, open);
}

void SoundManager::SetMusicVolume(float volume) {
    QX_HOOK(SoundManager, SetMusicVolume, volume);
    const Caches& state = State();
    // Compares clamped values: at volume 1, a request for 1.5 is no change, and nothing is saved.
    if (std::exchange(m_MusicVolume, Clamped(volume)) == Clamped(volume))
        return;
    for (const EventInstance& music : state.m_MusicEventInst)
        music.SetVolume(m_MusicVolume);
    Preferences::SetFloat(SAVE_KEY_MUSIC_VOLUME, m_MusicVolume);
}

void SoundManager::SetSoundVolume(float volume) {
    QX_HOOK(SoundManager, SetSoundVolume, volume);
    ExpectInitialised();
    if (std::exchange(m_SoundVolume, Clamped(volume)) != Clamped(volume))
        Preferences::SetFloat(SAVE_KEY_SOUND_VOLUME, m_SoundVolume);
}

// What scripts see of the sound manager's calls; its switches and volumes are its own.
QX_CLASS(ISoundManager, "qx.ISoundManager") {
    using Name = ISoundManager::Name;
    using Self = ISoundManager;
    c.Interface();
    c.Method<&Self::Init>("Init");
    // Pick selects an overload by its parameter types; the empty one is the call that replays the
    // remembered music.
    c.Method<Pick<>(&Self::PlayMusic)>("PlayMusic");
    c.Method<Pick<Name, Name>(&Self::PlayMusic)>("PlayMusic");
    c.Method<Pick<Name, Name, Name, Name>(&Self::PlayMusic)>("PlayMusic");
    c.Method<Pick<Name, Name, Name, Name, Name, Name>(&Self::PlayMusic)>("PlayMusic");
    c.Method<Pick<const Names&, const Names&>(&Self::PlayMusic)>("PlayMusic");
    c.Method<&Self::StopMusic>("StopMusic");
    c.Method<Pick<Name, Name>(&Self::PlaySound)>("PlaySound");
    c.Method<Pick<Name, Name, bool>(&Self::PlaySound)>("PlaySound");
    c.Method<Pick<Name, Name, Name, float, bool>(&Self::PlaySoundByParam)>("PlaySoundByParam");
    c.Method<Pick<Name, Name, bool, Name, float, bool>(&Self::PlaySoundByParam)>("PlaySoundByParam");
    c.Method<Pick<Name>(&Self::StopSound)>("StopSound");
    c.Method<Pick<Name, bool>(&Self::StopSound)>("StopSound");
    c.Method<&Self::UnloadAllBanks>("UnloadAllBanks");
}

QX_CLASS(SoundManager, "qx.SoundManager", FrameworkManager) {
    c.Implements<ISoundManager>();
    // These can be read before Init, giving the defaults of on and 1, but setting them then
    // throws.
    c.Property<&SoundManager::MusicOpen, &SoundManager::SetMusicOpen>("musicOpen");
    c.Property<&SoundManager::SoundOpen, &SoundManager::SetSoundOpen>("soundOpen");
    c.Property<&SoundManager::MusicVolume, &SoundManager::SetMusicVolume>("musicVolume");
    c.Property<&SoundManager::SoundVolume, &SoundManager::SetSoundVolume>("soundVolume");
}

} // namespace qx
