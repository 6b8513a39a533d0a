/*
 * Runs the upgrade window: a list of installations, and beside it the details, price or countdown
 * of the selected one. Selections, purchases and completions arrive as events and lead to
 * RefreshDataShow, which derives the whole panel from UpgradeCompontents. The buttons only pass
 * curSelect on to that class, and a timer redraws the countdown and polls for deliveries that are
 * due. A completion can make the window close itself in favour of the delivery window, which is
 * why polling comes last wherever it is used.
 */
#include "progression/upgrades/UpgradeWin.h"

#include "core/events/EvtName.h"
#include "core/save/DataUtils.h"
#include "core/tables/GlobalConfMgr.h"
#include "core/tables/StringConfMgr.h"
#include "core/timers/TimeUtils.h"
#include "core/util/VUtils.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "host/ads/AdMgr.h"
#include "host/analytics/DataCollectMgr.h"
#include "level/driver/FightLogic.h"
#include "progression/hotels/HotelConfigHepler.h"
#include "progression/items/ItemComponent.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/upgrades/UpGradeIconScript.h"
#include "progression/upgrades/UpgradeAttribute.h"
#include "progression/upgrades/UpgradeCompontents.h"
#include "tutorial/GuideCompontent.h"
#include "ui/UIExp.h"
#include "ui/controls/AutoSizeImage.h"
#include "ui/lists/VScrollView.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr int kLockedText = 10604;
constexpr int kAdDeliversText = 10735;
constexpr int kAdHalvesText = 10736;
constexpr int kExpressText = 30058;
constexpr int kAirFreightText = 30059;
constexpr int kTruckText = 30060;

constexpr std::string_view kDeliveryTime = "content/objExpressTimeTip/objDeliveredCommon";

UpgradeCompontents& Upgrades() {
    return UpgradeCompontents::Instance();
}

}  // namespace

void UpgradeWin::CacheComponent() {
    WindowBase::CacheComponent();
    HookClose();
    OnClick("content/btnOk", {this, &UpgradeWin::OnClickOk});
    OnClick("content/btnAccelerate", {this, &UpgradeWin::OnClickAccelerate});
    OnClick("content/btnAdAccelerate", {this, &UpgradeWin::OnClickAdAccelerate});
}

void UpgradeWin::AddListener() {
    AddListen(EvtName::OnSelectUpgradeGoods, {this, [this] { Select(Upgrades().selectId); }});
    // The start event names the installation, so the one just bought is shown with its countdown.
    AddListen(EvtName::OnUpGradeStart, {this, [this](const EventArgs& values) { Select(values.Get<int>(0)); }});
    AddListen(EvtName::OnUpGradeComplete, {this, &UpgradeWin::OnUpGradeComplete});
}

void UpgradeWin::OnShow() {
    WindowBase::OnShow();
    UIExp::setSprite(Require<Image>("content/btnOk/objCostGold/imgGold"), ItemComponent::Instance().GoldIcon());
    ShowVehicle();

    UpgradeCompontents& upgrades = Upgrades();
    const int hotel = LevelCompontents::Instance().curChapter;
    const auto& rows = upgrades.GetUpgradeInstallationConf(hotel);
    // Refreshed first, because it decides the opening selection. Without a recommendation, the
    // hotel's first recommended row is used, and then the first row of the list.
    upgrades.UpdateUpGradeRecormmend();
    upgrades.selectId = upgrades.recommendId > 0 ? upgrades.recommendId : upgrades.GetUpGradeFirstRecormmend();
    if (upgrades.selectId <= 0 && !rows.empty()) upgrades.selectId = rows.front()->id;
    auto* list = Require<VScrollView>("content/VScrollView");
    // The selection is settled by now, since cells compare themselves with selectId as they are
    // shown.
    list->Init(static_cast<int>(rows.size()), nullptr, true);
    list->UpdateContentPosition(upgrades.GetIndexByID(hotel, upgrades.selectId));
    Select(upgrades.selectId);
    // Last, because a delivery that is due closes this window.
    AddSecondsUpdateTimer();
}

void UpgradeWin::OnHide() {
    WindowBase::OnHide();
    Upgrades().selectId = UpgradeCompontents::kNone;
    lastGradeIcon.Recycle();
    // The icon is given back above, so its address must be forgotten too; otherwise ReLoadIcon
    // would take it as still loaded on the next opening.
    iconAddress.clear();
}

void UpgradeWin::OnClickClose() {
    DataCollectMgr::Instance().CollectWin(DataCollectKey::SelfClose, Name());
    Hide();
    // A beginner is led straight on to the next level.
    const LevelCompontents& levels = LevelCompontents::Instance();
    GlobalConfMgr& globals = GlobalConfMgr::Instance();
    // The offer is made only outside a level, up to the configured level, and while the hotel
    // still has levels to finish.
    if (levels.curLevel <= globals.GetOpenUpAndLevel(1) && !FightLogic::Instance().InFighScene() &&
        !globals.NotShowLevelDataWin(levels.curLevel) && !levels.HotelHasComplate())
        WindowMgr::Instance().OpenWin(WinName::LevelData);
}

