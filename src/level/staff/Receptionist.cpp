/*
 * Turns each arrival of the receptionist into the service that the place calls for. OnArrived
 * takes the order off the queue and hands the place to one of the serving methods. These either
 * finish at once or start work whose callback comes later, and both ways lead to OnWorked, which
 * frees her and starts the next order. A refusal shows a tip instead.
 */
#include "level/staff/Receptionist.h"

#include "engine/base/Log.h"
#include "level/entities/EntityMgr.h"
#include "level/facilities/MultiSouvenirs.h"
#include "level/facilities/Steamer.h"
#include "level/guests/Guest.h"
#include "level/scene/AttachControl.h"
#include "tutorial/GuideCompontent.h"

namespace bellhop {

namespace {

constexpr float kGreetingSeconds = 0.8f;

}  // namespace

void Receptionist::ReLoadShineConf() {
    // The row belongs to the current skeleton path, so it has to be looked up again whenever that
    // path changes.
    shineConf = ReceptionistAniShineConfMgr::Instance().GetModel(curSpinePath);
    if (!shineConf) Log::Error("table recepteranishine has no row {}", curSpinePath);
}

std::string Receptionist::GetAniName(std::string_view aniName, bool& loop) const {
    using Row = ReceptionistAniShineConf;
    static constexpr ClipColumn<Row> kColumns[] = {
        {AniName::idle, &Row::idle, true}, {AniName::walk, &Row::walk, true}, {AniName::doing, &Row::doing, true},
        {AniName::hello, &Row::hello},     {AniName::lose, &Row::lose},       {AniName::win, &Row::win},
        {AniName::give, &Row::give},       {AniName::nohave, &Row::nohave}};
    return shineConf ? LookUpClip(*shineConf, kColumns, aniName, loop, "") : "";
}

void Receptionist::AddMoveEvent(AttachControl& attach) {
    Character::AddMoveEvent(attach);
    // This happens when the check-out is ordered, not when she gets there, and after the base
    // call, which may already have served the desk.
    if (attach.attachType == OrderType::CheckOut) EntityMgr::Instance().HideRoomCheckIn();
}

void Receptionist::OnArrived() {
    Character::OnArrived();
    // She is free during the stage's greeting, whose end must not cut into the work that she takes up now.
    aniTimer.Reset();
    // The order she set out for may have been cancelled on the way.
    if (!GetAttachControl()) return OnWorked();
    AttachControl& attach = *GetAttachControl();
    const OrderType type = attach.attachType;
    // At these places one visit answers any number of taps.
    const bool once = type == OrderType::CheckIn || type == OrderType::BathHouse || type == OrderType::Arena;
    // The order has to leave the queue before it is served, since serving can run straight into
    // DoNextOrder, which would find the same head again. With two check-ins and a souvenir queued,
    // the first visit drops both check-ins and leaves the souvenir.
    once ? CancelOrder(type) : CancelFirstOrder();

    switch (type) {
        case OrderType::CheckIn:
        case OrderType::CheckOut: ServeDesk(attach.GetCurReadyGuest()); break;
        case OrderType::BathHouse: ServeBath(attach); break;
        case OrderType::Arena: Announce(attach.GetWaitingGuest()); break;
        case OrderType::SouvenirsShow: SellSouvenir(attach); break;
        case OrderType::SteamerAdd: FeedSteamer(attach); break;
        default: attach.HasWaitGuest() ? MakeForGuest(attach) : OnWorked();
    }
    // The saved type is used because a nested arrival may have served the next order by now.
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnReceptionistArrived, NameOf(type));
}

void Receptionist::ServeDesk(Guest* guest) {
    if (!guest) return OnWorked();
    // The guest's own order decides, not the desk at which she stands.
    if (guest->GetCurOrderType() == OrderType::CheckIn) {
        EntityMgr::Instance().curCheckInGuest = guest;
        EntityMgr::Instance().ShowRoomCheckIn();
    } else {
        guest->OnSelfCheckOut();
    }
    PlayHelloWorked(false);
}

void Receptionist::ServeBath(AttachControl& attach) {
    // A bath bound to another kind of character is not hers to serve, and she moves on.
    if (!attach.Facility() || attach.bindSceneThing->characterType != actorType || !attach.GetWaitingGuest())
        return OnWorked();
    DoWork();
    attach.Facility()->MakeFood({this, [this, place = Ref(&attach)] {
                                     // The guest is looked up again when the bath is ready, as the
                                     // one seen at the start may have left; she is freed in either
                                     // case.
                                     if (Guest* guest = place->GetWaitingGuest()) guest->OnGetItem();
                                     OnWorked();
                                 }});
}

void Receptionist::Announce(Guest* singer) {
    if (!singer) return OnWorked();
    singer->OnGetItem();
    PlayHelloWorked(true);
}

void Receptionist::SellSouvenir(AttachControl& attach) {
    const Guest* guest = attach.GetWaitingGuest();
    const auto* shelf = dynamic_cast<MultiSouvenirs*>(attach.Facility());
    if (!guest || !shelf) return OnWorked();
    // The stock is checked before any work starts, so a missing item costs no time and is shown in
    // the tip.
    shelf->HasNeedId(guest->CurNeedId()) ? MakeForGuest(attach) : ShowNotItem(guest->CurNeedId(), attach.attachType);
}

void Receptionist::FeedSteamer(AttachControl& attach) {
    auto* steamer = dynamic_cast<Steamer*>(attach.Facility());
    // She works only if the steamer accepts the fire, and its callback then ends the work.
    steamer && steamer->AddFire({this, &Receptionist::OnWorked}) ? DoWork() : ShowMakeTip();
}

void Receptionist::MakeForGuest(AttachControl& attach) {
    if (!attach.Facility()) return OnWorked();
    const auto handOver = [this, place = Ref(&attach)] {
        // A guest at a table for two is there between its orders as well, and must not pay for nothing.
        if (Guest* guest = place->GetCurReadyGuest(); guest && guest->HasNeed()) guest->OnGetItem();
        PlayHelloWorked(true);
    };
    // Work begins before MakeFood, so that a callback run inside that call could not be followed
    // by a late DoWork.
    DoWork();
    attach.Facility()->MakeFood({this, handOver});
}

void Receptionist::PlayHelloWorked(bool delay) {
    PlayAni(AniName::hello);
    // Without a delay she is free while the clip has barely begun; with one she stays busy for 0.8
    // seconds.
    if (!delay) return OnWorked();
    aniTimer = AddTimer(kGreetingSeconds, {this, &Receptionist::OnWorked});
}

void Receptionist::OnWorked() {
    // Idle has to be set first, because DoNextOrder may carry out an order inside the call and set
    // a status of its own.
    behaviorStatus = BehaviorStatus::Idle;
    DoNextOrder();
}

}  // namespace bellhop
