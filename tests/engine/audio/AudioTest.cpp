/*
 * Checks playback in two ways: by simulated time alone, and by reading the bytes that SDL's disk
 * driver writes to a file instead of a sound card. The tests with a device share a temporary
 * folder, which holds that file. Each change to a source is followed by a wait for fresh bytes,
 * and one byte that is not zero counts as sound.
 */
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/base/Parse.h"
#include "support/Frames.h"
#include "support/TempDir.h"

namespace bellhop {
namespace {

AudioSource* SourceOf(Asset<AudioClip> clip) {
    auto* source = Object::Create("speaker")->AddComponent<AudioSource>();
    source->SetClip(std::move(clip));
    return source;
}

TEST(Audio, WithoutADeviceAClipStillEndsOnTime) {
    AudioSource* source = SourceOf(std::make_shared<AudioClip>(AudioClip{"second", 1}));
    source->mute = true;
    source->Play();
    RunSeconds(0.5f);
    // Paused time must not count. The clip has played 0.5 + 0.45 = 0.95 of its one second at the
    // first check after the pause, and the next 0.1 takes it past the end.
    source->SetPaused(true);
    RunSeconds(2);
    EXPECT_FALSE(source->IsPlaying());
    source->SetPaused(false);
    RunSeconds(0.45f);
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.1f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Position(), 0);

    source->loop = true;
    source->Play();
    // Three whole rounds of the one-second clip drop out of 3.25, which leaves 0.25.
    RunSeconds(3.25f);
    EXPECT_NEAR(source->Position(), 0.25f, 0.01f);
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

// The device is a file of samples.
class AudioDevice : public testing::Test {
protected:
    void SetUp() override {
        // SDL reads both variables when its audio starts, so they must be set before the device is
        // opened.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (folder / "samples").c_str(), 1);
        OpenAudioDevice();
    }

    // Whether the next few buffers hold any sound, once those that were under way have passed.
    bool Sounds() const {
        constexpr size_t kBytes = 20'000;
        RunFrames(1);
        const auto written = [this] { return Files::Read(folder / "samples").value(); };
        // The first 20,000 new bytes may still hold the state before the change, so the search
        // begins behind them.
        const size_t from = written().size() + kBytes;
        while (written().size() < from + kBytes) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return written().find_first_not_of('\0', from) != std::string::npos;
    }

    TempDir folder;
};

TEST_F(AudioDevice, HearsEffectsAndMusicUnlessMutedPausedOrStopped) {
    for (const char* file : {"disco.wav", "rush-hour.mp3"}) {
        SCOPED_TRACE(file);
        AudioSource* source = SourceOf(AudioClip::Read(file));
        source->loop = true;
        source->mute = true;
        source->Play();
        EXPECT_FALSE(Sounds());
        source->mute = false;
        EXPECT_TRUE(Sounds());
        source->SetPaused(true);
        EXPECT_FALSE(Sounds());
        // Play on a paused source has to lift the pause as well.
        source->Play();
        EXPECT_TRUE(Sounds());
        source->Stop();
        EXPECT_FALSE(Sounds());
    }
}

TEST_F(AudioDevice, OpensTheClipOfEveryRowOfTheSoundTable) {
    const Asset<TextAsset> table = TextAsset::Read("sound.csv");
    for (const std::string_view row : Split(table->text, '\n')) {
        if (row.empty()) continue;
        const auto cells = Split(row, ',');
        // The third cell picks the extension: "Music" gives mp3 and any other value gives wav.
        const auto clip = AudioClip::Read(Format("{}.{}", cells[1], cells[2] == "Music" ? "mp3" : "wav"));
        EXPECT_TRUE(clip && clip->samples && clip->seconds > 0.1f) << row;
    }
}

}  // namespace
}  // namespace bellhop
