/*
 * Lets the player go on with a paused level or give it up, in two windows. Continue hides either
 * window and resumes the fight. Exit in the first gives nothing up: it opens a second window that
 * depends on the kind of level, and the fight stays paused meanwhile. In FightExitWin a second
 * Exit ends the level.
 */
#include "level/hud/FightPauseWin.h"

#include "core/tables/StringConfMgr.h"
#include "engine/widgets/Text.h"
#include "level/driver/FightLogic.h"
#include "liveevents/winstreak/WinStreakComponent.h"
#include "progression/levels/LevelCompontents.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr int kLevelNumber = 10006;
constexpr int kLeavingCostsEnergy = 10660;
constexpr int kLeavingCostsStreak = 10775;

}  // namespace

void FightPauseWin::CacheComponent() {
    WindowBase::CacheComponent();
    levelItems.Collect(*GetObject());
    OnClick("content/buttons/btnContinue", {this, &FightPauseWin::OnClickContinue});
    OnClick("content/buttons/btnExit", {this, &FightPauseWin::OnClickExit});
}

void FightPauseWin::OnShow() {
    WindowBase::OnShow();
    const LevelCompontents& level = LevelCompontents::Instance();
    // The first level cannot be left from here.
    Require("content/buttons/btnExit")->SetActive(level.curLevel != kFirstLevel);
    const int number = level.IsSpurLevel ? SpurLevelNumber(level.curLevel) : level.TempLevel();
    Require<Text>("content/txtLevel")->SetText(Localized(kLevelNumber, number));
    levelItems.UpdateData(Name());
}

void FightPauseWin::OnClickContinue() {
    // Selected boosters are added before the fight resumes.
    levelItems.AddUesItems();
    Hide();
    FightLogic::Instance().ResumeFight();
}

void FightPauseWin::OnClickExit() {
    Hide();
    WindowMgr::Instance().OpenWin(LevelCompontents::Instance().IsSpurLevel ? WinName::SpurLevelExit
                                                                           : WinName::FightExit);
}

void FightExitWin::CacheComponent() {
    WindowBase::CacheComponent();
    OnClick("content/btnContinue", {this, &FightExitWin::OnClickContinue});
    OnClick("content/btnExit", {this, &FightExitWin::OnClickExit});
}

void FightExitWin::OnShow() {
    WindowBase::OnShow();
    // Once the streak is completed there is none to lose, so the text warns of energy instead.
    const bool streakAtStake = !WinStreakComponent::Instance().ComplatedAll();
    Require("content/Icons/objWinStreak")->SetActive(streakAtStake);
    Require<Text>("content/txtDes")->SetText(Localized(streakAtStake ? kLeavingCostsStreak : kLeavingCostsEnergy));
}

void FightExitWin::OnClickContinue() {
    // A further click after the window has hidden must not resume the fight again.
    if (!IsShow()) return;
    Hide();
    FightLogic::Instance().ResumeFight();
}

void FightExitWin::OnClickExit() {
    if (!IsShow()) return;
    FightLogic::Instance().OnExit();
    Hide();
}

}  // namespace bellhop
