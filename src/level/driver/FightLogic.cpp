/*
 * Takes a level from the tap that begins it into the running fight, and keeps it going. A first
 * entry changes to the level scene, OnEnterFight shows the target banner or skips it,
 * OnTargetShowEnd opens the fight window, and OfficiallBegin starts the clock, the guests and the
 * food orders; a retry stays in the scene and skips the window. After that, timers carry the
 * level: each guest arranges the arrival of the next, and each used-up wave of food starts the
 * wait for another.
 */
#include "level/driver/FightLogic.h"

#include "core/sound/SoundMgr.h"
#include "core/tables/GlobalConfMgr.h"
#include "core/util/VLogger.h"
#include "host/analytics/DataCollectMgr.h"
#include "level/entities/EntityMgr.h"
#include "level/hud/FightWin.h"
#include "level/scene/LevelMgr.h"
#include "level/staff/Character.h"
#include "progression/items/ItemComponent.h"
#include "progression/levels/LevelCompontents.h"
#include "tutorial/GuideCompontent.h"
#include "ui/windows/WinName.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {

namespace {

constexpr int kWarningSeconds = 5;
constexpr float kGuestInterval = 3;  // for a row that names no delay
constexpr float kDiscoSeconds = 2.5f;

bool ShowsBanner() {
    return !GlobalConfMgr::Instance().NotShowTargetWin(LevelCompontents::Instance().curLevel);
}

void ChangeStaffSpeed() {
    for (ActorType type : {ActorType::Receptionist, ActorType::Waiter}) {
        // Either of the two may be absent from a level. No speed is passed: the character works
        // out its own, which lets the start and the booster share this call.
        if (Character* staff = EntityMgr::Instance().GetCharacter(type)) staff->ChangeMoveSpeed();
    }
}

void CleanEveryRoom() {
    if (Character* waiter = EntityMgr::Instance().GetCharacter(ActorType::Waiter)) {
        // The waiter's cleaning orders go first, as the rooms are about to be cleaned without him.
        // If that leaves him idle, he is sent on to his next order.
        waiter->CancelOrder(OrderType::Clean);
        if (waiter->behaviorStatus == BehaviorStatus::Idle) waiter->DoNextOrder();
    }
    EntityMgr::Instance().CleanAllRoom();
}

}  // namespace

bool FightLogic::EnterLevel() {
    // A pause left over from before would keep the new level's timers from running, so it is
    // lifted here and reported.
    if (TimerMgr::Instance().IsPause()) {
        TimerMgr::Instance().Resume();
        DataCollectMgr::Instance().CollectErrData("LevelTargetBug", "关卡开始前计时器处于停止状态");
    }
    if (pause) {
        ResumeFight();
        DataCollectMgr::Instance().CollectErrData("LevelTargetBug", "关卡开始前战斗处于停止状态");
    }

    if (!inFightScene) {
        // A refusal comes before anything is closed or switched, so the caller can stay where it
        // is.
        if (!LevelCompontents::Instance().TryStartLevel()) return false;
        WindowMgr::Instance().CloseWin(WinName::Main);
        LevelMgr::Instance().EnterFight();
        // From here on, a further EnterLevel counts as a retry.
        inFightScene = true;
        // The pass stands in for the main screen, and a level can be begun from a window above it.
        if (WindowMgr::Instance().HasShow(WinName::BattlePass)) WindowMgr::Instance().CloseWin(WinName::BattlePass);
    } else if (ShowsBanner()) {
        WindowMgr::Instance().OpenWin(WinName::LevelTarget, {true});
    } else {
        // The caller records the chosen boosters only after this has answered, and the start has to see them.
        TimerMgr::Instance().AddTimer(0, {this, [this] { OnTargetShowEnd(true); }}, false);
    }
    return true;
}

bool FightLogic::EnterSpuerLevel() {
    if (ItemComponent::Instance().SpurLevelTiket() <= 0) {
        WindowMgr::Instance().OpenWin(WinName::SpurLevelTicket);
        return false;
    }
    // The ticket is spent on entering, not at the official start.
    ItemComponent::Instance().SubItem(ItemId::SpurTicket, 1);
    LevelMgr::Instance().EnterFight();
    inFightScene = true;
    return true;
}