void UpgradeWin::OnClickOk() {
    Upgrades().StartUpInstallation(curSelect);
}

void UpgradeWin::OnClickAccelerate() {
    if (curSelect) Upgrades().AccelerateUp(*curSelect);
}

void UpgradeWin::OnClickAdAccelerate() {
    if (DataUtils::HasKey(PlayerPrefsKey::AdUpGrade))
        return AdMgr::Instance().ShowRewardAd({this, &UpgradeWin::OnAdBack}, "加速升级");
    // The first time is free.
    OnAdBack(true);
    // From here on the key exists, so later presses go through the ad.
    DataUtils::SaveData(PlayerPrefsKey::AdUpGrade, 1);
}

void UpgradeWin::OnAdBack(bool rewarded) {
    // The reward goes to whatever is selected when the ad returns, and is dropped if nothing is.
    if (!rewarded || !curSelect) return;
    Upgrades().ShortenExpressTime(curSelect->id);
    // The shorter rest may have crossed the limit, which changes the button's promise. If the
    // delivery has completed, this does nothing.
    ShowAdDes();
}

void UpgradeWin::OnUpGradeComplete(const EventArgs& values) {
    if (curSelect && curSelect->id == values.Get<int>(0)) RefreshDataShow();
    // Comes after the refresh because it closes this window when a completion is waiting in
    // upOverList.
    Upgrades().CheckOpenExpressWin();
}

void UpgradeWin::SecondsUpdate() {
    ShowCountdown();
    Upgrades().UpdateMinTimeExpress();
}

void UpgradeWin::Select(int id) {
    // An unknown id leaves the old details on screen, but curSelect is null and the buttons have
    // no effect.
    curSelect = HotelConfigHepler::Instance().GetHotelInstallationConf(id);
    if (curSelect) RefreshDataShow();
}

void UpgradeWin::ShowVehicle() {
    const auto holds = [](int perk) { return ItemComponent::Instance().GetItemNum(perk) > 0; };
    // Tested in the order OnUpLvSucceed uses, so with both perks the plane is shown and the
    // delivery is instant.
    const auto [sprite, caption] = holds(ItemId::InstantDelivery) ? std::pair{"icon-plane", kAirFreightText}
                                   : holds(ItemId::HalfDelivery)  ? std::pair{"icon-car", kExpressText}
                                                                  : std::pair{"upgradecar", kTruckText};
    Require(kDeliveryTime)->Require<AutoSizeImage>("objExpressIdelIcon")->SetSprite(sprite);
    UIExp::setText(Require(kDeliveryTime)->Require<Text>("txtNextUpgradeTip"), Localized(caption));
}

// Redraws the details for curSelect, which callers must have checked for null. Exactly one of
// maxed, delivering, forSale and awaitsLevel holds, and the visibility of the panel's parts
// follows from it.
void UpgradeWin::RefreshDataShow() {
    const UpgradeCompontents& upgrades = Upgrades();
    const HotelInstallationConf& row = *curSelect;
    const bool unlocked = upgrades.InstallationIsUnLock(row.unlock);
    const bool maxed = upgrades.IsMaxLv(row);
    const bool delivering = !maxed && upgrades.IsDelivering(row.id);
    const bool forSale = !maxed && !delivering && unlocked;
    const bool awaitsLevel = !maxed && !delivering && !unlocked;

    ReLoadIcon();
    UIExp::setText(Require<Text>("content/objGoods/txtName"), row.Name());
    UIExp::setText(Require<Text>("content/objGoods/txtGoodsDes"),
                   awaitsLevel ? Localized(kLockedText, MainLevelNumber(row.unlock)) : row.Itemlog());
    Require("content/objLocked")->SetActive(awaitsLevel);
    Require("content/objMaxed")->SetActive(maxed);
    Require("content/btnOk")->SetActive(forSale);
    Require("content/btnAccelerate")->SetActive(delivering);
    Require("content/btnAdAccelerate")->SetActive(delivering);
    Require("content/objExpressTimeTip")->SetActive(forSale || delivering);
    Require(kDeliveryTime)->Require("objExpressRunIcon")->SetActive(delivering);

    // Index of the next step in the row's lists: level 3 reads entry 2. It is used only when
    // forSale holds, since at the highest level there may be no such entry.
    const int step = upgrades.GetHotelInstallationLevel(row.id) - 1;
    const int seconds = forSale ? EntryOf(row.upgradeDuration, step, "upgradeDuration") : 0;
    // A step for sale with no delivery time shows the "instantly" text in place of the time.
    Require(kDeliveryTime)->SetActive(delivering || seconds != 0);
    Require("content/objExpressTimeTip/txtDeliveredInstantly")->SetActive(forSale && seconds == 0);
    if (forSale) {
        UIExp::setText(Require(kDeliveryTime)->Require<Text>("txtExpress"),
                       TimeUtils::ConvertTime(static_cast<float>(seconds)));
        ShowPrice(step);
    }
    // Fills the same time text with the remaining seconds while a delivery runs; for an
    // installation on sale it returns at once and the full duration stays.
    ShowAdDes();
    if (delivering) GuideCompontent::Instance().AttachCondition(GuideCondition::OnAdAccelerateShow);
    OnUpdateTtributeShow(unlocked);
}

