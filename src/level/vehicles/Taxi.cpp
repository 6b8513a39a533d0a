/*
 * Runs a taxi's trip from the place where it appears to the stop, and from there out of the scene
 * with its passengers. Init starts the load, OnResLoaded collects the seat nodes, and OnLoaded
 * sends it off; ReBuild re-enters at OnLoaded for an object that is already loaded. At the stop
 * OnArrived seats guests from the head of the queue, and boardingNum holds the taxi there until
 * the last of them reports through OnGuestBoarded. Leave then drives it to the exit, where Leaved
 * recycles it.
 */
#include "level/vehicles/Taxi.h"

#include "core/sound/SoundMgr.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "level/entities/EntityMgr.h"
#include "level/guests/Guest.h"
#include "level/scene/AttachControl.h"
#include "level/scene/LevelMgr.h"
#include "level/vehicles/CarConf.h"

namespace bellhop {

void Taxi::Init(const CarConf& row) {
    carConf = &row;
    speed = row.speed;
    curPosIndex = LevelMgr::Instance().GetTaxiBornIndex();
    LoadRes(row.path);
}

void Taxi::OnResLoaded(Object* obj) {
    Actor::OnResLoaded(obj);
    for (const auto& child : obj->Children()) {
        if (child->Name().find("zuowei") != std::string::npos) zuowei.emplace_back(child.get());
    }
    OnLoaded();
}

void Taxi::ReBuild() {
    isDestroyed = false;
    PlaceOn(LevelMgr::Instance().GetTaxiBornIndex());
    gameObject->SetActive(true);
    OnLoaded();
}

// A rebuilt taxi still carries the counts of its last trip, so they start over before it moves.
void Taxi::OnLoaded() {
    boardedNum = 0;
    calledAtStop = false;
    const AttachControl* station = LevelMgr::Instance().RequireAttachControl(OrderType::PostStation);
    station ? Move(station->GetPosIndex(actorType)) : Recycle();
}

int Taxi::GetBoardLimit() const {
    return carConf->count;
}

int Taxi::FreeSeats() const {
    return calledAtStop ? 0 : GetBoardLimit();
}

std::string Taxi::GetAniName(std::string_view aniName, bool& loop) const {
    static constexpr ClipColumn<CarConf> kColumns[] = {{AniName::walk, &CarConf::move, true},
                                                       {AniName::idle, &CarConf::idle, true}};
    return LookUpClip(*carConf, kColumns, aniName, loop, aniName);
}

// Of the caller's gait only stopShort is passed on; its other settings stay at their defaults.
void Taxi::Move(int tIndex, Action arrivedback, Gait gait) {
    Actor::Move(tIndex, std::move(arrivedback), {.stopShort = gait.stopShort});
    SoundMgr::Instance().PlaySound(carConf->movesound);
}

void Taxi::OnArrived() {
    PlayAni(AniName::idle);
    SoundMgr::Instance().PlaySound(carConf->idlesound);
    calledAtStop = true;
    boardingNum = 0;
    AttachControl& station = *LevelMgr::Instance().GetAttachControl(OrderType::PostStation);
    // Index 0 is read afresh each round, so the guest has to leave the queue before the next look.
    for (; boardedNum < GetBoardLimit() && station.GetWaitByIndex(0); ++boardedNum) {
        Guest* guest = station.GetWaitByIndex(0);
        station.RemoveGuestAt(0);
        const size_t seat = boardedNum;
        // Seats fill from 0 upwards, and once one fails this test all later ones do too. So
        // guests[seat] is the guest of that seat when OnGuestBoarded looks it up. A guest without
        // a seat still counts in boardedNum but not in boardingNum.
        if (seat < carConf->posindex.size() && seat < zuowei.size()) {
            guests.emplace_back(guest);
            ++boardingNum;
            guest->Boarding(carConf->posindex[seat], {this, [this, seat] { OnGuestBoarded(seat); }});
        } else {
            if (!carConf->posindex.empty()) Log::Error("the taxi of hotel {} has no seat {}", carConf->id, seat + 1);
            guest->Boarding();
        }
    }
    station.MoveToForWard(boardedNum);
    // With nobody walking to a seat no callback will come, so a one-shot timer calls Leave
    // instead.
    if (boardingNum == 0) timer = TimerMgr::Instance().AddTimer(1, {this, &Taxi::Leave}, false);
}

void Taxi::OnGuestBoarded(size_t seat) {
    Object& passenger = *guests[seat]->GetObject();
    // Position and scale are relative to the parent, so they are set after the passenger hangs on
    // the seat.
    passenger.SetParent(zuowei[seat]);
    passenger.SetLocalPosition({});
    passenger.SetLocalScale(1);
    guests[seat]->PlayAni(AniName::wait1);
    if (--boardingNum == 0) Leave();
}

void Taxi::Leave() {
    const AttachControl* exit = LevelMgr::Instance().RequireAttachControl(OrderType::Leave);
    exit ? Move(exit->GetPosIndex(actorType), {this, &Taxi::Leaved}) : Recycle();
}

void Taxi::DropGuests() {
    // The list is emptied before the walk, and each guest is taken off its seat before it is
    // recycled.
    for (Guest* guest : std::exchange(guests, {})) {
        guest->GetObject()->SetParent(nullptr);
        guest->Recycle();
    }
}

void Taxi::Recycle() {
    if (isDestroyed) return;
    Actor::Recycle();
    timer.Reset();
    DropGuests();
    SoundMgr::Instance().StopSoundById(carConf->idlesound);
    PlayAni(AniName::idle);
    EntityMgr::Instance().RecycleTaxi(*this);
}

void Taxi::Destory() {
    // The actor's own recycle, not the pool's: its skeleton goes back to the loader's cache before the object goes.
    Actor::Recycle();
    DropGuests();
    Actor::Destory();
}

}  // namespace bellhop
