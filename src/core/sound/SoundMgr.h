#pragma once

#include <map>
#include <set>

#include "core/sound/SoundId.h"
#include "core/tables/TableManager.h"
#include "engine/assets/Assets.h"

namespace bellhop {

struct AudioClip;
class AudioSource;

enum class SoundType { None, Music, Audio };

constexpr auto EnumNames(SoundType) {
    return std::to_array<EnumName<SoundType>>({{SoundType::Music, "Music"}, {SoundType::Audio, "Audio"}});
}

struct SoundConf {
    void SetProperty(Cells& cells);

    int id = 0;
    std::string name;
    SoundType soundType = SoundType::None;
    std::vector<int> mutexsoundid;         // while one of these plays, this one does not
    std::vector<int> mutexandstopsoundid;  // these are stopped for it
    float delay = 0;
    bool isloop = false;
    float volume = 1;
    std::vector<float> weaken;  // after so many seconds, over so many seconds, down to this volume
    float fadeoutTime = 0;
    std::string res;
};

struct SoundConfMgr final : TableManager<SoundConf, SoundConfMgr> {
    SoundConfMgr() : TableManager("sound") {}
};

// Plays the rows of the sound table: music on its one source, effects on a pool of them.
class SoundMgr final : public Singleton<SoundMgr> {
public:
    // For an effect, the source on which it will start. Id 0 is silence.
    AudioSource* PlaySound(int id);
    void StopSoundById(int id);
    void PlaySoundByClip(const Asset<AudioClip>& clip, SoundType type);
    void StopSoundBySource(AudioSource* source, float fadeoutTime);

    bool MusicSwitch() const { return musicSwitch; }
    bool AudioSwitch() const { return audioSwitch; }
    void SetMusicSwitch(bool on);
    void SetAudioSwitch(bool on);
    AudioSource* BGAudioSource() const { return bgAudioSource; }

    void PauseSound(SoundType type, bool stop = false);
    void ResumeSound(SoundType type);
    void PauseAllSound();
    void ResumeAllSound();
    void MuteAllAudio();
    void RemuteAllAudio();
    void StopAllAudio();

    void Update() override;

private:
    struct WeakenSound {
        Ref<AudioSource> source;
        float speed;
        float delay;
        float minvolume;
    };
    struct FadeOut {
        Ref<AudioSource> source;
        float seconds;
    };
    // What was done to all effects, which one that is still waiting to start has to follow.
    struct AllEffects {
        bool paused = false;
        bool muted = false;
        bool stopped = false;
    };

    void Init() override;
    bool IsPlaying(const SoundConf& row) const;
    AudioSource* TakeIdleSource();
    void FetchClip(const std::string& address, Callback<Asset<AudioClip>> done);
    void Start(const SoundConf& row, const Asset<AudioClip>& clip, AudioSource* source);
    void DropJobs(const AudioSource* source);
    void MuteEffects(bool mute);

    Ref<Object> gamePlay;
    Ref<AudioSource> bgAudioSource;
    std::vector<Ref<AudioSource>> cacheSource;
    std::map<std::string, Asset<AudioClip>> cacheClips;
    std::set<std::string> audioLoadingList;
    std::vector<WeakenSound> weakenSounds;
    std::vector<FadeOut> fadeOut;
    AllEffects allEffects;
    int updateInterval = 0;
    bool musicSwitch = true;
    bool audioSwitch = true;
};

// Plays a sound when the plain button on its object is clicked, or the toggle on it turns on.
class PlayAudioClips final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    int id = 0;
};

}  // namespace bellhop