void UpgradeWin::ShowPrice(int step) {
    const auto show = [this](std::string_view path, int price) {
        Text* number = Require<Text>(path);
        UIExp::setText(number, price);
        // A price of 0 hides the whole block with its currency icon, so a step that costs only
        // gold shows no diamonds.
        number->GetObject()->Parent()->SetActive(price != 0);
    };
    show("content/btnOk/objCostGold/txtGold", EntryOf(curSelect->upgradePrices, step, "upgradePrices"));
    show("content/btnOk/objCostGem/txtDiamonds", EntryOf(curSelect->upgradeGem, step, "upgradeGem"));
}

void UpgradeWin::ShowAdDes() {
    if (!Upgrades().IsDelivering(curSelect->id)) return;
    // The same comparison as in ShortenExpressTime. The two must agree, or the button would
    // promise something other than what the ad gives.
    const bool delivers =
        Upgrades().GetRemainingSeconds(curSelect->id) / 60 <= GlobalConfMgr::Instance().GetExpressShortenTime();
    UIExp::setText(Require<Text>("content/btnAdAccelerate/txtAdDes"),
                   Localized(delivers ? kAdDeliversText : kAdHalvesText));
    ShowCountdown();
}

void UpgradeWin::ShowCountdown() {
    if (!curSelect || !Upgrades().IsDelivering(curSelect->id)) return;
    const auto seconds = static_cast<float>(Upgrades().GetRemainingSeconds(curSelect->id));
    UIExp::setText(Require(kDeliveryTime)->Require<Text>("txtExpress"), TimeUtils::ConvertTime(seconds));
    // In the last second the cost falls to 0, and the previous number is left standing.
    if (const int cost = Upgrades().GetAccelerateUpCost(*curSelect); cost > 0)
        UIExp::setText(Require<Text>("content/btnAccelerate/objAccelerateCostGem/txtAccelerateDiamonds"), cost);
}

void UpgradeWin::ReLoadIcon() {
    // Stores the new address and compares the old one in a single step, so refreshing the same
    // picture does not load it again.
    if (std::exchange(iconAddress, curSelect->res) == curSelect->res) return;
    // The row is captured by value, so the callback describes the installation whose icon was
    // requested even if curSelect has since changed.
    const auto arrived = [this, row = curSelect](Object* icon) {
        UpGradeIconScript::Present(*icon, *row);
        // The purple box marks an installation that has reached its ordinary maximum and may go
        // beyond it. With a maxLv of 5 and 7 prices, the limit is 8: level 4 is blue, and level 5
        // and above are purple.
        const bool extended = Upgrades().GetInstallationMaxLv(*row) > row->maxLv &&
                              Upgrades().GetHotelInstallationLevel(row->id) >= row->maxLv;
        UIExp::setSprite(Require<Image>("content/objGoods/bg2"), extended ? "box-purple" : "box-blue");
    };
    lastGradeIcon.Recycle();
    lastGradeIcon.Load(iconAddress, Require("content/objGoods/objGoodsIcon"), {this, arrived});
}

void UpgradeWin::OnUpdateTtributeShow(bool unlocked) {
    // Stays empty for a locked installation, which hides all the lines below.
    std::vector<AttributeValue> values;
    if (unlocked)
        values = AttributesOf(*curSelect, Upgrades().GetHotelInstallationLevel(curSelect->id),
                              Upgrades().GetInstallationMaxLv(*curSelect));
    Object* list = Require("content/objAttributeList");
    while (list->ChildCount() < std::ssize(values)) list->Child(0)->Clone(list);
    // Runs over the lines rather than the values, so that lines left from an installation with
    // more statistics are hidden.
    for (int i = 0; Object* line = list->Child(i); ++i) {
        line->SetActive(i < std::ssize(values));
        // The line was made active only for an index within values, so this test also guards the
        // access.
        if (line->IsActiveSelf()) line->Require<UpgradeAttribute>(".")->SetAttributeValue(values[i]);
    }
}

}  // namespace bellhop
