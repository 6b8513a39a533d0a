// The ways in which a level ends, and the way back to the hotel view.
#include "core/sound/SoundMgr.h"
#include "core/util/VUtils.h"
#include "host/analytics/DataCollectMgr.h"
#include "level/boosters/LevelItemConf.h"
#include "level/driver/FightLogic.h"
#include "level/ending/ResultLines.h"
#include "level/entities/EntityMgr.h"
#include "level/scene/LevelMgr.h"
#include "level/staff/Character.h"
#include "liveevents/league/LeagueCompontent.h"
#include "liveevents/savingpot/SavingPotComponent.h"
#include "liveevents/signin/SignComponent.h"
#include "liveevents/tasks/TaskComponent.h"
#include "liveevents/winstreak/WinStreakComponent.h"
#include "offers/giftbags/GiftBagCompontent.h"
#include "progression/hotels/HotelUnlockWin.h"
#include "progression/items/ItemComponent.h"
#include "progression/items/ItemConf.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/outfits/DressedCompontents.h"
#include "progression/sidetrack/SpurReward.h"
#include "ui/windows/WinName.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {

namespace {

constexpr float kCurtainCallSeconds = 3;

// As against a condition of the level that was broken.
bool RanOut(FailCondition reason) {
    return reason == FailCondition::TimeOut || reason == FailCondition::GuestOver;
}

// The staff cheer or hang their heads while input is shielded.
void PlayCurtainCall(std::string_view clip, bool pausable, Action then) {
    for (ActorType type : {ActorType::Waiter, ActorType::Receptionist}) {
        // A level may lack one of the two, so each is looked up and skipped when absent.
        if (Character* staff = EntityMgr::Instance().GetCharacter(type)) staff->TakeBow(clip);
    }
    WindowMgr::Instance().SetClickStatus(false);
    // Clicks come back before the next step runs, because that step opens a window that must take
    // input or leaves the level.
    const auto end = [then] {
        WindowMgr::Instance().SetClickStatus(true);
        then();
    };
    TimerMgr::Instance().AddTimer(kCurtainCallSeconds, end, pausable);
}

}  // namespace

// The count drops on each departure, even when the level goes on. The level is settled once nobody
// is left inside, no arrival is being timed and no guests remain to come. A met target then wins;
// otherwise the guests have run out.
void FightLogic::OnGuestLeave() {
    const LevelCompontents& level = LevelCompontents::Instance();
    if (--fightingGuest != 0 || creatTimer || level.TotalGuest() != 0) return;
    if (level.HasComplateTarget()) return OnVictory();
    OnAttachFail(FailCondition::GuestOver);
    EntityMgr::Instance().LeaveAllGuest();
}

void FightLogic::OnAttachFail(FailCondition condition) {
    // A level that is already decided, or already waiting for a revive, must not count a second
    // failure.
    if (!IsUndecided()) return;
    failurePending = true;
    PauseFight();
    LevelCompontents& level = LevelCompontents::Instance();
    // Both values are set before the window opens, because it reads them: the first failure makes
    // FailNum 1, which selects the first revive price, and FailReason selects the texts.
    ++level.FailNum;
    level.FailReason = condition;
    DataCollectMgr::Instance().CollectLevelShiBai(condition);
    WindowMgr::Instance().OpenWin(WinName::ReLive);
}

void FightLogic::OnReLive(ReliveType reliveType) {
    // Taking the flag and clearing it in one step makes each failure good for one revive. A second
    // answer, such as a late payment, ends here.
    if (!std::exchange(failurePending, false)) return;
    DataCollectMgr::Instance().CollectLevelFuhuo(reliveType);
    SoundMgr::Instance().PlaySound(SoundId::Revive);
    ResumeFight();

    LevelCompontents& level = LevelCompontents::Instance();
    const bool ranOut = RanOut(level.FailReason);
    // Row 0 holds the terms for a level that ran out of time or guests, row 1 those for a broken
    // condition.
    const ReliveDataConfig rule = EntryOf(level.reliveCf, ranOut ? 0 : 1, "the revive rules");
    // The ad's terms are the default and bring no booster. Diamonds and money replace both numbers
    // and add boosters, which are used even when the time and guests are not needed.
    int seconds = rule.ad_add_time;
    int guests = rule.ad_add_people;
    if (reliveType == ReliveType::Diamond) {
        seconds = rule.diamon_add_time;
        guests = rule.diamon_add_people;
        UseReviveBooster(rule.diamon_use_item);
    } else if (reliveType == ReliveType::Money) {
        seconds = rule.money_add_time;
        guests = rule.money_add_people;
        UseReviveBooster(rule.money_use_item);
        UseReviveBooster(rule.money_use_buff, rule.money_use_buff_time);
    }
    // After a broken condition the clock and the guest supply were not used up, so resuming the
    // fight is enough.
    if (!ranOut) return;

    // The guest number is raised before the next guest is fetched, so that the fetch works on the
    // enlarged supply. A pending arrival is dropped first, as CreatGuest starts the flow again at
    // once.
    level.ChangeFightTime(seconds);
    level.ChangeGuestNum(guests);
    reliveGuest = true;
    SoundMgr::Instance().StopSoundById(SoundId::LastSeconds);
    creatTimer.Reset();
    nextGuest = level.GetGuest();
    CreatGuest();
}

