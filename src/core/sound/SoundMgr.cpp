/*
 * Turns sound ids into playing audio. PlaySound settles conflicts with rival sounds, fetches the
 * clip, waits out the row's delay and hands over to Start, which sets up the source. Music has one
 * fixed source; an effect borrows one from cacheSource and is absent from that pool until Start
 * returns it, so loops over the pool miss effects that are still waiting. allEffects carries
 * pauses, mutes and stops across that gap. Update lowers volumes over time for the jobs in
 * weakenSounds and fadeOut.
 */
#include "core/sound/SoundMgr.h"

#include "core/assets/ResMgr.h"
#include "core/save/DataUtils.h"
#include "core/timers/TimerMgr.h"
#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"

namespace bellhop {
namespace {

constexpr std::string_view kMusicSwitchKey = "musicswitch";
constexpr std::string_view kAudioSwitchKey = "audioswitch";
// Update works on one frame and skips three, so its work is done every fourth frame.
constexpr int kFramesSkipped = 3;

const SoundConf* RowOf(int id) {
    return id != 0 ? SoundConfMgr::Instance().GetModel(id) : nullptr;
}

// Matches by clip name, so two rows with the same name count as the same sound when checking or
// stopping.
bool HasClip(const AudioSource& source, const SoundConf& row) {
    return source.Clip() && source.Clip()->name == row.name;
}

}  // namespace

void SoundConf::SetProperty(Cells& cells) {
    cells.Read(id, name, soundType, mutexsoundid, mutexandstopsoundid, std::ignore, delay, isloop, volume, weaken,
               fadeoutTime);
    // Needs name and soundType from the cells above: a row "coin" of type Audio becomes
    // Assets/Arts/Sound/coin.wav, one of type Music coin.mp3.
    res = Format("Assets/Arts/Sound/{}.{}", name, soundType == SoundType::Audio ? "wav" : "mp3");
}

void SoundMgr::Init() {
    gamePlay = Scene::FindWithTag("GamePlay");
    audioSwitch = DataUtils::GetIntData(kAudioSwitchKey, 1) == 1;
    musicSwitch = DataUtils::GetIntData(kMusicSwitchKey, 1) == 1;
    bgAudioSource = gamePlay->AddComponent<AudioSource>();
}

AudioSource* SoundMgr::PlaySound(int id) {
    const SoundConf* row = RowOf(id);
    if (!row) return nullptr;
    // Comes before the check below, so a rival stopped at once cannot block this sound. One with a
    // fade-out time keeps playing while it fades and still can.
    for (const int rival : row->mutexandstopsoundid) StopSoundById(rival);
    for (const int rival : row->mutexsoundid) {
        if (const SoundConf* other = RowOf(rival); other && IsPlaying(*other)) return nullptr;
    }
    // Cleared so that the new effect follows what is done to all effects from now on, not what was
    // done earlier.
    allEffects = {};
    if (row->soundType == SoundType::None) return nullptr;

    // Taken before the clip is there, so the caller gets the source right away. For music it stays
    // null, which Start reads as the music source.
    const Ref<AudioSource> source = row->soundType == SoundType::Audio ? TakeIdleSource() : nullptr;
    FetchClip(
        row->res,
        {this, [this, row, source](Asset<AudioClip> clip) {
             if (clip) {
                 TimerMgr::Instance().AddTimer(row->delay, {this, [=, this] { Start(*row, clip, source); }}, false);
             } else if (source) {
                 // Without a clip Start never runs, so the source has to go back to the pool here.
                 cacheSource.push_back(source);
             }
         }});
    return source;
}

// Bypasses the table: no delay, rivals or weakening, and music loops. The row is a temporary, so
// Start must copy what it keeps.
void SoundMgr::PlaySoundByClip(const Asset<AudioClip>& clip, SoundType type) {
    Start({.soundType = type, .isloop = type == SoundType::Music}, clip,
          type == SoundType::Audio ? TakeIdleSource() : nullptr);
}

bool SoundMgr::IsPlaying(const SoundConf& row) const {
    if (row.soundType == SoundType::Music) return HasClip(*bgAudioSource, row) && bgAudioSource->IsPlaying();
    for (const AudioSource* source : cacheSource) {
        if (HasClip(*source, row) && source->IsPlaying()) return true;
    }
    return false;
}

AudioSource* SoundMgr::TakeIdleSource() {
    for (size_t i = cacheSource.size(); i-- > 0;) {
        AudioSource* source = cacheSource[i];
        // A paused effect does not play but has a position other than 0, so it is not taken. A
        // looping source is free once its clip is removed.
        if (source->Clip() && (source->loop || source->IsPlaying() || source->Position() != 0)) continue;
        cacheSource.erase(cacheSource.begin() + i);
        DropJobs(source);
        return source;
    }
    return gamePlay->AddComponent<AudioSource>();
}

void SoundMgr::FetchClip(const std::string& address, Callback<Asset<AudioClip>> done) {
    if (const auto cached = cacheClips.find(address); cached != cacheClips.end()) return done(cached->second);
    // While a clip loads, only the first request for it will play.
    if (!audioLoadingList.insert(address).second) return done(nullptr);
    ResMgr::Instance().LoadAssetAsync<AudioClip>(address, {this, [this, address, done](Asset<AudioClip> clip) {
                                                               cacheClips[address] = clip;
                                                               audioLoadingList.erase(address);
                                                               done(clip);
                                                           }});
}

void SoundMgr::Start(const SoundConf& row, const Asset<AudioClip>& clip, AudioSource* effectSource) {
    AudioSource& source = effectSource ? *effectSource : *bgAudioSource;
    // Asking for the music that already plays lets it run on instead of restarting it.
    if (!effectSource && source.Clip() == clip && source.IsPlaying()) return;
    source.SetClip(clip);
    source.loop = row.isloop;
    source.SetVolume(row.volume);
    source.mute = effectSource ? !audioSwitch || allEffects.muted : !musicSwitch;
    source.Play();
    if (!effectSource) return;

    if (row.weaken.size() == 3) {
        // The row gives wait, duration and final volume. From volume 1 with 2, 4 and 0.2, the loss
        // is 0.8 over 4 seconds, or 0.2 a second, divided by kFrameRate for one frame.
        weakenSounds.push_back(
            {&source, (row.volume - row.weaken[2]) / row.weaken[1] / Time::kFrameRate, row.weaken[0], row.weaken[2]});
    }
    source.SetPaused(allEffects.paused);
    if (allEffects.stopped) source.Stop();
    allEffects = {};
    cacheSource.emplace_back(&source);
}

void SoundMgr::StopSoundById(int id) {
    const SoundConf* row = RowOf(id);
    if (!row) return;
    if (row->soundType == SoundType::Music) return bgAudioSource->Stop();
    for (AudioSource* source : cacheSource) {
        if (HasClip(*source, *row)) StopSoundBySource(source, row->fadeoutTime);
    }
}

void SoundMgr::StopSoundBySource(AudioSource* source, float fadeoutTime) {
    if (!source) return;
    // Old jobs go first, so a source has at most one fade and no weakening works against it.
    DropJobs(source);
    if (fadeoutTime > 0) return fadeOut.push_back({source, fadeoutTime});
    source->SetClip(nullptr);
}

void SoundMgr::DropJobs(const AudioSource* source) {
    const auto isOwn = [source](const auto& job) { return job.source == source; };
    std::erase_if(weakenSounds, isOwn);
    std::erase_if(fadeOut, isOwn);
}

void SoundMgr::Update() {
    if (updateInterval > 0) return void(--updateInterval);
    if (weakenSounds.empty() && fadeOut.empty()) return;
    updateInterval = kFramesSkipped;
    for (WeakenSound& job : weakenSounds) {
        job.delay -= kFramesSkipped * Time::Delta();
        if (job.delay <= 0) job.source->SetVolume(job.source->Volume() - kFramesSkipped * job.speed);
    }
    std::erase_if(weakenSounds, [](const WeakenSound& job) { return job.source->Volume() <= job.minvolume; });
    for (const FadeOut& job : fadeOut) {
        // The factor covers the three skipped frames and this one. With 0.02 seconds a frame and a
        // fade of 2, each step takes off 0.04, so volume 1 is gone after 25 steps, or 100 frames.
        job.source->SetVolume(job.source->Volume() - (kFramesSkipped + 1) * Time::Delta() / job.seconds);
        if (job.source->Volume() <= 0) job.source->SetClip(nullptr);
    }
    std::erase_if(fadeOut, [](const FadeOut& job) { return !job.source->Clip(); });
}

void SoundMgr::SetMusicSwitch(bool on) {
    musicSwitch = on;
    bgAudioSource->mute = !on;
    DataUtils::LocalSaveIntData(kMusicSwitchKey, on);
}

void SoundMgr::SetAudioSwitch(bool on) {
    audioSwitch = on;
    MuteEffects(!on);
    DataUtils::LocalSaveIntData(kAudioSwitchKey, on);
}

void SoundMgr::MuteEffects(bool mute) {
    for (AudioSource* source : cacheSource) source->mute = mute;
}

void SoundMgr::PauseSound(SoundType type, bool stop) {
    // The stop flag matters for music alone; effects are paused either way.
    if (type == SoundType::Music) return stop ? bgAudioSource->Stop() : bgAudioSource->SetPaused(true);
    allEffects.paused = true;
    for (AudioSource* source : cacheSource) source->SetPaused(true);
}

void SoundMgr::ResumeSound(SoundType type) {
    if (type == SoundType::Music) return bgAudioSource->SetPaused(false);
    allEffects.paused = false;
    for (AudioSource* source : cacheSource) source->SetPaused(false);
}

void SoundMgr::PauseAllSound() {
    PauseSound(SoundType::Music);
    PauseSound(SoundType::Audio);
}

void SoundMgr::ResumeAllSound() {
    ResumeSound(SoundType::Music);
    ResumeSound(SoundType::Audio);
}

void SoundMgr::MuteAllAudio() {
    allEffects.muted = true;
    MuteEffects(true);
}

void SoundMgr::RemuteAllAudio() {
    // The player's switch outranks this call: while it is off, effects stay muted.
    if (!audioSwitch) return;
    allEffects.muted = false;
    MuteEffects(false);
}

void SoundMgr::StopAllAudio() {
    allEffects.stopped = true;
    for (AudioSource* source : cacheSource) {
        source->Stop();
        DropJobs(source);
    }
}

void PlayAudioClips::Describe(Fields& fields) {
    fields("id", id);
}

void PlayAudioClips::OnStart() {
    // A toggle passes its new state, so turning it off asks for id 0, which is silent. A click
    // passes nothing and plays id.
    const auto play = [this](bool on = true) { SoundMgr::Instance().PlaySound(on ? id : 0); };
    if (auto* button = GetComponent<PlainButton>()) button->onClick.Add({this, play});
    if (auto* toggle = GetComponent<Toggle>()) toggle->onValueChanged.Add({this, play});
}

}  // namespace bellhop
