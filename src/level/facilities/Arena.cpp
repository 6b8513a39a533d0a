/*
 * Plays the crowd and light skeletons of the stage to follow a singer's visit. Both stay hidden
 * until a level starts with the stage unlocked. The need, the song and the departure each queue a
 * short transition and then a resting clip. No state is stored here: the clip now playing tells
 * the next call where the show stands.
 */
#include "level/facilities/Arena.h"

#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "level/scene/AttachControl.h"
#include "ui/animation/SpineAniHandle.h"

namespace bellhop {

namespace {

// One after the other; the last goes on for ever unless told otherwise, and then holds its end.
void PlayInTurn(SpineAniHandle* handle, std::initializer_list<std::string_view> clips, bool loopLast = true) {
    if (!handle) return;
    for (const std::string_view& clip : clips) {
        // The addresses of the list's ends tell the position: the first clip replaces what is
        // playing and the rest are queued. For someToAll and all, the first plays once and the
        // second loops.
        const bool loop = loopLast && &clip + 1 == clips.end();
        &clip == clips.begin() ? handle->PlayAniByName(clip, loop) : handle->AddAniByName(clip, loop);
    }
}

std::string Playing(SpineAniHandle* handle) {
    return handle ? handle->GetCurAniName() : "";
}

}  // namespace

void Arena::OnCreate() {
    qunZong = gameObject->Find<SpineAniHandle>("QunZong");
    light = gameObject->Find<SpineAniHandle>("Light");
    if (!qunZong || !light) Log::Error("{} needs the skeletons QunZong and Light", gameObject->Path());
    ShowHouse(false);
}

void Arena::ShowHouse(bool shown) {
    if (qunZong) qunZong->SetActive(shown);
    if (light) light->SetActive(shown);
}

void Arena::OnFightStart() {
    HotelInstallation::OnFightStart();
    if (!unLock) return;
    ShowHouse(true);
    PlayInTurn(qunZong, {"noone"}, false);
    PlayInTurn(light, {"close"}, false);
}

void Arena::ResetData() {
    HotelInstallation::ResetData();
    if (!unLock) return;
    PlayInTurn(light, {"close"});
    // The light changes at once, but the crowd's clip is only queued behind what is playing.
    if (qunZong) qunZong->AddAniByName("noone", true);
}

void Arena::OnClick(AttachControl& attacher) {
    if (attacher.GetWaitingGuest()) HotelInstallation::OnClick(attacher);
}

void Arena::OnGuestShowNeed(bool /*first*/) {
    // Any crowd clip other than noone, or no skeleton at all, takes the allToSome way.
    PlayInTurn(qunZong, {Playing(qunZong) == "noone" ? "noneToSome" : "allToSome", "some"});
    Playing(light) == "close" ? PlayInTurn(light, {"open"}) : PlayInTurn(light, {"ren-close", "open"});
}

void Arena::OnSing() {
    static constexpr std::string_view kColours[] = {"stand-hong", "stand-huang", "stand-lan"};
    PlayInTurn(qunZong, {"someToAll", "all"});
    PlayInTurn(light, {"ren-open", kColours[Random::Range(0, std::ssize(kColours))]});
}

void Arena::OnSingerAngry() {
    PlayInTurn(qunZong, {"someToNone", "noone"});
    LightsOut();
}

void Arena::OnSingerLeave() {
    PlayInTurn(qunZong, {"allToSome", "someToNone", "noone"});
    LightsOut();
}

void Arena::OnGuestLeave() {
    const std::string crowd = Playing(qunZong);
    // A full crowd thins out in two steps and a partial one in a single step. During a transition
    // such as someToAll neither name matches, and the crowd is cut straight to noone.
    if (crowd == "all") return OnSingerLeave();
    if (crowd == "some") return OnSingerAngry();
    PlayInTurn(qunZong, {"noone"});
    LightsOut();
}

void Arena::LightsOut() {
    PlayInTurn(light, {"ren-close", "close"}, false);
}

}  // namespace bellhop
