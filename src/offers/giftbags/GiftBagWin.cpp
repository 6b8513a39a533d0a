/*
 * Shows and sells single offers and the pair of offers, and asks the question that can precede
 * closing. GiftBagWin takes an offer row, loads the layout the row names and keeps it in giftWins,
 * while DoubleGiftWin works with two fixed offers. Both send a purchase to SDKMgr::Pay and learn
 * the result from the OnPayEnd event. Leaving runs through hideAniName, Hide and
 * OnHideAniComplate, where an offer window is disposed unless the player is only switching offers.
 */
#include "offers/giftbags/GiftBagWin.h"

#include <algorithm>

#include "core/assets/ResMgr.h"
#include "core/events/EvtName.h"
#include "core/tables/StringConfMgr.h"
#include "core/timers/TimeUtils.h"
#include "core/util/VUtils.h"
#include "engine/animation/Animator.h"
#include "engine/base/Element.h"
#include "engine/base/Log.h"
#include "engine/widgets/Text.h"
#include "host/analytics/DataCollectMgr.h"
#include "host/sdk/SDKMgr.h"
#include "offers/giftbags/GiftBagCompontent.h"
#include "offers/store/StoreConf.h"
#include "progression/rewards/BaseItem.h"
#include "progression/rewards/GiftPackConf.h"
#include "ui/UIExp.h"
#include "ui/UIUtils.h"
#include "ui/animation/ClipEventAttach.h"
#include "ui/controls/VButton.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr int kDiscountText = 10672;
constexpr std::string_view kOpenClip = "popOpenWin";
constexpr std::string_view kCloseClip = "popCloseWin";

bool IsListShown() {
    return WindowMgr::Instance().HasShow(WinName::GiftBagList);
}

// Leaving one offer window ends them all. The other one may be hidden and still cached.
void CloseListAnd(std::string_view otherWindow) {
    WindowMgr& windows = WindowMgr::Instance();
    if (IsListShown()) windows.CloseWin(WinName::GiftBagList);
    windows.HasShow(otherWindow) ? windows.CloseWin(otherWindow) : windows.DisposWin(otherWindow);
}

void FillItemSlots(const Object& itemRoot, const StoreConf& goods) {
    // The shortest of the three decides: five slots, three ids and two counts fill two slots, and
    // the others are left as they are.
    const auto count = std::min<ptrdiff_t>({itemRoot.ChildCount(), std::ssize(goods.itemId), std::ssize(goods.num)});
    for (int i = 0; i < count; ++i) itemRoot.Child(i)->Require<BaseItem>(".")->SetData(goods.itemId[i], goods.num[i]);
}

// Answers the seconds left. The text may be null.
int ShowCountDown(Text* text, const UserPayConf& offer) {
    const int seconds = GiftBagCompontent::Instance().GetGiftBagOverTime(offer);
    if (text) UIExp::setText(text, TimeUtils::ConvertTimeToHHMMSS(static_cast<float>(std::max(seconds, 0))));
    return seconds;
}

}  // namespace

// Tenths of the original price still to pay, rounded up: 30 instead of 60 gives exactly 5, and 30
// instead of 68 gives (300 + 67) / 68 = 5 as well. Without a positive original price there is
// nothing to divide by.
std::optional<int> DiscountTenths(int price, int originalPrice) {
    if (originalPrice <= 0) return std::nullopt;
    return (10 * price + originalPrice - 1) / originalPrice;
}

void GiftBagWin::CacheComponent() {
    WindowBase::CacheComponent();
    maskAni = Require<Animator>("maskAni");
}

void GiftBagWin::AddListener() {
    AddListen(EvtName::OnPayEnd, {this, &GiftBagWin::OnPayEnd});
}

void GiftBagWin::OnShow() {
    WindowBase::OnShow();
    // Read before SetActive changes it, so that moving between offers under the list does not
    // replay the clip.
    const bool wasDimmed = maskAni->GetObject()->IsActiveSelf();
    maskAni->SetActive(IsListShown());
    if (!wasDimmed) maskAni->Play("BackMaskShow");
    // Close sets the clip again when it is wanted; a leftover from an earlier close would
    // otherwise carry over to the next hide, whatever caused it.
    hideAniName.clear();
    // The previous offer may still be on its way out.
    if (layout) std::exchange(layout, nullptr)->SetActive(false);

    userpayConf = winDatas.Get<const UserPayConf*>(0);
    storeConf = userpayConf ? StoreConfMgr::Instance().GetModel(userpayConf->storeid) : nullptr;
    if (!storeConf) return Hide();
    const std::string& address = userpayConf->win;
    if (giftWins.contains(address)) return ShowLayout(*giftWins[address]);
    // The address is copied into the callback because userpayConf may belong to another offer by
    // the time the layout arrives.
    ResMgr::Instance().InstantiateAsync(address,
                                        {this, [this, address](Object* loaded) { OnLayoutLoaded(address, loaded); }},
                                        GetObject(), false, false);
}

