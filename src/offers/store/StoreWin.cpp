/*
 * Runs the store window: it picks the page to show, keeps the diamond count current and presents
 * what a payment brought. Opening the window rebuilds the pages in StoreConfMgr, and ShowPage then
 * sets the shared `firstOpen` flag that the cells read as well. Events from the "more" button, the
 * payment flow and the currency lead back into the window's methods.
 */
#include "offers/store/StoreWin.h"

#include "core/events/EvtName.h"
#include "engine/widgets/Text.h"
#include "host/analytics/DataCollectMgr.h"
#include "offers/store/StoreConf.h"
#include "progression/items/ItemComponent.h"
#include "progression/player/GlobCompontents.h"
#include "progression/rewards/Rewards.h"
#include "ui/UIExp.h"
#include "ui/animation/WinPopAni.h"
#include "ui/lists/VScrollView.h"

namespace bellhop {
namespace {

constexpr float kPageChangeTime = 0.1f;

int CellCount() {
    return static_cast<int>(StoreConfMgr::Instance().CurrentPage().size());
}

}  // namespace

void StoreWin::CacheComponent() {
    WindowBase::CacheComponent();
    HookClose("objStore/btnClose");
    txtDiamond = Require<Text>("objStore/Diamond/txtDiamond");
    goodsList = Require<VScrollView>("objStore/VScrollView");
    navButtons = Require("navButtons");
    navButtons->SetActive(false);
    // HeldButton also signals false when it is disabled, so hiding the navigation buttons in
    // mid-press clears the list's flag.
    Require<HeldButton>("navButtons/leftVButtonNoText")->onHeld.Add({goodsList, [list = goodsList](bool held) {
                                                                         list->isLeftBtnDown = held;
                                                                     }});
    Require<HeldButton>("navButtons/rightVButtonNoText")->onHeld.Add({goodsList, [list = goodsList](bool held) {
                                                                          list->isRightBtnDown = held;
                                                                      }});
}

void StoreWin::AddListener() {
    AddListen(EvtName::StoreShowAllGoods, {this, &StoreWin::ShowAllGoods});
    AddListen(EvtName::OnPayEnd, {this, &StoreWin::OnPayEnd});
    AddListen(EvtName::OnCurrencyUpdate, {this, &StoreWin::ShowDiamonds});
}

void StoreWin::OnShow() {
    WindowBase::OnShow();
    // The pages must be rebuilt before ShowPage, which counts their cells, and before
    // `canFirstOpen` is read.
    StoreConfMgr::Instance().UpdateShowConifgs();
    ShowPage(StoreConfMgr::Instance().canFirstOpen);
    ShowDiamonds();
    DataCollectMgr::Instance().CollectWin(DataCollectKey::TotalOpen, Name());
}

void StoreWin::OnClickClose() {
    Require<WinPopAni>(".")->CloseWinAnim({this, &StoreWin::Hide});
    DataCollectMgr::Instance().CollectWin(DataCollectKey::SelfClose, Name());
}

void StoreWin::ShowPage(bool shortPage) {
    // The flag has to change first, because CellCount and the cells themselves go through
    // CurrentPage, which depends on it.
    StoreConfMgr::Instance().firstOpen = shortPage;
    navButtons->SetActive(!shortPage);
    goodsList->Init(CellCount(), nullptr, true);
}

void StoreWin::ShowAllGoods() {
    ShowPage(false);
    // The new page is set up first, then the list is hidden for a tenth of a second.
    goodsList->SetActive(false);
    TimerMgr::Instance().AddTimer(kPageChangeTime, {this, [this] { goodsList->SetActive(true); }}, false);
}

void StoreWin::ShowDiamonds() {
    UIExp::setText(txtDiamond, ItemComponent::Instance().Got);
}

// The event carries success and then the row's id. A failed payment or an unknown id shows
// nothing.
void StoreWin::OnPayEnd(const EventArgs& values) {
    const StoreConf* row = values.Get<bool>(0) ? StoreConfMgr::Instance().GetModel(values.Get<int>(1)) : nullptr;
    if (!row) return;
    std::vector<int> counts = row->num;
    // The counts are doubled in a copy, so {60, 2} becomes {120, 4} and the table row stays as it
    // is. The first purchase is recorded after that test, and the list is then set up again so its
    // cells read the new state.
    if (row->IsDoublePending()) {
        for (int& count : counts) count *= 2;
        GlobCompontents::Instance().SetFirstRecharge(row->id);
        goodsList->Init(CellCount());
    }
    Rewards::Show(row->itemId, counts, {}, Name());
}

}  // namespace bellhop
