/*
 * Fills the popup shown before a level and passes the player's choice on. CacheComponent wires the
 * parts up, OnShow refreshes them from the current level, and the closing animation ends by
 * releasing what OnShow loaded. ShowLevelHeading is a free function, so it needs nothing from this
 * window but a content object with the expected children.
 */
#include "progression/levels/LevelDataWin.h"

#include "core/tables/StringConfMgr.h"
#include "engine/widgets/Text.h"
#include "level/driver/FightLogic.h"
#include "liveevents/EventTips.h"
#include "liveevents/battlepass/BattlePassCompontent.h"
#include "progression/levels/LevelCompontents.h"
#include "ui/UIExp.h"

namespace bellhop {
namespace {

constexpr int kLevelText = 10006;
constexpr int kHardLevelText = 10041;

}  // namespace

void ShowLevelHeading(const Object& content, int number) {
    const bool hard = LevelCompontents::Instance().GetLevelMode() == LevelConf::kHardMode;
    content.Require("objDifficulty")->SetActive(hard);
    content.Require("objEasy")->SetActive(!hard);
    UIExp::setText(content.Require<Text>("txtLevel"), Localized(hard ? kHardLevelText : kLevelText, number));
}

bool LevelDataWin::CanShow() const {
    return !LevelCompontents::Instance().HotelHasComplate();
}

void LevelDataWin::CacheComponent() {
    WindowBase::CacheComponent();
    HookClose();
    levelTargetCom.Init(Require("content/LevelTargetCom"), Name());
    levelItems.Collect(*GetObject());
    // Both buttons share one handler, because ShowLevelHeading leaves only one of their two
    // parents active.
    OnClick("content/objDifficulty/btnDifficulty", {this, &LevelDataWin::OnClickPlay});
    OnClick("content/objEasy/btnEasy", {this, &LevelDataWin::OnClickPlay});
}

void LevelDataWin::OnShow() {
    WindowBase::OnShow();
    ShowLevelHeading(*Require("content"), LevelCompontents::Instance().TempLevel());
    levelTargetCom.UpdateData();
    levelItems.UpdateData(Name());
    EventTips::LoadSavingPot(savingPotObj, Require("content"));
    EventTips::LoadWinStreak(winStreakTip, Require("content"));
    const BattlePassCompontent& pass = BattlePassCompontent::Instance();
    Require("content/BattlePassScore")->SetActive(pass.OpenStatus);
    Require<Text>("content/BattlePassScore/txtBattlePassScore")
        ->SetText(pass.OpenStatus ? std::to_string(pass.GetAddScore()) : "");
}

void LevelDataWin::OnHideAniComplate() {
    // These two are kept until the closing animation has ended, so they do not vanish while the
    // window is still on screen. OnShow loads them again.
    savingPotObj.Release();
    winStreakTip.Release();
    WindowBase::OnHideAniComplate();
}

void LevelDataWin::OnClickClose() {
    Hide();
    if (FightLogic::Instance().InFighScene()) FightLogic::Instance().LeaveFight();
}

void LevelDataWin::OnClickPlay() {
    Hide();
    // The order matters: boosters are added only once EnterLevel has reported success, so a
    // refused entry skips them.
    if (FightLogic::Instance().EnterLevel()) levelItems.AddUesItems();
}

}  // namespace bellhop