void GiftBagWin::OnLayoutLoaded(const std::string& address, Object* loaded) {
    // Two requests for one address can be under way at once; the later arrival is not needed.
    if (!IsShow() || giftWins.contains(address)) return ResMgr::Instance().UnLoadInstance(loaded);
    // A layout whose offer has been left meanwhile is still cached, but not shown.
    const bool current = address == userpayConf->win;
    try {
        if (!loaded) throw ContentError("it did not load");
        loaded->Require<VButton>("content/btnClose")->AddListener({this, &GiftBagWin::OnClickClose});
        loaded->Require<VButton>("content/btnShop")->AddListener({this, &GiftBagWin::OnClickShop});
        // The event is ignored while the window is shown, so that only the end of a hide is passed
        // on.
        loaded->Require<ClipEventAttach>(".")->SetEventBack("OnAniComplate", {this, [this] {
                                                                                  if (!IsShow()) OnHideAniComplate();
                                                                              }});
        if (current) ShowLayout(*loaded);
        // Stored last, so a layout that threw above is not found in the cache and is loaded afresh
        // next time.
        giftWins[address] = loaded;
    } catch (const ContentError& error) {
        // The close button is part of the layout, so without one the player could never leave.
        Log::Error("the offer layout {} cannot be shown: {}", address, error.what());
        ResMgr::Instance().UnLoadInstance(loaded);
        // The failure of a layout no longer wanted must not close the offer now on screen.
        if (!current) return;
        CloseListAnd(WinName::DoubleGift);
        Hide();
    }
}

void GiftBagWin::ShowLayout(Object& shown) {
    layout = &shown;
    shown.SetActive(true);
    aniWin = shown.Require<Animator>(".");
    aniWin->Play(kOpenClip);
    // With the list open, maskAni does the dimming for whichever offer is chosen; without it, the
    // layout's own mask does.
    shown.Require("mask")->SetActive(!IsListShown());

    // Layouts differ: these texts and the badge may be absent, whereas the mask, the cost on the
    // button and itemRoot are required.
    const auto setIfThere = [&shown](std::string_view path, std::string_view value) {
        if (Text* text = shown.Find<Text>(path)) UIExp::setText(text, value);
    };
    setIfThere("content/txtPresentPrice", PriceText(storeConf->price));
    setIfThere("content/txtOriginalPrice", PriceText(storeConf->originalPrice));
    if (Object* badge = shown.Find("content/discountTitle")) {
        const std::optional<int> tenths = DiscountTenths(storeConf->price, storeConf->originalPrice);
        if (!tenths) Log::Error("table store, row {}: an offer needs its original price", storeConf->id);
        badge->SetActive(tenths.has_value());
        setIfThere("content/discountTitle/discount", Format("{}{}", tenths.value_or(0), Localized(kDiscountText)));
    }
    UIExp::setText(shown.Require<Text>("content/btnShop/txtCost"), PriceText(storeConf->price));
    FillItemSlots(*shown.Require("content/itemRoot"), *storeConf);

    // Set on every showing, as offers that name the same layout share one cached object and may
    // differ in livetime.
    if (Object* countDown = shown.Find("content/txtCountDown")) countDown->SetActive(userpayConf->livetime > 0);
    if (userpayConf->livetime > 0) AddSecondsUpdateTimer();
}

void GiftBagWin::SecondsUpdate() {
    ShowCountDown(layout->Find<Text>("content/txtCountDown"), *userpayConf);
}

void GiftBagWin::OnClickClose() {
    if (userpayConf->closesure <= 0) return Close();
    WindowMgr& windows = WindowMgr::Instance();
    windows.OpenWin(WinName::GiftBagCloseSure);
    // Close runs only if the player says yes; a no leaves the offer open.
    if (auto* question = windows.GetWindow<GiftBagCloseSureWin>(WinName::GiftBagCloseSure))
        question->SetYesBack({this, &GiftBagWin::Close});
}

void GiftBagWin::Close() {
    hideAniName = kCloseClip;
    CloseListAnd(WinName::DoubleGift);
    Hide();
    DataCollectMgr::Instance().CollectWin(DataCollectKey::SelfClose, storeConf->des);
}

void GiftBagWin::OnClickShop() {
    SDKMgr::Instance().Pay(storeConf->id);
}

void GiftBagWin::OnPayEnd(const EventArgs& values) {
    // An unsuccessful payment leaves the offer open to try again.
    if (values.Get<bool>(0)) Hide();
}

