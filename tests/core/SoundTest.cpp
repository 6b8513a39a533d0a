/*
 * Checks how the rows of the sound table decide what may play, stop, fade, wait or weaken. The
 * fixture supplies a table of seven rows before the game starts, and Play starts a row by its id
 * and lets a few frames pass.
 */
#include "core/sound/SoundMgr.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Prefs.h"
#include "support/GameTest.h"

namespace bellhop {
namespace {

// The ids follow the first column of the table below, so both must change together.
enum : int { kMusic = 1, kFading, kBlockedByFading, kStopsMusic, kDelayed, kWeakening, kPlain };

struct SoundTest : GameTest {
    SoundTest() {
        Table("sound",
              "1,veranda,Music,,,0,0,1,1,,0\n"
              "2,cleaning,Audio,,,0,0,1,1,,1\n"
              "3,button,Audio,2,,0,0,0,1,,0\n"
              "4,victory,Audio,,1,0,0,0,1,,0\n"
              "5,popup,Audio,,,0,2,1,1,,0\n"
              "6,machine,Audio,,,0,0,1,1,\"1,2,0.5\",0\n"
              "7,disco,Audio,,,0,0,1,1,,0\n");
        StartBare();
    }
    static SoundMgr& Sound() { return SoundMgr::Instance(); }
    // Returns null when another sound blocks this one.
    static AudioSource* Play(int id) {
        AudioSource* source = Sound().PlaySound(id);
        RunFrames(3);
        return source;
    }
};

TEST_F(SoundTest, RowsBlockAndStopEachOther) {
    Play(kMusic);
    RunSeconds(1);
    Play(kMusic);
    // A restart would have put the position back near zero, well under the second that has passed.
    EXPECT_GT(Sound().BGAudioSource()->Position(), 1) << "music that plays is not started again";
    EXPECT_TRUE(Play(kStopsMusic)->IsPlaying());
    EXPECT_FALSE(Sound().BGAudioSource()->IsPlaying());

    AudioSource* fading = Play(kFading);
    EXPECT_EQ(Play(kBlockedByFading), nullptr);
    Sound().StopSoundById(kFading);
    RunSeconds(0.5f);
    // The fade takes about one second: half the volume is left after 0.5 s, and after 1.1 s the
    // sound has stopped.
    EXPECT_NEAR(fading->Volume(), 0.5f, 0.1f);
    RunSeconds(0.6f);
    EXPECT_FALSE(fading->IsPlaying());
    EXPECT_NE(Play(kBlockedByFading), nullptr);
}

TEST_F(SoundTest, ADelayedStartOutlivesAStop) {
    AudioSource* source = Play(kDelayed);
    Sound().StopSoundById(kDelayed);
    // The start comes about two seconds after the request, so it is still silent here and plays
    // 0.3 s later.
    RunSeconds(1.8f);
    EXPECT_FALSE(source->IsPlaying());
    RunSeconds(0.3f);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(SoundTest, WeakeningEndsAtItsVolumeAndNeverReachesTheNextSound) {
    AudioSource* source = Play(kWeakening);
    RunSeconds(6);
    EXPECT_NEAR(source->Volume(), 0.5f, 0.02f);

    Sound().StopSoundById(kWeakening);
    // The same source has to be handed out again, or the test would not show whether the old
    // weakening still acts on it.
    ASSERT_EQ(Play(kWeakening), source);
    Sound().StopSoundById(kWeakening);
    ASSERT_EQ(Play(kPlain), source);
    RunSeconds(6);
    EXPECT_EQ(source->Volume(), 1);
}

TEST_F(SoundTest, TheSwitchesMuteWhatPlaysAndAreSaved) {
    Sound().SetAudioSwitch(false);
    AudioSource* source = Play(kPlain);
    Play(kMusic);
    // A muted sound keeps running, so it can be heard again from where it has got to.
    EXPECT_TRUE(source->mute && source->IsPlaying());
    EXPECT_FALSE(Sound().BGAudioSource()->mute);
    EXPECT_EQ(Prefs::GetInt("audioswitch", 1), 0);
    Sound().SetAudioSwitch(true);
    EXPECT_FALSE(source->mute);
}

}  // namespace
}  // namespace bellhop
