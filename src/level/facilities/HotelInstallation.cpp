/*
 * Gives every facility its level, its staff orders and its timed work. Init reads the unlock state
 * and the level, and OnFightStart applies what has changed since and starts automatic work. A tap
 * goes through OnClick to the staff member's queue, and that character's arrival comes back
 * through OnCharacterArrived. MakeFood starts the progress clock, whose end calls OnThingMakeEnd
 * and then the stored action. ResetData drops unfinished work without calling that action.
 */
#include "level/facilities/HotelInstallation.h"

#include "core/sound/SoundMgr.h"
#include "core/tables/GlobalConfMgr.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "level/entities/EntityMgr.h"
#include "level/guests/Guest.h"
#include "level/scene/AttachControl.h"
#include "level/scene/LevelMgr.h"
#include "level/staff/Character.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/outfits/DressedCompontents.h"
#include "progression/upgrades/UpgradeCompontents.h"
#include "tutorial/GuideCompontent.h"
#include "ui/animation/SpineAniHandle.h"

namespace bellhop {

namespace {

// Used when the outfits save as much as the whole base time or more. It applies before the speed
// factors, so the final time can still be shorter.
constexpr float kShortestWork = 0.1f;

}  // namespace

void HotelInstallation::Init(HotelInstallationModel& model, const HotelInstallationConf& row) {
    thingModel = &model;
    curConf = &row;
    gameObject = model.GetObject();
    unLock = UpgradeCompontents::Instance().InstallationIsUnLock(row.unlock);
    curLv = UpgradeCompontents::Instance().GetHotelInstallationLevel(row.id);
    aniCtl.Init(model.spineAniHandle);
    makeProgress.Init(model.Find("MakeProgress"), {this, &HotelInstallation::OnThingMakeEnd});
    // Comes last because the kinds' own setup relies on the fields above; the bath house, for one,
    // reads unLock here.
    OnCreate();
}

HotelInstallationType HotelInstallation::InstallationType() const {
    return curConf->installationType;
}

int HotelInstallation::ThingId() const {
    return curConf->id;
}

void HotelInstallation::ReportShortColumn(std::string_view column) const {
    Log::Error("installation {} has no {} for level {}", ThingId(), column, curLv);
}

float HotelInstallation::GetWaitTime() const {
    return AtLevel(curConf->ordersWaitTime, "ordersWaitTime") +
           DressedCompontents::Instance().GetDressedAttribute(FightAttribute::AddWaitTime);
}

float HotelInstallation::BaseWorkTime() const {
    return AtLevel(curConf->workTimes, "workTimes");
}

float HotelInstallation::GetWorkTime() const {
    // The work done in a room or at a table is cleaning, which is as quick as the cleaning station is good.
    const HotelInstallation* worker = this;
    if (InstallationType() == HotelInstallationType::Room || InstallationType() == HotelInstallationType::DinnerTable) {
        const AttachControl* station = LevelMgr::Instance().RequireAttachControl(OrderType::Clean);
        // The station's own base time is used, at the station's level and not that of the room or
        // table.
        worker = station ? station->Facility() : nullptr;
    }
    const float base = worker ? worker->BaseWorkTime() : 0;
    const float saved = DressedCompontents::Instance().GetDressedAttribute(FightAttribute::DuceMakeTime);
    // A base of 3 with 0.5 saved gives 2.5, and a rate of 0.5 then makes it 1.25. A base of 0.4
    // with 0.5 saved would be negative, so 0.1 is used instead.
    return (base > saved ? base - saved : kShortestWork) * LevelCompontents::Instance().MakeSpeedRate * guideAddSpeed;
}

int HotelInstallation::GetCheckGold(bool checkIn) const {
    return checkIn ? AtLevel(curConf->checkInRewards, "checkInRewards")
                   : AtLevel(curConf->checkOutRewards, "checkOutRewards");
}

bool HotelInstallation::TryUnLock() {
    // False means either already unlocked or still locked; callers look at unLock afterwards to
    // tell the two apart.
    if (unLock || !UpgradeCompontents::Instance().InstallationIsUnLock(curConf->unlock)) return false;
    unLock = true;
    // It may have been upgraded since it became available.
    curLv = UpgradeCompontents::Instance().GetHotelInstallationLevel(ThingId());
    thingModel->UnLock(true);
    return true;
}

bool HotelInstallation::UpLv() {
    const int saved = UpgradeCompontents::Instance().GetHotelInstallationLevel(ThingId());
    if (curLv >= saved) return false;
    SoundMgr::Instance().PlaySound(SoundId::FacilityUpgrade);
    curLv = saved;
    thingModel->UpLv();
    return true;
}

void HotelInstallation::OnFightStart() {
    // A fresh unlock has already taken over the saved level, so UpLv is tried only for a facility
    // that was open before.
    if (TryUnLock() || (unLock && UpLv())) {
        if (!thingModel->autoMake) return PlayIdle();
        // Work waits until the effect is over. The timer is kept so that ResetData can cancel it.
        timerData = AddTimer(kUpgradeSeconds, {this, [this] { MakeFood(); }});
    } else if (unLock) {
        thingModel->UpdateSprite();
        // Nothing has changed, so there is no effect to wait for.
        if (thingModel->autoMake) MakeFood();
    }
}

void HotelInstallation::PlayIdle() {
    SoundMgr::Instance().StopSoundById(thingModel->workSoundId);
}

void HotelInstallation::PlayWork() {
    SoundMgr::Instance().PlaySound(thingModel->workSoundId);
}

void HotelInstallation::OnClick(AttachControl& attacher) {
    if (!unLock) return;
    AddCharacterMoveEvent(attacher);
    // The tutorial hears of the tap even if the order was not accepted.
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnClickAttach, NameOf(attacher.attachType));
}

