/*
 * Plays clips through SDL_mixer, while a position counted in frame time decides when each one
 * ends. Play sets `started` and hands the samples over, Update passes volume and pause on and
 * moves the position, and Stop resets both sides. Effects sound on a channel of their source's
 * own; streamed clips share the mixer's single music stream.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/assets/Content.h"
#include "engine/base/Time.h"

namespace bellhop {
namespace {

bool deviceOpen = false;
int channelCount = 0;

}  // namespace

void OpenAudioDevice() {
    deviceOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (!deviceOpen) Log::Warning("no sound: {}", SDL_GetError());
}

Asset<AudioClip> AudioClip::Read(std::string_view address) {
    const std::string fileName = Content::FileName(address, "");
    const std::optional<std::string> path = Content::PathOf(fileName);
    if (!path) return nullptr;
    auto clip =
        std::make_shared<AudioClip>(AudioClip{fileName.substr(0, fileName.rfind('.')), Content::SecondsOf(fileName)});
    clip->streamed = fileName.ends_with(".mp3");
    // Without a device the clip still carries its name and length, which is all that Update needs.
    // With one, samples that fail to load make the whole clip null.
    if (!deviceOpen) return clip;
    if (clip->streamed) {
        clip->samples = std::shared_ptr<Mix_Music>(Mix_LoadMUS(path->c_str()), &Mix_FreeMusic);
    } else {
        clip->samples = std::shared_ptr<Mix_Chunk>(Mix_LoadWAV(path->c_str()), &Mix_FreeChunk);
    }
    return clip->samples ? clip : nullptr;
}

void AudioSource::SetClip(Asset<AudioClip> value) {
    // Stop has to come before the assignment, since it looks at the old clip to know what to halt.
    // Setting the same clip again lets it play on.
    if (value != clip) Stop();
    clip = std::move(value);
}

void AudioSource::Play() {
    Stop();
    started = clip != nullptr;
    if (!started || !clip->samples) return;
    // A source takes its channel at the first Play with samples and keeps it from then on.
    if (channel < 0) {
        channel = channelCount++;
        Mix_AllocateChannels(channelCount);
    }
    // Before the start, so that the first sound already has the right volume.
    TellDevice(false);
    if (clip->streamed) {
        Mix_PlayMusic(static_cast<Mix_Music*>(clip->samples.get()), loop ? -1 : 0);
    } else {
        Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(clip->samples.get()), loop ? -1 : 0);
    }
}

void AudioSource::Stop() {
    if (started && clip->samples) clip->streamed ? Mix_HaltMusic() : Mix_HaltChannel(channel);
    started = paused = false;
    position = 0;
}

void AudioSource::Update() {
    TellDevice(paused);
    if (!IsPlaying()) return;
    position += Time::Delta();
    // A looping clip of 2 seconds at position 2.1 goes on at 0.1, keeping the excess; otherwise
    // the source stops and returns to 0.
    if (position < clip->seconds) return;
    // The device is a buffer behind, and plays the tail by itself.
    position = loop ? position - clip->seconds : 0;
    started = loop;
}

void AudioSource::TellDevice(bool held) const {
    if (!started || !clip->samples) return;
    // A volume of 0.5 gives level 64 of 128.
    const int level = mute ? 0 : static_cast<int>(volume * MIX_MAX_VOLUME);
    if (clip->streamed) {
        Mix_VolumeMusic(level);
        held ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else {
        Mix_Volume(channel, level);
        held ? Mix_Pause(channel) : Mix_Resume(channel);
    }
}

}  // namespace bellhop
