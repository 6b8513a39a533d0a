/*
 * Drives the battle pass screen and the two windows that go with it, one selling the paid track
 * and one ending the pass. The screen loads its main panel and the repeating gift separately, and
 * the gift waits for whichever comes last, its own load or the list's end cell. Closing has two
 * stages: hiding reports the time spent, and the end of the hide animation frees the loaded
 * children and returns to the main screen, unless a level begins. The other two windows reach the
 * screen through Shown(), refreshing or hiding it only if it is still up.
 */
#include "liveevents/battlepass/BattlePassWin.h"

#include "core/events/EvtName.h"
#include "core/tables/StringConfMgr.h"
#include "engine/platform/Clock.h"
#include "host/analytics/DataCollectMgr.h"
#include "level/driver/FightLogic.h"
#include "level/scene/LevelMgr.h"
#include "liveevents/battlepass/BattlePassCompontent.h"
#include "liveevents/battlepass/BattlePassMain.h"
#include "progression/items/ItemComponent.h"

namespace bellhop {

BattlePassWin* BattlePassWin::Shown() {
    auto* window = WindowMgr::Instance().GetWindow<BattlePassWin>(WinName::BattlePass);
    return window && window->IsShow() ? window : nullptr;
}

void BattlePassWin::OnShow() {
    WindowBase::OnShow();
    // Taken before the early exit, so that OnHide counts from this showing even when there is no
    // pass to show.
    showTimePoint = Clock::RealTime();
    const BattlePassCompontent& pass = BattlePassCompontent::Instance();
    if (!pass.curConf) return Hide();
    SetSprite("fullScreen", pass.curConf->winbg);
    autoOpenChild = winDatas.Text(0);
    objEndCell.Load(pass.GetChildWinName("BattlePassLastGift"), GetObject(), {this, &BattlePassWin::PlaceEndContent});
    ShowMain();
}

void BattlePassWin::OnHide() {
    WindowBase::OnHide();
    const int seconds = static_cast<int>(Clock::RealTime() - showTimePoint);
    DataCollectMgr::Instance().CollectBattlePass(DataCollectKey::BattlePassWaitTime, std::to_string(seconds));
}

void BattlePassWin::OnHideAniComplate() {
    PassingWin::OnHideAniComplate();
    // Has to come before main.Release(), since MainPanel() finds the panel through `main`.
    if (MainPanel()) MainPanel()->Destory();
    objEndCell.Release();
    main.Release();
    // Closed because a level begins: the way back from it opens the main screen.
    if (FightLogic::Instance().InFighScene()) return;
    LevelMgr::Instance().enterMainStatus = EnterMainStatus::WindowClosed;
    WindowMgr::Instance().OpenWin(WinName::Main);
}

BattlePassMain* BattlePassWin::MainPanel() const {
    return main.Get() ? main.Get()->Require<BattlePassMain>(".") : nullptr;
}

void BattlePassWin::ShowMain() {
    if (MainPanel()) return MainPanel()->Refresh();
    // The close button is part of that panel, so without it the player could never leave.
    main.Load(BattlePassCompontent::Instance().GetChildWinName(WinName::BattlePassMain), GetObject(),
              {this, &BattlePassWin::OnMainLoaded}, {this, &BattlePassWin::Hide});
}

void BattlePassWin::OnMainLoaded() {
    MainPanel()->Show();
    // The exchange empties the name, so a later load of the panel does not open the child again.
    if (!autoOpenChild.empty()) MainPanel()->ShowChild(std::exchange(autoOpenChild, {}));
}

void BattlePassWin::ShowGoldWin() {
    if (MainPanel()) MainPanel()->ShowChild(WinName::BattlePassGold);
}

void BattlePassWin::OnEndCellShow(Object* anchor) {
    endCell = anchor;
    PlaceEndContent();
}

// Runs both when the gift has loaded and when the end cell comes into view, in whichever order.
// Without content it does nothing; without a cell the content stays hidden until OnEndCellShow
// calls again.
void BattlePassWin::PlaceEndContent() {
    Object* content = objEndCell.Get();
    if (!content) return;
    if (endCell) content->SetParent(endCell);
    content->SetActive(endCell != nullptr);
}

void BattlePassGoldWin::CacheComponent() {
    WindowBase::CacheComponent();
    HookClose();
    OnClick("content/btnBuy", [] { BattlePassCompontent::Instance().BuyGold(); });
    SetText("content/btnBuy/txt", Localized(kPassPriceText, BattlePassCompontent::Instance().GoldPrice));
}

void BattlePassGoldWin::AddListener() {
    AddListen(EvtName::OnPayEnd, {this, &BattlePassGoldWin::OnPayEnd});
}

void BattlePassGoldWin::OnShow() {
    WindowBase::OnShow();
    SetSprite("content/imgEffect (1)/VImage", ItemComponent::Instance().GoldIcon() + "-3");
}

void BattlePassGoldWin::OnPayEnd(const EventArgs& values) {
    // A payment that ends with false leaves the offer open.
    if (values.Get<bool>(0)) Hide();
}

void BattlePassGoldWin::OnHideAniComplate() {
    PassingWin::OnHideAniComplate();
    if (BattlePassWin* window = BattlePassWin::Shown()) window->ShowMain();
}

void BattlePassEndWin::CacheComponent() {
    WindowBase::CacheComponent();
    HookClose("content/btnYes");
}

void BattlePassEndWin::OnHideAniComplate() {
    PassingWin::OnHideAniComplate();
    // Settled before the main screen returns, so that its button shows the next pass.
    BattlePassCompontent::Instance().ReceiveAll();
    // Comes after ReceiveAll, so the old pass is paid out before the next can take its place.
    BattlePassCompontent::Instance().UpdateData();
    if (BattlePassWin* window = BattlePassWin::Shown()) window->Hide();
}

}  // namespace bellhop