void FightLogic::UseReviveBooster(int levelItemId, int freeMinutes) {
    const LevelItemConf* booster = LevelItemConfMgr::Instance().GetModel(levelItemId);
    // An id without a row is skipped, so a revive rule may leave a booster out.
    if (!booster) return;
    LevelCompontents::Instance().AddUesItem(booster->itemType);
    UesItem(booster->itemType);
    const ItemConf* item = ItemConfMgr::Instance().GetModel(booster->itemid);
    // For a timed item the amount added is the number of minutes: 30 free minutes add 30 to the
    // item. Other items are used in the level without being added to the player's stock.
    if (freeMinutes > 0 && item && item->type == ItemType::TimedUse)
        ItemComponent::Instance().AddItemNum(booster->itemid, freeMinutes);
}

void FightLogic::OnCanelReive() {
    if (!fighting) return;
    const LevelCompontents& level = LevelCompontents::Instance();
    EntityMgr& entities = EntityMgr::Instance();
    // The duration is reported before ResetData ends the fight.
    DataCollectMgr::Instance().CollectLevelData(DataCollectMgr::kLevelLost, level.FightDur());
    SoundMgr::Instance().PlaySound(SoundId::LevelLost);
    ChangeOutDataOnFail();
    ResetData();
    // The failure paused the fight; it has to run again before the guests can leave and the hotel
    // view returns.
    ResumeFight();

    // A level that ran out gets the staff's three seconds of sorrow before the next window. A
    // broken condition goes there directly, and a side level skips the window in both cases.
    if (RanOut(level.FailReason)) {
        PlayFailAni();
        return entities.LeaveLevelEndGuest();
    }
    entities.LeaveAllGuest();
    entities.ResetInstallation();
    if (level.IsSpurLevel) {
        entities.LeaveLevelEndGuest();
        // ResetData has cleared the fighting flag, so LeaveFight really leaves here instead of
        // turning to OnExit, which would book the loss again.
        return LeaveFight();
    }
    WindowMgr::Instance().OpenWin(WinName::Fail);
    entities.LeaveLevelEndGuest();
}

void FightLogic::PlayFailAni() {
    PlayCurtainCall(AniName::lose, false, {this, [this] {
                                               if (LevelCompontents::Instance().IsSpurLevel) return LeaveFight();
                                               WindowMgr::Instance().OpenWin(WinName::Fail);
                                           }});
}

// Shared by a refused revive and by giving up, so both cost the same. A side level keeps its own
// record and touches neither energy nor win streak.
void FightLogic::ChangeOutDataOnFail() {
    LevelCompontents& level = LevelCompontents::Instance();
    if (level.IsSpurLevel) return level.OnSpureLevelFail();
    ++GiftBagCompontent::Instance().levelFailNum;
    TaskComponent::Instance().TaskComplate(TaskType::Task6, 1, 1);
    // The first level, and any level under unlimited energy, can be played without any.
    if (ItemComponent::Instance().Energy > 0) ItemComponent::Instance().SubItem(ItemId::Energy, 1);
    WinStreakComponent::Instance().ResetWinStreakCount();
    level.SaveLevelFailNum(1);
}

