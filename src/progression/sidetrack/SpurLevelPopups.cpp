/*
 * Runs the windows around a side track level: the start, the offer of a ticket, the loss and the
 * exit. They read progress from LevelCompontents and hand the outcome to FightLogic, which enters,
 * resumes or ends the level. Three of them warn whether failing or leaving costs steps, and the
 * wording depends on whether the level is a checkpoint. Answers to adverts arrive later, so their
 * handlers check what is still on show before touching it.
 */
#include "progression/sidetrack/SpurLevelPopups.h"

#include "core/tables/GlobalConfMgr.h"
#include "core/tables/StringConfMgr.h"
#include "engine/widgets/Text.h"
#include "host/ads/AdMgr.h"
#include "host/analytics/DataCollectMgr.h"
#include "level/driver/FightLogic.h"
#include "level/ending/FailWin.h"
#include "progression/items/ItemComponent.h"
#include "progression/items/ItemConf.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/levels/LevelDataWin.h"
#include "progression/player/GlobCompontents.h"
#include "progression/sidetrack/SpurLevelWin.h"
#include "ui/UIExp.h"
#include "ui/UIUtils.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr int kLeavingStepsBackText = 10895;
constexpr int kCheckpointText = 10896;
constexpr int kLossStepsBackText = 10897;
constexpr int kLossWouldStepBackText = 10907;

LevelCompontents& Levels() {
    return LevelCompontents::Instance();
}

}  // namespace

void SpurLevelStartWin::CacheComponent() {
    WindowBase::CacheComponent();
    HookClose();
    levelTargetCom.Init(Require("content/LevelTargetCom"), Name());
    levelItems.Collect(*GetObject());
    OnClick("content/objDifficulty/btnDifficulty", {this, &SpurLevelStartWin::OnClickPlay});
    OnClick("content/objEasy/btnEasy", {this, &SpurLevelStartWin::OnClickPlay});
}

void SpurLevelStartWin::OnShow() {
    WindowBase::OnShow();
    ShowLevelHeading(*Require("content"), Levels().TempSpurLevel());
    levelTargetCom.UpdateData();
    levelItems.UpdateData(Name());
    // A checkpoint gets its own text, as the warning about stepping back is for the other levels.
    UIExp::setText(Require<Text>("content/BubbleTips/txtshow"),
                   Localized(IsSpurCheckpoint(Levels().curSpurlevel) ? kCheckpointText : kLossWouldStepBackText));
}

void SpurLevelStartWin::OnClickPlay() {
    Hide();
    // If the level cannot be entered, the track window stays open and the chosen items are not
    // passed on.
    if (!FightLogic::Instance().EnterSpuerLevel()) return;
    WindowMgr::Instance().CloseWin(WinName::SpurLevel);
    levelItems.AddUesItems();
}

void SpurLevelTicketWin::CacheComponent() {
    WindowBase::CacheComponent();
    HookClose();
    OnClick("content/btnShop", {this, &SpurLevelTicketWin::OnClickShop});
    OnClick("content/btnFree", {this, &SpurLevelTicketWin::OnClickFree});
    // Written once per window, which is enough because OnHideAniComplate disposes of it and the
    // next opening builds it anew.
    UIExp::setText(Require<Text>("content/btnShop/txtCost"), GlobalConfMgr::Instance().SpurTicketPrice());
}

void SpurLevelTicketWin::OnHideAniComplate() {
    WindowBase::OnHideAniComplate();
    Dispose();
}

void SpurLevelTicketWin::OnClickShop() {
    const int price = GlobalConfMgr::Instance().SpurTicketPrice();
    // Without enough diamonds nothing is taken; this window gives way to the store, which is told
    // its name.
    if (!ItemComponent::Instance().GotEnoug(price)) {
        Hide();
        return GlobCompontents::Instance().OpenStoreWin(StorePath::DiamondsShort, WinName::SpurLevelTicket);
    }
    DataCollectMgr::Instance().CollectGotUes("购买支线挑战券");
    ItemComponent::Instance().SubItem(ItemId::Diamond, price);
    // A purchase ends in the same place as a watched advert, so the ticket is added in one spot
    // for both.
    OnAdBack(true);
}

