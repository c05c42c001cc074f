/*
 * Plays generated square waves through AudioSource and checks both the clock and the sound.
 * Without a device, playback is followed by position alone, as Wait moves time forward. With the
 * loopback device installed, Listen and Render fetch the mixed samples, so loudness, gaps and
 * endings can be measured without speakers. The last tests cover damaged files and the content
 * check.
 */
#include "engine/audio/Audio.h"

#include "WaveFile.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Checks.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Time.h"
#include "engine/desktop/OpenAlDevice.h"
#include "support/EngineTest.h"

#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

using testing::HasSubstr;

class Sound : public EngineTest {
protected:
    /// A source with a clip of that many seconds, in a file of its own.
    Ref<AudioSource> MakeSource(double seconds = 1) {
        // The length is part of the name, so sources of different lengths in one test do not
        // overwrite each other's file, and file then names the latest one.
        file = folder.Path() / fmt::format("tone{}.wav", seconds);
        WriteTone(file, seconds);
        Ref<AudioSource> source = Object::Create("Speaker")->Add<AudioSource>();
        source->SetClip(Assets::Keep(std::make_unique<SoundClip>(Wave(file))).As<SoundClip>());
        return source;
    }

    void InstallLoopback() {
        auto made = std::make_unique<OpenAlDevice>(OpenAlDevice::Output::Loopback);
        // The pointer is taken before ownership moves to Audio; afterwards the fixture only
        // borrows the device.
        device = made.get();
        Audio::Install(std::move(made));
    }

    /// Lets a fifth of a second pass and gives how loud its second half was, when changes have settled.
    double Listen() {
        // Time in the engine and sound on the device advance separately: Wait runs the first,
        // Render the second. The first tenth is rendered and dropped, as volume changes are still
        // settling in it.
        Wait(0.2);
        device->Render(0.1);
        const std::vector<std::int16_t> samples = device->Render(0.1);
        double sum = 0;
        for (const std::int16_t sample : samples) {
            sum += std::abs(sample);
        }
        return sum / static_cast<double>(samples.size());
    }

    // An upper bound for what Listen gives, on the scale of 16-bit samples; the tone itself swings
    // between 8000 and -8000.
    static constexpr double silence = 2;

