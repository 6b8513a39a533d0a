/*
 * Describes four event buttons of the main screen as FeatureButton values. Their callbacks ask the
 * event's singleton each time they run, so no state is kept here and a button follows its event as
 * it opens, counts down and ends. Two of them name a window to open, while the pass and the league
 * bring a click of their own. The afterLevel callbacks show what the last level brought, and the
 * flying rewards among them need a return from a victory.
 */
#include "liveevents/EventButtons.h"

#include "core/save/PlayerBaseData.h"
#include "core/timers/TimeUtils.h"
#include "engine/widgets/Image.h"
#include "host/analytics/DataCollectMgr.h"
#include "level/scene/LevelMgr.h"
#include "liveevents/battlepass/BattlePassCompontent.h"
#include "liveevents/league/LeagueCompontent.h"
#include "liveevents/savingpot/SavingPotComponent.h"
#include "liveevents/winstreak/WinStreakComponent.h"
#include "progression/features/FunctionOpenCheck.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/profile/HeadCompontent.h"
#include "ui/UIExp.h"

namespace bellhop::EventButtons {
namespace {

constexpr float kClimbToastSeconds = 3;

bool IsBackFromVictory() {
    return LevelCompontents::Instance().IsBackFromVictory();
}

// Nothing flies while firstOpen is set, because SavingPot's isOpen keeps the button closed for
// just as long.
void ShowPotGain(FunctionOpenCheck& button) {
    const SavingPotComponent& pot = SavingPotComponent::Instance();
    if (IsBackFromVictory() && pot.RandomDiamonNum > 0 && !pot.firstOpen)
        button.PlayRewardFlyAni(FlyFrom::Left, pot.RandomDiamonNum);
}

// Either the gain flies in or AutoOpenWin gets its turn, not both. The latter opens the pass's
// window only for a pass that is over with rewards still unclaimed.
void ShowPassGain(FunctionOpenCheck& button) {
    BattlePassCompontent& pass = BattlePassCompontent::Instance();
    if (IsBackFromVictory() && pass.LastAddScore > 0) return button.PlayRewardFlyAni(FlyFrom::Above, pass.LastAddScore);
    pass.AutoOpenWin();
}

// The pass counts the tap before its window opens.
void OpenPass(int) {
    DataCollectMgr::Instance().CollectWin(DataCollectKey::SelfOpen, WinName::BattlePass);
    BattlePassCompontent::Instance().OpenMain();
}

void OpenLeague(int) {
    // The window is chosen once, so that the one opened and the one reported are the same.
    const std::string_view window =
        LeagueCompontent::Instance().TicketsReceved() ? WinName::LeagueRank : WinName::Gather;
    WindowMgr::Instance().OpenWin(window);
    DataCollectMgr::Instance().CollectWin(DataCollectKey::SelfOpen, window);
}

void ShowClimbToast(Object* toast) {
    if (!toast) return;
    const PlayerBaseData& player = PlayerBaseData::Instance();
    UIExp::setSprite(toast->Require<Image>("imgHead"), HeadCompontent::Instance().HeadSprite(player.Headid()));
    UIExp::setSprite(toast->Require<Image>("imgHeadBox"), HeadCompontent::Instance().HeadBoxSprite(player.HeadBoxId()));
    // The card goes back to ResMgr after three seconds; nothing here waits for a tap.
    TimerMgr::Instance().AddTimer(kClimbToastSeconds, {toast, [toast] { ResMgr::Instance().RecycleObj(toast); }});
}

void ShowLeagueGain(FunctionOpenCheck& button) {
    const LeagueCompontent& league = LeagueCompontent::Instance();
    LevelCompontents& levels = LevelCompontents::Instance();
    // The target is read from curConf without a null check, so an open league must have its row
    // set.
    if (!league.OpenStatus) return;
    const TargetTpye target = league.curConf->target;
    // Levels count only these three kinds; a day of any other kind has nothing to fly in.
    const int count = target == TargetTpye::Like       ? levels.likeCount
                      : target == TargetTpye::Smile    ? levels.smileCount
                      : target == TargetTpye::MatchKey ? levels.matchkeyCount
                                                       : 0;
    // With Like as the day's target and a likeCount of 5, five of that target's icons fly in from
    // the right. A count of 0 shows nothing.
    if (IsBackFromVictory() && count > 0) button.PlayRewardFlyAni(FlyFrom::Right, count, levels.GetTargetIcon(target));
    // The climb toast does not depend on the victory test above: it needs the return from a level,
    // a climb, and tickets already received.
    if (LevelMgr::Instance().enterMainStatus == EnterMainStatus::AfterLevel && league.HasClimbed() &&
        league.TicketsReceved())
        ResMgr::Instance().InstantiateAsync("Assets/Prefabs/Windows/LeagueUp.prefab", &ShowClimbToast,
                                            WindowMgr::Instance().TipPanel());
}

}  // namespace

// There is no overTime here; refresh writes the pot's progress where the other events have their
// countdown. The button goes once the pot is bought.
FeatureButton SavingPot() {
    return {.kind = FunctionOpenType::SAVINGPOT,
            .badge = RedPointEvt::SavingPot,
            .window = WinName::SavingPot,
            .animatedIcon = "Assets/Prefabs/Windows/PigIconSpine.prefab",
            .isOpen =
                [](int) {
                    const SavingPotComponent& pot = SavingPotComponent::Instance();
                    return pot.isOpen && !pot.firstOpen && pot.isBuy == 0;
                },
            .refresh =
                [](FunctionOpenCheck& button) {
                    button.SetTimeText(SavingPotComponent::Instance().GetSavingProgressText());
                },
            .afterLevel = ShowPotGain};
}

// No window is named, because OpenMain also closes the main screen before it opens the pass.
FeatureButton BattlePass() {
    return {.kind = FunctionOpenType::BattlePass,
            .badge = RedPointEvt::BattlePass,
            .isOpen = [](int) { return BattlePassCompontent::Instance().OpenStatus; },
            .overTime = [](int) { return BattlePassCompontent::Instance().GetOverTime(); },
            .click = OpenPass,
            .afterLevel = ShowPassGain};
}

FeatureButton WinStreak() {
    return {.kind = FunctionOpenType::WinStreak,
            .badge = RedPointEvt::WinStreak,
            .window = WinName::WinStreak,
            .isOpen = [](int) { return WinStreakComponent::Instance().OpenStatus; },
            .overTime = [](int) { return static_cast<float>(WinStreakComponent::Instance().GetOverTime()); }};
}

// The window depends on the league's state, so OpenLeague picks it at the tap.
FeatureButton League() {
    return {.kind = FunctionOpenType::League,
            .badge = RedPointEvt::League,
            .isOpen = [](int) { return LeagueCompontent::Instance().OpenStatus; },
            .overTime = [](int) { return LeagueCompontent::Instance().GetOverTime(); },
            // A league that has ended but still holds its gifts shows a still countdown.
            .isTimed = [](int) { return LeagueCompontent::Instance().GetOverTime() > 0; },
            .click = OpenLeague,
            .refresh =
                [](FunctionOpenCheck& button) {
                    // isTimed is false by now, so the zero has to be written here.
                    if (LeagueCompontent::Instance().GetOverTime() <= 0)
                        button.SetTimeText(TimeUtils::ConvertTimeToHHMMSS(0));
                    // The picture follows the day's row, and stays as it was while there is none.
                    if (const GatherConf* day = LeagueCompontent::Instance().curConf)
                        UIExp::setSprite(button.GetComponent<Image>(), day->ButtonSprite(), true);
                },
            .afterLevel = ShowLeagueGain};
}

}  // namespace bellhop::EventButtons