void FightLogic::OnEnterFight() {
    inFightScene = true;
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnEnterLevel, LevelCompontents::Instance().curLevel);
    if (ShowsBanner()) {
        WindowMgr::Instance().OpenWin(WinName::LevelTarget, {false});
    } else {
        OnTargetShowEnd(false);
    }
}

void FightLogic::OnTargetShowEnd(bool isRetry) {
    SoundMgr::Instance().PlaySound(SoundId::LevelStart);
    LevelCompontents::Instance().StartFight();
    // On a retry the fight begins at once. On a first entry the fight window opens instead, and
    // the clock and the guests wait until OfficiallBegin is called.
    if (isRetry) {
        OfficiallBegin();
    } else {
        WindowMgr::Instance().OpenWin(WinName::Fight);
    }
}

void FightLogic::OfficiallBegin() {
    reliveGuest = false;
    fightingGuest = 0;
    pause = false;
    fighting = true;
    EntityMgr& entities = EntityMgr::Instance();
    // The guests' paths and ids have to be reset before AddGuestCreatTimer below, which can create
    // the first guest within this same call.
    entities.ResetGuestSpinePath();
    entities.ResetGuestIds();
    entities.StartInstallation();
    timeTimer = TimerMgr::Instance().AddLoopTimer(1, {this, &FightLogic::UpdateTime}, false);
    ChangeStaffSpeed();
    AddOrderInterval();
    // With 0 to fall back on, a first guest whose row names no delay comes at once.
    AddGuestCreatTimer(0);
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnFightStart, LevelCompontents::Instance().curLevel);
}

void FightLogic::UpdateTime() {
    LevelCompontents& level = LevelCompontents::Instance();
    level.ChangeFightTime(-1);
    // Tests for the exact second, so the warning sounds once in a countdown and not on each tick
    // after it.
    if (level.fightTime.Value() == kWarningSeconds) SoundMgr::Instance().PlaySound(SoundId::LastSeconds);
    if (level.fightTime.Value() != 0) return;

    SoundMgr::Instance().PlaySound(SoundId::TimeUp);
    // Running out of time is a loss only if the targets are not met; otherwise the level ends in
    // victory here.
    if (level.HasComplateTarget()) return OnVictory();
    fightingGuest = 0;
    EntityMgr::Instance().LeaveAllGuest();
    OnAttachFail(FailCondition::TimeOut);
}

void FightLogic::AddGuestCreatTimer(float lastDelay) {
    nextGuest = LevelCompontents::Instance().GetGuest();
    // No row left: no timer is set, and the chain of arrivals ends.
    if (!nextGuest) return;
    // The row's own delay wins. A row with 2 comes two seconds after the guest before it; a row
    // with 0 comes after `lastDelay`, which is 3 for later guests.
    const float delay = nextGuest->appearDelay > 0 ? nextGuest->appearDelay : lastDelay;
    if (delay <= 0) return CreatGuest();
    creatTimer = TimerMgr::Instance().AddTimer(delay, {this, &FightLogic::CreatGuest});
}

void FightLogic::CreatGuest() {
    if (!nextGuest) return VLogger::LogError("创建客人时异常");
    // Bound before AddGuestCreatTimer moves `nextGuest` on to the following row; read after that
    // call, it would be the wrong guest.
    const GuestOrderConf& row = *nextGuest;
    creatTimer = {};
    // Some guests are outside the level's total: they still arrive, but change neither the number
    // present nor the number to come.
    if (!LevelCompontents::NotIncludedTotalGuest(row.FirstPlace())) {
        ++fightingGuest;
        LevelCompontents::Instance().ChangeGuestNum(-1);
    }
    // The fallback is above zero, so the next guest waits on a timer and this method is not
    // entered again from within itself.
    AddGuestCreatTimer(kGuestInterval);
    EntityMgr::Instance().CreateGuest(row);
}

