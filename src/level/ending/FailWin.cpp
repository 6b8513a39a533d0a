/*
 * Shows why a main level was lost beside its targets, and offers the ways on. A replay must first
 * be granted by TryStartLevel, while closing goes through FightLogic::LeaveFight. By then the
 * fight's data is reset, so leaving costs nothing more.
 */
#include "level/ending/FailWin.h"

#include "core/tables/StringConfMgr.h"
#include "engine/widgets/Text.h"
#include "level/driver/FightLogic.h"
#include "progression/levels/LevelCompontents.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr int kTargetMissed = 10025;
constexpr int kConditionBroken = 10035;

}  // namespace

std::string FailReasonText() {
    // Reasons above None are broken conditions; all others, None included, read as a missed
    // target.
    return Localized(LevelCompontents::Instance().FailReason > FailCondition::None ? kConditionBroken : kTargetMissed);
}

void FailWin::CacheComponent() {
    WindowBase::CacheComponent();
    levelTargetCom.Init(Require("content/LevelTargetCom"), Name());
    HookClose("content/btnCloseRePlay");
    OnClick("content/btnReplay", {this, &FailWin::OnClickReplay});
    OnClick("content/btnUpgrade", [] { WindowMgr::Instance().OpenWin(WinName::Upgrade); });
}

void FailWin::OnShow() {
    WindowBase::OnShow();
    levelTargetCom.UpdateData();
    Require<Text>("content/txtFailCountTip")->SetText(FailReasonText());
}

void FailWin::OnClickReplay() {
    // When the start is refused, the window stays open so that the player can still choose another
    // way.
    if (!LevelCompontents::Instance().TryStartLevel()) return;
    Hide();
    WindowMgr::Instance().OpenWin(WinName::LevelData);
}

void FailWin::OnClickClose() {
    Hide();
    FightLogic::Instance().LeaveFight();
}

}  // namespace bellhop
