#include "progression/levels/LevelDataWin.h"

#include "core/tables/StringConfMgr.h"
#include "engine/widgets/Text.h"
#include "level/driver/FightLogic.h"
#include "progression/levels/LevelCompontents.h"
#include "ui/UIExp.h"

namespace bellhop {
namespace {

constexpr int kLevelText = 10006;
constexpr int kHardLevelText = 10041;

}  // namespace

bool LevelDataWin::CanShow() const {
    return !LevelCompontents::Instance().HotelHasComplate();
}

void LevelDataWin::CacheComponent() {
    WindowBase::CacheComponent();
    HookClose();
    levelTargetCom.Init(Require("content/LevelTargetCom"), Name());
    levelItems.Collect(*GetObject());
    OnClick("content/objDifficulty/btnDifficulty", {this, &LevelDataWin::OnClickPlay});
    OnClick("content/objEasy/btnEasy", {this, &LevelDataWin::OnClickPlay});
}

void LevelDataWin::OnShow() {
    WindowBase::OnShow();
    const LevelCompontents& levels = LevelCompontents::Instance();
    const bool hard = levels.GetLevelMode() == LevelConf::kHardMode;
    Require("content/objDifficulty")->SetActive(hard);
    Require("content/objEasy")->SetActive(!hard);
    UIExp::setText(Require<Text>("content/txtLevel"),
                   Localized(hard ? kHardLevelText : kLevelText, levels.TempLevel()));
    levelTargetCom.UpdateData();
    levelItems.UpdateData(Name());
}

void LevelDataWin::OnClickClose() {
    Hide();
    if (FightLogic::Instance().InFighScene()) FightLogic::Instance().LeaveFight();
}

void LevelDataWin::OnClickPlay() {
    Hide();
    if (FightLogic::Instance().EnterLevel()) levelItems.AddUesItems();
}

}  // namespace bellhop
