/*
 * Plays sounds through a ToolAudioManager limited to two sounds and checks, by clip name, which
 * sources under it are playing. The fixture stores a music volume, opens the scene and calls Init
 * itself. Play calls return an id, by which a sound is later stopped or asked for its time, and 0
 * when nothing was started. The last test uses no playback: it scans a folder of code for names of
 * sounds that do not exist.
 */
#include "app/CodeChecks.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Preferences.h"
#include "shell/audio/ToolAudioManager.h"
#include "support/GameTest.h"

namespace Zandoro {
namespace {

using namespace Engine;
using enum ACollectionType;

class AudioManagerTest : public GameTest {
protected:
    AudioManagerTest() {
        Preferences::SetFloat("MUSIC", 0.5F);
        // The collection Miaus is removed from the template so that there is a collection type
        // with nothing behind it.
        Open(R"(
- {name: Camera, tag: MainCamera, components: {Camera: {}}}
- {name: Audio, use: Services/Audio, components: {AudioManager: {maxSounds: 2}, AudioCollectionManager: {audioCollection: {Miaus: !remove }}}}
)");
        audio = At("Audio")->Get<ToolAudioManager>();
        audio->Init();
    }

    // Names come in the order in which the sources are found, each followed by a space, so the
    // expected strings end with one.
    static std::string Playing() {
        std::string names;
        for (const Ref<AudioSource>& source : At("Audio")->FindAllInChildren<AudioSource>()) {
            names += source->IsPlaying() ? source->Clip()->AssetName() + " " : "";
        }
        return names;
    }

    Ref<ToolAudioManager> audio;
};

TEST_F(AudioManagerTest, TracksStartAtTheStoredVolumeOnceAndCanFade) {
    EXPECT_FLOAT_EQ(audio->GetVolumeForTrack(ACollectionGroup::MUSIC), -27.5F);
    audio->SetVolumeLevelForTrack(ACollectionGroup::SFX, -80, 1);
    Wait(0.5);
    // A second Init in the middle of the fade must not reset the level: after half of the one
    // second it is still about -40, halfway to -80.
    audio->Init();
    EXPECT_NEAR(Audio::GroupLevel("SFX"), -40, 3);
    Wait(0.6);
    EXPECT_EQ(Audio::GroupLevel("SFX"), -80);
}

TEST_F(AudioManagerTest, AFullPoolKeepsTheNearestSoundsUntilTheyEnd) {
    EXPECT_EQ(audio->PlaySoundFromCollection(SFX, "SFX_Coin_3"), 2U);
    At("Camera")->SetPosition({9, 0});
    const SoundId far = audio->PlayLoopedSoundFromCollection(SFX, "LOOP_Cooking");
    // Both places are taken and the camera has not moved since the last sound began, so the new
    // one is refused.
    EXPECT_EQ(audio->PlaySoundFromCollection(SFX, "SFX_Swop"), 0U);

    // Back near the first sound, the loop that began with the camera at 9 is the far one. It gives
    // up its place to the new loop, and the coin sound stays.
    At("Camera")->SetPosition({1, 0});
    const SoundId near = audio->PlayLoopedSoundFromCollection(SFX, "LOOP_SpeedUp");
    EXPECT_EQ(Playing(), "SFX_Coin_3 LOOP_SpeedUp ");
    // This loop has already lost its place; stopping it by its old id must not silence the one
    // that took over.
    audio->StopLoopedSound(far);
    Wait(5);
    EXPECT_EQ(Playing(), "LOOP_SpeedUp ");
    audio->StopLoopedSound(near);
    Frame(2);
    // An unknown name in a collection that exists plays SFX_Button instead. An empty name, as the
    // next test shows, plays nothing.
    audio->PlaySoundFromCollection(SFX, "misspelt");
    EXPECT_EQ(Playing(), "SFX_Button ");
}

TEST_F(AudioManagerTest, WhatIsMissingPlaysNothing) {
    // Covers a removed collection, an empty name, an unknown track and a start time of 9999 for a
    // track that exists.
    EXPECT_THAT((std::array{audio->PlaySoundFromCollection(Miaus), audio->PlaySoundFromCollection(Miaus, "Miau_1"),
                            audio->PlayLoopedSound(Miaus), audio->PlayLoopedSoundFromCollection(Miaus, "Miau_1"),
                            audio->PlaySFXByName(Miaus, "Miau_1"), audio->PlaySoundFromCollection(SFX, ""),
                            audio->PlayMusic("none"), audio->PlayMusic("BGM1", 9999)}),
                testing::Each(0U));
}

TEST_F(AudioManagerTest, MusicCrossFadesBetweenTwoSources) {
    audio->PlayMusic("BGM1");
    Wait(1);
    // The track is already playing, so asking for it again starts nothing.
    EXPECT_EQ(audio->PlayMusic("BGM1"), 0U);
    const SoundId second = audio->PlayMusic("Adaptive01", 5);
    EXPECT_EQ(Playing(), "BGM1 Adaptive01 ");
    Wait(1);
    EXPECT_EQ(Playing(), "Adaptive01 ");
    // The second argument is the start time: begun at 5 and played for one second, the track
    // stands at 6.
    EXPECT_NEAR(audio->GetCurrentTimeForMusic(second), 6, 0.1);
    audio->StopMusic();
    Wait(1.5);
    EXPECT_EQ(Playing(), "");
}

TEST_F(AudioManagerTest, ALayerTakesOverFromTheOneItReplaces) {
    const SoundId quiet = audio->PlayAdaptiveSound("Adaptive01", 0, true);
    // The last argument is the id of the layer to be replaced, which has fallen silent two seconds
    // later.
    const SoundId lively = audio->PlayAdaptiveSound("Adaptive02", 0, true, quiet);
    Wait(2);
    EXPECT_EQ(Playing(), "Adaptive02 ");
    audio->StopAdaptiveSound(lively);
    Frame(2);
    EXPECT_EQ(Playing(), "");
}

TEST_F(AudioManagerTest, TheCheckFindsUnknownSoundsInCode) {
    const Files::TemporaryFolder code;
    ASSERT_TRUE(Files::Replace(code.Path() / "Code.cpp", R"(Play("SFX_Coin_3", "SFX_Coin_4", "BGM1", "BGM2");)"));
    Problems problems;
    CodeChecks::Test(ScanCode(code.Path(), code.Path()), problems);
    using testing::HasSubstr;
    // The two real names must be absent, or a check that reports every name it meets would pass as
    // well.
    EXPECT_THAT(problems.ToString(), AllOf(HasSubstr("SFX_Coin_4"), HasSubstr("BGM2"), Not(HasSubstr("SFX_Coin_3")),
                                           Not(HasSubstr("BGM1"))));
}

} // namespace
} // namespace Zandoro
