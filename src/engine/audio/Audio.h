#pragma once

#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

namespace bellhop {

// Opens the sound device, when there is one. Without it sources play silently, and still end on time.
void OpenAudioDevice();

// A WAV effect, held in memory, or an MP3 piece of music, streamed from its file.
struct AudioClip {
    static Asset<AudioClip> Read(std::string_view address);

    std::string name;
    float seconds = 0;
    std::shared_ptr<void> samples;  // only with a device
    bool streamed = false;
};

// Plays one clip at a time. Its state follows the frame clock, not the device, so a run repeats exactly.
class AudioSource final : public Component {
public:
    ~AudioSource() override { Stop(); }

    void Play();
    void Stop();
    void SetPaused(bool on) { paused = on && started; }
    bool IsPlaying() const { return started && !paused; }  // also while muted
    float Position() const { return position; }            // back at 0 once the clip has ended

    const Asset<AudioClip>& Clip() const { return clip; }
    void SetClip(Asset<AudioClip> value);
    float Volume() const { return volume; }
    void SetVolume(float value) { volume = Clamp01(value); }

    bool loop = false;
    bool mute = false;

private:
    void Update() override;
    void OnApplicationPause(bool suspended) override { TellDevice(suspended || paused); }
    void TellDevice(bool held) const;

    Asset<AudioClip> clip;
    float volume = 1;
    float position = 0;
    bool started = false;
    bool paused = false;
    int channel = -1;
};

}  // namespace bellhop