void GiftBagWin::OnHideAniComplate() {
    if (layout) layout->SetActive(false);
    // While the list is open the window is kept with its layouts, so going back to an offer needs
    // no new load.
    if (!IsListShown()) Dispose();
    WindowBase::OnHideAniComplate();
}

void DoubleGiftWin::CacheComponent() {
    WindowBase::CacheComponent();
    HookClose();
    CacheHalf(first, GiftBagCompontent::kFirstOfPair, 1, "content/txtOriginalPriceOne");
    CacheHalf(second, GiftBagCompontent::kSecondOfPair, 2, "content/txtOriginalPriceTwo");
    if (const GiftPackConf* bonus = GiftBagCompontent::PairBonus())
        UIExp::setText(Require<Text>("content/VImage/txtGift3"),
                       EntryOf(bonus->num, 0, "the bonus for a pair of offers"));
}

void DoubleGiftWin::CacheHalf(Half& half, int key, int number, std::string_view pricePath) {
    half.offer = UserPayConfMgr::Instance().GetModel(key);
    half.goods = half.offer ? StoreConfMgr::Instance().GetModel(half.offer->storeid) : nullptr;
    // Failing here is what lets the rest of the class use offer and goods without null checks.
    if (!half.goods) throw ContentError(Format("the offer {} or its store row is missing", key));
    half.button = OnClick(Format("content/btnGift{}", number), {this, [&half] {
                                                                    if (!half.bought)
                                                                        SDKMgr::Instance().Pay(half.goods->id);
                                                                }});
    UIExp::setText(Require<Text>(pricePath), PriceText(half.goods->price));
    UIExp::setText(Require<Text>(Format("content/btnGift{0}/txtGotNum{0}", number)), half.goods->FirstCount());
}

void DoubleGiftWin::AddListener() {
    AddListen(EvtName::OnPayEnd, {this, &DoubleGiftWin::OnPayEnd});
}

void DoubleGiftWin::OnShow() {
    WindowBase::OnShow();
    // True when this opens while a single offer is showing. Unless OnClickClose clears it, hiding
    // then drops the close clip and keeps the window from being disposed.
    isGroupChange = WindowMgr::Instance().HasShow(WinName::GiftBag);
    UpdateBuyStatus();
    AddSecondsUpdateTimer();
    FillItemSlots(*Require("content/btnGift2/itemRoot"), *second.goods);
}

void DoubleGiftWin::UpdateBuyStatus() {
    for (Half* half : {&first, &second}) {
        half->bought = GiftBagCompontent::Instance().CheckGiftBagBuyStatus(*half->offer);
        UIUtils::SetGray(half->button->GetObject(), half->bought);
        half->button->SetEnabled(!half->bought);
    }
    // The marks count purchases; they do not say which.
    Require("content/VImage/objBuyStatus1")->SetActive(first.bought || second.bought);
    Require("content/VImage/objBuyStatus2")->SetActive(first.bought && second.bought);
}

void DoubleGiftWin::SecondsUpdate() {
    // The first offer's time stands for both. Once it is up, the bought state is read again on
    // each update.
    if (ShowCountDown(Require<Text>("content/txtCountDown"), *first.offer) <= 0) UpdateBuyStatus();
}

void DoubleGiftWin::OnPayEnd(const EventArgs& values) {
    if (!values.Get<bool>(0)) return;
    (values.Get<int>(1) == first.goods->id ? first : second).bought = true;
    // The flags set here decide only whether both are bought; UpdateBuyStatus reads them anew from
    // GiftBagCompontent.
    first.bought&& second.bought ? Hide() : UpdateBuyStatus();
}

void DoubleGiftWin::OnClickClose() {
    CloseListAnd(WinName::GiftBag);
    // Cleared before Hide, since OnHide would otherwise drop the clip and OnHideAniComplate would
    // keep the window.
    isGroupChange = false;
    hideAniName = kCloseClip;
    Hide();
}

void DoubleGiftWin::OnHide() {
    WindowBase::OnHide();
    if (isGroupChange) hideAniName.clear();
}

void DoubleGiftWin::OnHideAniComplate() {
    WindowBase::OnHideAniComplate();
    if (!isGroupChange) Dispose();
    DataCollectMgr::Instance().CollectWin(DataCollectKey::SelfClose, Name());
}

void GiftBagCloseSureWin::CacheComponent() {
    WindowBase::CacheComponent();
    OnClick("content/btnYes", {this, [this] {
                                   Hide();
                                   yBack();
                               }});
    HookClose("content/btnNo");
}

// Disposed after either answer; GiftBagWin::OnClickClose opens it anew and hands over the callback
// each time.
void GiftBagCloseSureWin::OnHideAniComplate() {
    WindowBase::OnHideAniComplate();
    Dispose();
}

}  // namespace bellhop