void FightLogic::OnVictory() {
    // Stops a win from being paid twice, and a win from following a failure that still awaits its
    // revive.
    if (!IsUndecided()) return;
    EntityMgr::Instance().LeaveAllGuest();
    EntityMgr::Instance().LeaveLevelEndGuest();
    SoundMgr::Instance().PlaySound(SoundId::LevelWon);
    ResetData();
    LevelCompontents::Instance().OnVictory();
    PlayVictoryAni();
    // The rewards are booked while the staff still cheer; the result window opens three seconds
    // later and finds them paid.
    ChangeOutDataOnVictory();
}

void FightLogic::PlayVictoryAni() {
    // Unlike the losing scene, this one waits along with a pause.
    PlayCurtainCall(AniName::win, true, [] { WindowMgr::Instance().OpenWin(WinName::FightResult); });
}

void FightLogic::ChangeOutDataOnVictory() {
    const int golds = LevelCompontents::Instance().golds;
    // With 200 gold earned and an outfit bonus of 20, 220 are paid. The gold tasks below count
    // this total, without the bonus lines.
    const int total = golds + DressedCompontents::Instance().ResultBonus(golds);
    ItemComponent::Instance().AddItemNum(ItemId::Gold, total);
    // The bonus lines, a side level's reward and a finished hotel's gifts are shown by windows that come later, but
    // are paid, or owed, in this frame, so that they are saved with the win.
    ResultLines::PayForWin();
    const LevelCompontents& level = LevelCompontents::Instance();
    // A side level ends here: hotel gifts, tasks and the saving pot belong to main levels.
    if (level.IsSpurLevel) return SpurReward::OweForWin();
    HotelUnlockWin::GrantPassGifts();
    TaskComponent& tasks = TaskComponent::Instance();
    tasks.TaskComplate(TaskType::Task14, level.curChapter, total);
    tasks.TaskComplate(TaskType::Task5, ItemId::Gold, total);
    tasks.TaskComplate(TaskType::Task8, 1, 1);
    tasks.TaskComplate(TaskType::Task16, level.curChapter, 1);
    // The main task is refreshed after the counts above, so that it sees this win.
    tasks.UpdateMainTask();
    SavingPotComponent::Instance().StartSavingPot();
    SavingPotComponent::Instance().AddDiamon();
}

void FightLogic::OnExit() {
    if (!fighting) return;
    DataCollectMgr::Instance().CollectLevelData(DataCollectMgr::kLevelGivenUp, LevelCompontents::Instance().FightDur());
    // Giving up is booked as a loss while the level's data is still in place.
    ChangeOutDataOnFail();
    ResumeFight();
    EntityMgr::Instance().LeaveAllGuest();
    EntityMgr::Instance().LeaveLevelEndGuest();
    // This must come before LeaveFight, which calls OnExit for as long as the fight is marked as
    // running; otherwise the two would call each other without end.
    ResetData();
    LeaveFight();
}

// Every ending passes through here. Clearing the fighting flag is what lets LeaveFight proceed and
// makes a repeated OnExit or OnCanelReive do nothing.
void FightLogic::ResetData() {
    nextGuest = nullptr;
    fighting = false;
    failurePending = false;
    fightingGuest = 0;
    LevelCompontents::Instance().OnExitFight();
    ResetTimer();
    EntityMgr::Instance().ResetCharacter();
    EntityMgr::Instance().ResetInstallation();
    SoundMgr::Instance().StopSoundById(SoundId::LastSeconds);
}

void FightLogic::ResetTimer() {
    timeTimer.Reset();
    orderTimer.Reset();
    creatTimer.Reset();
    discoTimer.Complate();
}

void FightLogic::LeaveFight() {
    // An event's window can lead here from a running level, whose guests would go on coming to the hotel view.
    if (fighting) return OnExit();
    inFightScene = false;
    disco.Hide();
    WindowMgr::Instance().CloseWin(WinName::Fight);
    SignComponent::Instance().UpdateSignStatus();
    // Gift bags, the league and the win streak follow main levels only. The streak offer is
    // limited to levels that were not won and comes last, since it may end the method before the
    // hotel view is entered.
    if (const LevelCompontents& level = LevelCompontents::Instance(); !level.IsSpurLevel) {
        GiftBagCompontent::Instance().OnLeaveFight();
        LeagueCompontent::Instance().UpdateRanks(false, true, false);
        LeagueCompontent::Instance().UpdateData();
        // That window goes on to the hotel view itself.
        if (!level.isVictory && WinStreakComponent::Instance().OfferToKeep()) return;
    }
    LevelMgr::Instance().EnterMain();
}

}  // namespace bellhop