    /// The longest stretch of those samples that is all but silent.
    static std::size_t LongestHush(const std::vector<std::int16_t>& samples) {
        std::size_t longest = 0;
        std::size_t run = 0;
        for (const std::int16_t sample : samples) {
            // One sample of 100 or more ends the stretch, so the tone's short passage through zero
            // counts little.
            run = std::abs(sample) < 100 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return longest;
    }

    /// What the allocator has handed out, on every thread.
    static std::size_t HeapInUse() {
        const struct mallinfo2 info = mallinfo2();
        // Large blocks are mapped outside the arenas and counted in hblkhd, so uordblks alone
        // would miss a clip loaded whole.
        return info.uordblks + info.hblkhd;
    }

    // Must stay above file, whose initialiser uses it: members are made in the order of their
    // declaration.
    Files::TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "tone.wav";
    // Null until InstallLoopback has run, which must come before Listen.
    OpenAlDevice* device = nullptr;
};

TEST_F(Sound, FollowsRealTimeWithoutADevice) {
    const auto source = MakeSource();
    int starts = 0;
    Audio::ClipStarted().Add(source.Get(), [&](const SoundClip&) { ++starts; });
    // Stops game time, to show that sound goes on regardless: 0.25 + 0.5 gives 0.75, and 0.3 more
    // passes the end of the one-second clip.
    Time::SetScale(0);
    source->SetPosition(0.25F);
    source->Play();
    Wait(0.5);
    EXPECT_NEAR(source->Position(), 0.75, 1e-4);
    Wait(0.3);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    source->SetLoop(true);
    // Two and a half rounds leave the position at 0.5, and 0.4 more gives 0.9. The rounds are not
    // new starts, so the count ends at 2, one for each Play.
    Wait(2.5);
    source->SetLoop(false);
    Wait(0.4);
    EXPECT_NEAR(source->Position(), 0.9, 1e-4);
    Wait(0.2);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(starts, 2);
}

TEST_F(Sound, StandsStillWhileMinimised) {
    const auto source = MakeSource();
    source->Play();
    Wait(0.5);
    application->Minimize();
    application->Restore();
    // This long frame, the first after restoring, must not move the sound: 0.5 before and 0.25
    // after make 0.75.
    application->Frame(3600);
    Wait(0.25);
    EXPECT_NEAR(source->Position(), 0.75, 1e-4);
}

TEST_F(Sound, IsHeardAtItsVolumeUnderItsGroupAndTheMaster) {
    InstallLoopback();
    const auto source = MakeSource();
    source->SetGroup("MUSIC");
    source->SetLoop(true);
    source->Play();
    const double full = Listen();
    ASSERT_GT(full, 1000);

    Audio::SetGroupLevel("SFX", -80);
    EXPECT_NEAR(Listen() / full, 1, 0.02);
    // -20 decibels is a factor of 0.1. With master and source at 0.5 each, 0.1 * 0.5 * 0.5 gives
    // the 0.025 below.
    Audio::SetGroupLevel("MUSIC", -20);
    EXPECT_NEAR(Listen() / full, 0.1, 0.005);
    Audio::SetMasterVolume(0.5F);
    source->SetVolume(0.5F);
    // Repeated to show that the level holds, and is not applied anew to its own result.
    for (int round = 0; round < 4; ++round) {
        EXPECT_NEAR(Listen() / full, 0.025, 0.002);
    }
    source->Owner().SetActive(false);
    EXPECT_LT(Listen(), silence);
}

TEST_F(Sound, IsHeardFromItsPositionToItsEnd) {
    InstallLoopback();
    // A short clip is put on the device whole, and a long one streamed.
    for (const double seconds : {1.0, 30.0}) {
        const auto source = MakeSource(seconds);
        source->Play();
        // Leaves 0.25 seconds. The first Listen renders 0.2 of them, and the rest falls into the
        // part that the second one drops.
        source->SetPosition(static_cast<float>(seconds - 0.25));
        EXPECT_GT(Listen(), 1000) << seconds;
        EXPECT_LT(Listen(), silence) << seconds;
    }
}

TEST_F(Sound, ALongClipLoopsWithoutAGapHoldingOnlyAPieceOfItself) {
    constexpr double seconds = 120;
    InstallLoopback();
    const auto source = MakeSource(seconds);
    // Measured once the clip exists, so that the difference covers playing alone. The file holds
    // 120 * 8000 samples of two bytes, about 1.9 MB, of which an eighth is allowed.
    const std::size_t before = HeapInUse();
    source->SetLoop(true);
    source->Play();
    source->SetPosition(static_cast<float>(seconds - 0.5));
    Wait(0.1);
    // The voice's first moment, which the mixer fades in; then more than the device has queued at once, across the
    // loop's seam.
    device->Render(0.1);
    EXPECT_LT(LongestHush(device->Render(2)), 50);
    EXPECT_LT(HeapInUse() - before, std::filesystem::file_size(file) / 8);
}

TEST_F(Sound, ABadFileIsNamed) {
    const auto failure = [&] { return testing::ThrowsMessage<std::runtime_error>(HasSubstr("tone.wav")); };
    const auto open = [&] { return Wave(file); };
    EXPECT_THAT(open, failure());
    // The header takes 56 bytes. The cuts leave nothing, end inside the format chunk, end right
    // after the name of the note chunk, and end within the 16,000 bytes of samples that the header
    // promises.
    for (const std::uintmax_t size : {0, 20, 40, 1000}) {
        WriteTone(file, 1);
        std::filesystem::resize_file(file, size);
        EXPECT_THAT(open, failure()) << size;
    }
}

TEST_F(Sound, TheContentCheckFindsUnknownGroupsAndUnrenderedScores) {
    Write("Sounds/Mixer.yaml", "{asset: AudioMixer, groups: [SFX]}");
    // Group names are matched by case, so Sfx is not the mixer's SFX.
    Write("Speaker.yaml", "components: {AudioSource: {group: Sfx}}");
    EXPECT_THAT(Checks::Run().ToString(), HasSubstr("Speaker.yaml:1: the mixer has no group \"Sfx\""));
    Write("Sounds/Unheard.abc", "X:1");
    EXPECT_THAT(Checks::Run().ToString(), HasSubstr("Unheard.abc:1: the build has not rendered"));
}

} // namespace
} // namespace Engine
