/*
 * Tests the sound manager by what it mixes, by the instances that are alive and by the preferences
 * it writes. The sources are WAVs of one constant level, so a volume or parameter can be read
 * straight from the recorded samples. A test that looks at the mix calls RecordTheMix before
 * sound:Init, then changes something in Lua and waits with StepUntilLevel. The others count
 * instances or read the log.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/LittleEndian.h"
#include "support/GameTest.h"

#include <algorithm>

namespace qx::test {
namespace {

/// A tenth of a second of one constant level, so that the mix shows exactly what plays, and how loud.
std::string ConstantWav(std::int16_t level) {
    // 44100 / 10 * 2 is 8820 bytes, which is 4410 samples of two bytes.
    constexpr std::uint32_t RATE = 44100, LENGTH = RATE / 10 * 2;
    const auto number = [](std::uint32_t value) {
        Bytes bytes;
        AppendLittleEndian32(bytes, value);
        return std::string(AsText(bytes));
    };
    // The sizes follow the WAV header: 36 is its 44 bytes without the first 8. Two neighbouring
    // 16-bit fields are written as one 32-bit number, low half first, so 1 << 16 | 1 is PCM with
    // one channel and 16 << 16 | 2 is two bytes a frame with 16 bits a sample.
    std::string wav = "RIFF" + number(36 + LENGTH) + "WAVEfmt " + number(16) + number(1 << 16 | 1) + number(RATE) +
                      number(RATE * 2) + number(16 << 16 | 2) + "data" + number(LENGTH);
    for (std::uint32_t i = 0; i < LENGTH / 2; ++i)
        wav += number(static_cast<std::uint16_t>(level)).substr(0, 2);
    return wav;
}

class SoundManagerTest : public GameTest {
protected:
    void SetUp() override {
        Source("assets/music/low.wav", ConstantWav(1024));
        Source("assets/music/high.wav", ConstantWav(8192));
        Source("assets/music/Main.bank", R"([
            {"path": "event:/theme", "sample": "high.wav", "loop": true, "fadeOut": 0.5},
            {"path": "event:/wind", "sample": "low.wav", "loop": true, "parameters": {"Force": {"min": 0, "max": 8}}},
            {"path": "event:/hit", "sample": "low.wav"}])");
        Source("assets/music/Broken.bytes", "QXBK\xFF\xFF\xFF\x7F");
        Source("lua/Main.lua", "sound, prefs = ManagerFacade.SoundManager, ManagerFacade.PrefsManager");
    }

    void RecordTheMix() {
        // SDL reads these when audio starts, so they must be set before. Its disk driver writes
        // the raw mix to a file instead of playing it.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", folder.Path("mix.raw").c_str(), 1);
    }

    std::vector<std::int16_t> Mix() {
        const Bytes bytes = Files::ReadIfExists(folder.Path("mix.raw")).value_or(Bytes());
        const auto* samples = reinterpret_cast<const std::int16_t*>(bytes.data());
        return {samples, samples + bytes.size() / 2};
    }

    void StepUntilLevel(int level) {
        // The size is taken once, when the wait begins. The file must grow beyond it, or the last
        // sample from before the change could pass for the new level.
        StepUntil(
            [&, before = Mix().size()] {
                const auto mix = Mix();
                return mix.size() > before && std::abs(mix.back() - level) <= 2; // SDL rounds otherwise on ARM.
            },
            "the level " + std::to_string(level));
    }

    static std::size_t InstancesOf(std::string_view event) {
        return Audio::GetEvent(Audio::LookUpId(event)).Instances().size();
    }
};

} // namespace

TEST_F(SoundManagerTest, TheMixFollowsSwitchesVolumesAndParameters) {
    RecordTheMix();
    Lua(R"(sound:Init(); sound:PlayMusic("Main", "event:/theme"))");
    StepUntilLevel(8192);
    Lua("sound.musicVolume = 0.5");
    StepUntilLevel(4096);
    Lua(R"(sound:PlaySoundByParam("Main", "event:/wind", "Force", 2, false))");
    // Force runs from 0 to 8, so 2 gives a quarter of 1024, added to the music at half of 8192.
    StepUntilLevel(4096 + 256);
    Lua(R"(sound:PlaySoundByParam("Main", "event:/wind", "Force", 8, true))");
    // The sum has no 256 left in it, so the new wind replaces the earlier one rather than joining
    // it.
    StepUntilLevel(4096 + 1024);
    Lua(R"(equal(sound:StopSound("event:/wind"), false))");
    StepUntilLevel(4096);

    const std::size_t beforeFade = Mix().size();
    Lua("sound.musicOpen = false");
    StepUntilLevel(0);
    const auto mix = Mix();
    // The theme fades out instead of stopping dead, so samples between silence and 4096 must
    // follow the switch. Starting at beforeFade keeps earlier ones out of the search.
    EXPECT_TRUE(std::any_of(mix.begin() + beforeFade, mix.end(), [](int level) { return level > 0 && level < 4096; }));

    Lua("sound.musicOpen = true");
    StepUntilLevel(4096);
    Lua("sound:UnloadAllBanks(false); sound.musicVolume = 0.25; sound:StopMusic()");
    StepUntilLevel(0);
}

TEST_F(SoundManagerTest, InstancesLiveAsLongAsTheyPlay) {
    Lua(R"(sound:Init(); sound:PlaySound("Main", "event:/hit"); sound:PlaySound("Main", "event:/hit", true))");
    // The sample lasts a tenth of a second: both instances outlive two steps and are gone after
    // four.
    Step(2);
    EXPECT_EQ(InstancesOf("event:/hit"), 2u);
    Step(2);
    EXPECT_EQ(InstancesOf("event:/hit"), 0u);

    // These three calls end with one instance, whereas the form with false ahead of the parameter
    // name adds another.
    Lua(R"(for _, isEnd in ipairs {true, false, true} do sound:PlaySoundByParam("Main", "event:/wind", "Force", 1, isEnd) end)");
    EXPECT_EQ(InstancesOf("event:/wind"), 1u);
    Lua(R"(sound:PlaySoundByParam("Main", "event:/wind", false, "Force", 1, false))");
    EXPECT_EQ(InstancesOf("event:/wind"), 2u);

    // A sound asked for while switched off is dropped, but music is remembered and starts once
    // musicOpen is true. Three banks and two events make two pairs, so two instances start.
    Lua(R"(
        sound.musicOpen, sound.soundOpen = false, false
        sound:PlaySound("Main", "event:/hit")
        sound:PlayMusic({"Main", "Main", "Main"}, {"event:/theme", "event:/theme"})
    )");
    EXPECT_EQ(InstancesOf("event:/hit") + InstancesOf("event:/theme"), 0u);
    Lua("sound.musicOpen = true");
    EXPECT_EQ(InstancesOf("event:/theme"), 2u);
}

TEST_F(SoundManagerTest, SettingsLiveInThePreferences) {
    // A stored 1.5 is read back as it is, while a volume set to 1.7 is stored as 1. soundVolume is
    // already 1, and setting 1.2 writes no key.
    Lua(R"(
        fails("call Init first", sound.PlaySound, sound, "Main", "event:/hit")
        prefs:SetFloat("qx_musicVolume", 1.5)
        prefs:SetInt("qx_soundOpen", 0)
        sound:Init()
        equal({sound.musicVolume, sound.soundVolume, sound.musicOpen, sound.soundOpen}, {1.5, 1, true, false})
        sound.musicVolume, sound.soundVolume, sound.musicOpen = 1.7, 1.2, false
        equal({prefs:GetFloat("qx_musicVolume"), prefs:HasKey("qx_soundVolume"), prefs:GetInt("qx_musicOpen", 9)}, {1, false, 0})
    )");
}

TEST_F(SoundManagerTest, WhatCannotPlayIsNamedAndTheGameGoesOn) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    Lua("sound:Init()");
    ClearLog();
    Lua(R"(sound:PlaySound("Absent", "event:/hit"))");
    EXPECT_EQ(Log(), "");
    Lua(R"(
        sound:PlaySound("Broken", "event:/hit")
        sound:PlayMusic("Main", "event:/none", "Main", "event:/theme")
        sound:PlaySound("Main", "event:/hit")
        equal(ManagerFacade.ResManager:HasAssetLoaded("music/Main.bytes"), false)
    )");
    // One line follows the unknown event, although both the theme and the hit come after it, so
    // the absent device is reported once.
    EXPECT_THAT(Log(), testing::MatchesRegex(".*music/Broken.bytes.*cut short\n"
                                             ".*can't found sound event. event = event:/none\n"
                                             "[^\n]*no sound device[^\n]*\n"));
}

} // namespace qx::test