void HotelInstallation::AddCharacterMoveEvent(AttachControl& attacher) {
    Character* staff = EntityMgr::Instance().GetCharacter(thingModel->characterType);
    if (!staff) return Log::Error("installation {} names no staff member", ThingId());
    // With a full queue the tap is dropped without a message.
    if (staff->GetOrderNum() != GlobalConfMgr::Instance().GetMaxOrderNum()) staff->AddMoveEvent(attacher);
}

void HotelInstallation::OnCharacterArrived(Character& character, AttachControl& /*attach*/) {
    character.DoNextOrder();
}

void HotelInstallation::HandOver(Character& character, Guest& guest, const AttachControl& attach) {
    const int hand = character.MatchHander(guest.CurNeedId());
    // Hand 0 means that neither hand holds the item; the guest and the hands then stay as they
    // are.
    if (hand == 0) return character.ShowNotItem(guest.CurNeedId(), attach.attachType);
    guest.OnGetItem();
    character.ChangeHanderId(0, hand, false);
}

void HotelInstallation::MakeFood(Action action) {
    ShowMakeProGress();
    // Replaces any action still stored, so work that is started again ends with the newer action
    // only.
    onMakeEnd = std::move(action);
}

void HotelInstallation::ShowMakeProGress() {
    working = true;
    makeProgress.Show(GetWorkTime());
    PlayWork();
}

void HotelInstallation::OnThingMakeEnd() {
    // Ignores an end that is reported after ResetData has called the work off.
    if (!working) return;
    PlayIdle();
    makeProgress.Hide();
    working = false;
    // A changed guide speed lasts only until the end of the current work.
    ChangeGuideSpeed(1);
    // The action is taken out before it runs, so it can call MakeFood again without its new action
    // being cleared afterwards.
    std::exchange(onMakeEnd, nullptr)();
}

void HotelInstallation::ChangeGuideSpeed(float sc) {
    Entity::ChangeGuideSpeed(sc);
    // GetWorkTime is read only when work starts, so a clock already running has to be told of the
    // new speed.
    makeProgress.ChangeSpeed(sc);
}

void HotelInstallation::ResetData() {
    // Otherwise work still waiting for the upgrade effect could start after the reset.
    timerData.Reset();
    PlayIdle();
    onMakeEnd = nullptr;
    working = false;
    makeProgress.Hide();
}

}  // namespace bellhop