void FightLogic::AddOrderInterval() {
    // The empty group makes GetFoodOrder answer 0 until the next wave comes.
    curFoodGroup.clear();
    curFoodIndex = 0;
    orderTimer.Reset();
    orderTimer = TimerMgr::Instance().AddTimer(LevelCompontents::Instance().GetOrderInterval(),
                                               {this, &FightLogic::ChangeOrderStatus});
}

void FightLogic::ChangeOrderStatus() {
    orderTimer = {};
    const std::vector<int>* group = LevelCompontents::Instance().GetFoodGroup();
    // Without a group no new interval starts, so the waves end here.
    if (!group) return;
    curFoodGroup = *group;
    EntityMgr::Instance().CheckGuestNeed(*group, curFoodIndex);
    // If the guests already waiting have used up the wave, the wait for the next starts now.
    // Otherwise GetFoodOrder hands out the rest and starts it with the last food.
    if (curFoodIndex >= group->size()) AddOrderInterval();
}

int FightLogic::GetFoodOrder() {
    if (curFoodIndex >= curFoodGroup.size()) return 0;
    // Copied out because AddOrderInterval empties the group. From a wave of 4 and 7, the first
    // call gives 4, the second gives 7 and starts the wait, and the third gives 0.
    const int food = curFoodGroup[curFoodIndex];
    if (++curFoodIndex == curFoodGroup.size()) AddOrderInterval();
    return food;
}

// Puts a booster into effect in the running level; recording it and taking it from the stock are
// left to the caller.
void FightLogic::UesItem(LevelItemType itemType) {
    switch (itemType) {
        case LevelItemType::MoveSpeed: return ChangeStaffSpeed();
        case LevelItemType::MakeSpeed:
        case LevelItemType::DoubleGold: return LevelCompontents::Instance().ApplyBoosterRates();
        case LevelItemType::Patience:
            SoundMgr::Instance().PlaySound(SoundId::Disco);
            EntityMgr::Instance().ResumePatience();
            return ShowDisco();
        case LevelItemType::CleanAll: SoundMgr::Instance().PlaySound(SoundId::CleanAll); return CleanEveryRoom();
        case LevelItemType::None: return;
    }
}

// The disco is kept, hidden, between its shows in a level; leaving the level parks it in the pool.
void FightLogic::ShowDisco() {
    disco.Show("Assets/Prefabs/Scenes/Common/Disco.prefab", nullptr, [](Object* effect) {
        effect->SetActive(true);
        Effects::Play(effect, "work_1", true);
    });
    // A second use during the show starts the 2.5 seconds again; the old timer would hide the
    // disco too early.
    discoTimer.Reset();
    discoTimer = TimerMgr::Instance().AddTimer(kDiscoSeconds, {this, &FightLogic::HideDisco}, false);
}

void FightLogic::HideDisco() {
    if (Object* effect = disco.Get()) effect->SetActive(false);
}

void FightLogic::MoveTarget(Vec2 startPos, TargetTpye targetTpye) {
    if (!fighting || !LevelCompontents::Instance().IsCurTarget(targetTpye)) return;
    if (auto* hud = WindowMgr::Instance().GetWindow<FightWin>(WinName::Fight)) hud->MoveTarget(startPos, targetTpye);
}

void FightLogic::PauseFight() {
    // Pauses do not add up: a second call does nothing, and a single ResumeFight ends the pause
    // however often it was asked for.
    if (std::exchange(pause, true)) return;
    TimerMgr::Instance().Pause();
    EntityMgr::Instance().PauseEntitys();
}

void FightLogic::ResumeFight() {
    if (!std::exchange(pause, false)) return;
    TimerMgr::Instance().Resume();
    EntityMgr::Instance().ResumeEntitys();
}

// Food orders go on, since `orderTimer` is not stopped here; the guests already present are not
// paused either.
void FightLogic::PauseFightTime() {
    pauseTimer = true;
    timeTimer.Pause();
    creatTimer.Pause();
}

void FightLogic::ResumeFightTime() {
    pauseTimer = false;
    timeTimer.Resume();
    creatTimer.Resume();
}

}  // namespace bellhop
