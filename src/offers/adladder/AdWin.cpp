/*
 * Draws the ladder of video gifts and pays a step when a video has been watched. The window and
 * its cells keep no progress of their own: both read it from the shared WatchAdCompontents. A tap
 * on the watch button asks AdMgr for a video, whose answer comes back to OnAdBack; that pays the
 * step first and then sends an event on which the listening cells redraw themselves. Opening the
 * window, or refreshing it when a new day starts, rebuilds the whole list.
 */
#include "offers/adladder/AdWin.h"

#include "core/events/EvtManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "host/ads/AdMgr.h"
#include "host/analytics/DataCollectMgr.h"
#include "offers/adladder/WatchAdCompontents.h"
#include "progression/items/ItemConf.h"
#include "progression/rewards/GiftPackConf.h"
#include "ui/UIExp.h"
#include "ui/animation/WinPopAni.h"
#include "ui/controls/AutoSizeImage.h"

namespace bellhop {
namespace {

constexpr int kStepsBehindInView = 2;
constexpr int kBigStepInterval = 5;
constexpr float kEffectTurnTime = 5;

WatchAdCompontents& Ladder() {
    return WatchAdCompontents::Instance();
}

void SetWidth(Object& object, float width) {
    object.SetSize({width, object.Size().y});
}

}  // namespace

void AdWin::CacheComponent() {
    WindowBase::CacheComponent();
    stepList = Require<VScrollView>("objAd/VScrollView");
    content = Require("objAd/VScrollView/ViewPort/Content");
    HookClose("objAd/btnClose");
    OnClick("objAd/btnWatch", {this, &AdWin::OnClickWatch});
    // The step count is read at the tap, not when the window is built, because the ladder's last
    // gift can be replaced while the window exists.
    OnClick("objAd/btnSkipLast", {this, [this] { stepList->UpdateContentPosition(Ladder().StepCount() - 1); }});
    const Ref txtTime = Require<Text>("objAd/txtTime");
    Ladder().refreshTime.AddChange(
        {txtTime, [txtTime](const std::string&, const std::string& time) { UIExp::setText(txtTime, time); }}, true);
}

void AdWin::OnShow() {
    WindowBase::OnShow();
    Refresh();
    DataCollectMgr::Instance().CollectWin(DataCollectKey::TotalOpen, Name());
}

void AdWin::Refresh() {
    WindowBase::Refresh();
    stepList->Init(Ladder().StepCount(), nullptr, true);
    // This position stands only near the end of the ladder. Before that, ShowProgress moves the
    // list again, to leave two taken steps in view.
    stepList->UpdateContentPosition(Ladder().CurProgress());
    ShowProgress();
    ShowLastGift();
}

void AdWin::ShowProgress() {
    const int steps = Ladder().StepCount();
    const int progress = Ladder().CurProgress();
    // With 20 steps, progress 5 asks for position 3; from progress 18 on the list stays where it
    // is.
    if (progress < steps - kStepsBehindInView) stepList->UpdateContentPosition(progress - kStepsBehindInView);

    // The bar runs from the middle of the first cell to the middle of the last.
    const float length = std::max(0.0f, content->Size().x - content->Require("AdCell")->Size().x);
    // Twenty cells have 19 gaps between their middles, so progress 1 fills 1/19 and progress 19
    // already fills the bar. The inner maximum avoids a division by zero on a ladder of one step.
    const float reached =
        progress >= steps ? 1 : static_cast<float>(progress) / static_cast<float>(std::max(steps - 1, 1));
    SetWidth(*content->Require("imgProgressBg"), length);
    SetWidth(*content->Require("imgProgressBg/imgProgress"), length * reached);
    Require("objAd/btnWatch")->SetActive(progress < steps);
    Require("objAd/txtFinished")->SetActive(progress >= steps);
}

// An outfit at the top of the ladder gets a button that leads there.
void AdWin::ShowLastGift() {
    Object* btnSkipLast = Require("objAd/btnSkipLast");
    // Hidden first, so that a missing gift or one without an outfit leaves no button from an
    // earlier refresh.
    btnSkipLast->SetActive(false);
    const GiftPackConf* gift = Ladder().GetWatchAdRewardConfig(Ladder().StepCount() - 1);
    if (!gift) return;
    for (const int id : gift->itemid) {
        const ItemConf* item = ItemConfMgr::Instance().GetModel(id);
        if (!item || item->type != ItemType::Outfit) continue;
        btnSkipLast->SetActive(true);
        return btnSkipLast->Require<AutoSizeImage>("imgLastIcon")->SetSprite(item->icon);
    }
}

void AdWin::OnClickWatch() {
    // Progress counts from 0 and the label from 1: after four steps it names the fifth video.
    AdMgr::Instance().ShowRewardAd({this, &AdWin::OnAdBack}, Format("免费广告第{}个", Ladder().CurProgress() + 1));
}

void AdWin::OnAdBack(bool rewarded) {
    // The order matters: GetReward pays, so it must not run for a video that earned nothing.
    if (!rewarded || !Ladder().GetReward()) return;
    // Progress has moved on by now, so the cells that redraw mark the paid step as received and
    // light the next.
    EvtManager::Instance().DispatchEvent(EvtName::OnWatchOnceAdComplete);
    ShowProgress();
}

void AdWin::OnClickClose() {
    Require<WinPopAni>(".")->CloseWinAnim({this, &AdWin::Hide});
    DataCollectMgr::Instance().CollectWin(DataCollectKey::SelfClose, Name());
}

void AdCell::Describe(Fields& fields) {
    fields("targetAngle", targetAngle);
    fields("iconScale", scale);
    fields("minReceiveSize", minReceiveSize);
    fields("maxReceiveSize", maxReceiveSize);
}

void AdCell::AddListens() {
    EvtManager::Instance().AddListener(EvtName::OnWatchOnceAdComplete, {this, &AdCell::UpdateData});
}

void AdCell::RemoveListens() {
    EvtManager::Instance().RemoveListener(EvtName::OnWatchOnceAdComplete, {this, &AdCell::UpdateData});
    // A turn that ends starts the next one through TurnEffect, so without this it would go on for
    // a cell that no longer listens.
    turning.Kill();
}

void AdCell::OnShow(int idx) {
    VScrollCell::OnShow(idx);
    UpdateData();
}

// Runs when the cell is shown and again after each paid video, so it sets both states of
// everything that depends on progress.
void AdCell::UpdateData() {
    const GiftPackConf* gift = Ladder().GetWatchAdRewardConfig(index);
    if (!gift) return;
    // A cell has room for one item, so just the first of the bundle is drawn. Both of its lists
    // must have an entry.
    UIExp::setText(Require<Text>("txtNum"), gift->num.front());
    if (const ItemConf* item = ItemConfMgr::Instance().GetModel(gift->itemid.front())) {
        Require("imgIcon")->SetLocalScale(item->type == ItemType::Currency ? 1 : scale);
        UIExp::setSprite(Require<Image>("imgIcon"), item->icon, true);
    }
    UIExp::setText(Require<Text>("imgIndex/txtProgress"), index + 1);

    // Indexes 4, 9 and 14 are the big steps 5, 10 and 15.
    const bool big = (index + 1) % kBigStepInterval == 0;
    UIExp::setSprite(Require<Image>("imgbg"), big ? "sz-bg3" : "sz-bg2");
    for (Object* frame : {Require("imgbg"), Require("objReceived")})
        frame->SetSize(big ? maxReceiveSize : minReceiveSize);
    Require("objReceived")->SetActive(index < Ladder().CurProgress());

    // The old turn has to end before another may start, or two would rotate the same object.
    turning.Kill();
    Require("imgEffect")->SetActive(index == Ladder().CurProgress());
    if (index == Ladder().CurProgress()) TurnEffect();
}

void AdCell::TurnEffect() {
    Object* effect = Require("imgEffect");
    // Each turn starts from zero. Linear easing keeps the speed even where one turn passes into
    // the next.
    effect->SetLocalRotation(0);
    turning = Tween::RotateBy(effect, targetAngle, kEffectTurnTime);
    turning.SetEase(Ease::Linear).OnComplete({this, &AdCell::TurnEffect});
}

}  // namespace bellhop