void SpurLevelTicketWin::OnClickFree() {
    AdMgr::Instance().ShowRewardAd({this, &SpurLevelTicketWin::OnAdBack}, "领取支线关卡入场券");
}

void SpurLevelTicketWin::OnAdBack(bool rewarded) {
    if (!rewarded) return;
    // The ticket is granted before anything is animated, so the player has it even if the track
    // window is gone.
    ItemComponent::Instance().AddItemNum(ItemId::SpurTicket, 1);
    // Below the limit the window stays open, so that another ticket can be fetched.
    if (ItemComponent::Instance().SpurLevelTiket() >= GlobalConfMgr::Instance().MaxSpurTicket()) Hide();
    const SpurLevelWin* track = SpurLevelWin::Shown();
    if (!track) return;
    UIUtils::MoveItemAni(ItemConfMgr::Instance().IconOf(ItemId::SpurTicket), GetObject()->Position(),
                         track->GetTicketIconPos(), [] {
                             // The track may close while the ticket flies, so it is looked up
                             // again on landing, which is also when the shown count is renewed.
                             if (SpurLevelWin* stillShown = SpurLevelWin::Shown()) stillShown->UpdateTicket();
                         });
}

void SpurLevelFailWin::CacheComponent() {
    WindowBase::CacheComponent();
    levelTargetCom.Init(Require("content/LevelTargetCom"), Name());
    OnClick("content/btnAd", {this, &SpurLevelFailWin::OnClickAd});
    OnClick("content/btnCloseRePlay", {this, &SpurLevelFailWin::OnClickCloseRePlay});
    // Both buttons accept the loss; OnShow decides whether btnExit is there at all.
    OnClick("content/btnExit", {this, &SpurLevelFailWin::OnClickCloseRePlay});
    OnClick("content/btnUpgrade", [] { WindowMgr::Instance().OpenWin(WinName::Upgrade); });
}

void SpurLevelFailWin::OnShow() {
    WindowBase::OnShow();
    levelTargetCom.UpdateData();
    UIExp::setText(Require<Text>("content/txtFailCountTip"), FailReasonText());
    const bool checkpoint = IsSpurCheckpoint(Levels().curLevel);
    // On a checkpoint there is no step back to avert, so the exit takes the place of the advert.
    Require("content/btnExit")->SetActive(checkpoint);
    Require("content/btnAd")->SetActive(!checkpoint);
    UIExp::setText(Require<Text>("content/txtFailTips"), Localized(checkpoint ? kCheckpointText : kLossStepsBackText));
}

void SpurLevelFailWin::OnClickAd() {
    AdMgr::Instance().ShowRewardAd({this, &SpurLevelFailWin::OnAdBack}, "支线关卡失败不回退");
}

void SpurLevelFailWin::OnAdBack(bool rewarded) {
    // A late answer finds the loss booked already.
    if (!rewarded || !IsShow()) return;
    // Set before the loss is handed on, so that FightLogic is called with the flag already up.
    // From here the path is the same as for a plain refusal.
    Levels().spurLevelBack = true;
    OnClickCloseRePlay();
}

void SpurLevelFailWin::OnClickCloseRePlay() {
    Hide();
    // Turning down the revival is what passes the loss on to FightLogic.
    FightLogic::Instance().OnCanelReive();
}

void SpurLevelExitWin::CacheComponent() {
    // No close button is hooked here, unlike in the start and ticket windows: the two buttons lead
    // either back into the level or out of it.
    WindowBase::CacheComponent();
    OnClick("content/btnContinue", {this, &SpurLevelExitWin::OnClickContinue});
    OnClick("content/btnExit", {this, &SpurLevelExitWin::OnClickExit});
}

void SpurLevelExitWin::OnShow() {
    WindowBase::OnShow();
    // Goes by curLevel, the level being played, whereas the start window asks about curSpurlevel.
    UIExp::setText(Require<Text>("content/txtDes"),
                   Localized(IsSpurCheckpoint(Levels().curLevel) ? kCheckpointText : kLeavingStepsBackText));
}

void SpurLevelExitWin::OnClickContinue() {
    Hide();
    // The level continues only through this call; hiding the window alone does not resume it.
    FightLogic::Instance().ResumeFight();
}

void SpurLevelExitWin::OnClickExit() {
    Hide();
    FightLogic::Instance().OnExit();
}

}  // namespace bellhop
