/*
 * Offers to continue a failed level. The reason is shown for two seconds, then ShowOffer either
 * gives up, hands a side level to its own window or sets out the prices, which depend on how often
 * this level has failed. A diamond button, which may also be free or cost bells, stands beside
 * either a paid pack or an ad. Every accepted offer ends in Revive and every refusal in GiveUp;
 * both hide the window before FightLogic goes on. The prices and the store id chosen in ShowOffer
 * are what the click handlers use later.
 */
#include "level/ending/ReLiveWin.h"

#include "core/events/EvtName.h"
#include "core/save/DataUtils.h"
#include "core/sound/SoundMgr.h"
#include "core/startup/GameStartConfigs.h"
#include "core/tables/GlobalConfMgr.h"
#include "core/tables/StringConfMgr.h"
#include "core/util/VUtils.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "host/ads/AdMgr.h"
#include "host/analytics/DataCollectMgr.h"
#include "host/sdk/SDKMgr.h"
#include "level/boosters/LevelItemConf.h"
#include "level/driver/FightLogic.h"
#include "offers/store/StoreConf.h"
#include "progression/items/ItemComponent.h"
#include "progression/items/ItemConf.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/player/GlobCompontents.h"
#include "tutorial/GuideCompontent.h"
#include "ui/UIExp.h"
#include "ui/UIUtils.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr float kReasonShownFor = 2;

namespace Texts {
constexpr int TargetMissed = 10025, Threw = 10028, LostOrder = 10029, LostGuest = 10030;
constexpr int GoOnWith = 10042, BuffMinutes = 10043, GoOnWithBuff = 10044, GoOn = 10045;
constexpr int MoreWith = 10046, MoreWithBuff = 10047, More = 10048, Free = 10831;
}  // namespace Texts

// Conditions have a text each; running out of time or guests falls to the default, a missed
// target.
int ReasonText(FailCondition reason) {
    switch (reason) {
        case FailCondition::Throw: return Texts::Threw;
        case FailCondition::LoseOrder: return Texts::LostOrder;
        case FailCondition::LoseGuest: return Texts::LostGuest;
        default: return Texts::TargetMissed;
    }
}

// A copy of the item that a booster row stands for, its name without spaces; a blank one when there is none.
ItemConf BoosterItem(int levelItemId) {
    const LevelItemConf* booster = LevelItemConfMgr::Instance().GetModel(levelItemId);
    const ItemConf* item = booster ? ItemConfMgr::Instance().GetModel(booster->itemid) : nullptr;
    if (!item) Log::Error("a revive gives the booster {}, which has no row or no item", levelItemId);
    // Changing a copy leaves the shared table's name intact. The blank copy lets the window go on
    // when a row is missing.
    ItemConf copy = item ? *item : ItemConf();
    std::erase(copy.name, ' ');
    return copy;
}

// The key's presence counts, not its value: it is written when the free revive is used, and from
// then on there is none.
bool HasFreeRevive() {
    return !DataUtils::HasKey(PlayerPrefsKey::ZuanShiRlive);
}

std::string WhichRevive() {
    return Format("第{0}次复活", LevelCompontents::Instance().FailNum);
}

}  // namespace

void ReLiveWin::CacheComponent() {
    WindowBase::CacheComponent();
    OnClick("objReliveContent/btnDiamondRelive", {this, &ReLiveWin::OnClickDiamondRelive});
    OnClick("objReliveContent/btnCloseRelive", {this, &ReLiveWin::OnClickCloseRelive});
    OnClick("objReliveContent/objReliveMoney/btnMoneyRelive", {this, &ReLiveWin::OnClickMoneyRelive});
    OnClick("objReliveContent/objReliveAd/btnAdRelive", {this, &ReLiveWin::OnClickAdRelive});
}

void ReLiveWin::AddListener() {
    // The balance can change while the offer is open, for example after a visit to the store.
    AddListen(EvtName::OnItemNumChanged, {this, &ReLiveWin::RecolourCost});
}

void ReLiveWin::OnShow() {
    WindowBase::OnShow();
    LevelCompontents& level = LevelCompontents::Instance();
    // The price label still holds the text of an earlier offer, so until ShowDiamondCost runs a
    // balance change must not turn it red.
    showsDiamondPrice = false;
    SoundMgr::Instance().PlaySound(SoundId::ReviveOffer);
    UIExp::setSprite(Require<Image>("objReliveTip/imgFailIcon"), level.GetConditionIcon(level.FailReason, false));
    Require<Text>("objReliveTip/txtFailDes")->SetText(Localized(ReasonText(level.FailReason)));
    Require("objReliveTip")->SetActive(true);
    // The failure has paused the fight, so this timer must not be pausable, or the offer would
    // never come.
    offerTimer = TimerMgr::Instance().AddTimer(kReasonShownFor, {this, &ReLiveWin::ShowOffer}, false);
}

void ReLiveWin::OnHide() {
    WindowBase::OnHide();
    // Closing within the two seconds must not let the offer appear afterwards. Both panels are
    // hidden so that the next showing starts with the reason alone.
    offerTimer.Reset();
    Require("objReliveTip")->SetActive(false);
    Require("objReliveContent")->SetActive(false);
}

void ReLiveWin::ShowOffer() {
    const LevelCompontents& level = LevelCompontents::Instance();
    GlobalConfMgr& globals = GlobalConfMgr::Instance();
    if (level.IsSpurLevel) {
        Hide();
        WindowMgr::Instance().OpenWin(WinName::SpurLevelFail);
        return;
    }
    const std::vector<int>& trigger = globals.GetDefultMoneyReliveLevel();
    // There is one price per failure: with three prices, the fourth failure gives up without an
    // offer. Levels below the first trigger value have no revive at all.
    if (level.FailNum > std::ssize(globals.GetReLiveCost(0)) || level.curLevel < trigger[0]) return GiveUp();
    GuideCompontent::Instance().AttachCondition(GuideCondition::TeShuYinDao, Name());
    // FailNum starts at 1 for the first failure, so it reads entry 0. The check above keeps it
    // within the diamond prices.
    reliveCost = EntryOf(globals.GetReLiveCost(0), level.FailNum - 1, "the revive's diamond prices");
    reliveCostfhb = EntryOf(globals.GetReLiveCost(1), level.FailNum - 1, "the revive's prices in bells");

    const bool boughtBefore = DataUtils::GetIntData(PlayerPrefsKey::OneYuanRlive) == 1;
    // The flag serves as index: entry 0 before the first purchase, entry 1 after it.
    storeId = globals.GetMoneyReliveCost()[boughtBefore];
    const StoreConf* pack = StoreConfMgr::Instance().GetModel(storeId);
    if (!pack) Log::Error("the paid revive has no store row {}", storeId);
    // With triggers {10, 20, 5}, level 15 may show the pack to anyone, while level 25 shows it
    // only if HasPay accepts 5. Without a store row the ad takes its place.
    const bool paid = pack && !GameStartConfigs::Instance().IsShenHe() &&
                      (level.curLevel < trigger[1] || GlobCompontents::Instance().HasPay(trigger[2], false));
    Require("objReliveContent/objReliveMoney")->SetActive(paid);
    Require("objReliveContent/objReliveAd")->SetActive(!paid);
    if (paid) UIExp::setText(Require<Text>("objReliveContent/objReliveMoney/btnMoneyRelive/txtRMB"), pack->price);
    Require("objReliveContent/objReliveMoney/btnMoneyRelive/objSign")->SetActive(!boughtBefore);

    DescribeOffers(paid);
    // The texts and prices are filled in before the panels change over, so that no old offer is
    // seen.
    ShowDiamondCost();
    Require("objReliveTip")->SetActive(false);
    Require("objReliveContent")->SetActive(true);
}

void ReLiveWin::DescribeOffers(bool paid) {
    const LevelCompontents& level = LevelCompontents::Instance();
    // After a broken condition the level simply goes on; otherwise it needs more time and guests.
    const bool condition = level.FailReason > FailCondition::None;
    // The condition flag picks row 1 for a broken condition and row 0 otherwise. These must be the
    // terms that FightLogic::OnReLive grants, or the window would promise something else.
    const ReliveDataConfig rule = EntryOf(level.reliveCf, condition, "the revive rules");
    const Object& content = *Require("objReliveContent");
    const auto describe = [&](std::string_view path, const std::string& text) {
        content.Require<Text>(path)->SetText(text);
    };
    const auto picture = [&](std::string_view path, const ItemConf& item) {
        UIExp::setSprite(content.Require<Image>(path), item.icon);
    };
    // After a broken condition the numbers are left out, because OnReLive adds neither time nor
    // guests then.
    const auto withItem = [condition](int people, int seconds, const ItemConf& item) {
        return condition ? Localized(Texts::GoOnWith, item.name)
                         : Localized(Texts::MoreWith, people, seconds, item.name);
    };

    const ItemConf diamondItem = BoosterItem(rule.diamon_use_item);
    picture("objDiamond/imgItem", diamondItem);
    describe("objDiamond/txtDes", withItem(rule.diamon_add_people, rule.diamon_add_time, diamondItem));
    // The paid panel is hidden in this case, so its pictures and texts need no filling.
    if (!paid)
        return describe("objReliveAd/txtDes", condition ? Localized(Texts::GoOn)
                                                        : Localized(Texts::More, rule.ad_add_people, rule.ad_add_time));

    const ItemConf item = BoosterItem(rule.money_use_item);
    const ItemConf buff = BoosterItem(rule.money_use_buff);
    const int minutes = rule.money_use_buff_time;
    // A plain booster is given once and reads "x1"; anything else is counted in minutes.
    const bool timed = buff.type != ItemType::Booster;
    picture("objReliveMoney/imgItem", item);
    picture("objReliveMoney/imgBuff", buff);
    describe("objReliveMoney/imgBuff/txtBuff", timed ? Localized(Texts::BuffMinutes, minutes) : "");
    describe("objReliveMoney/txtDes",
             !timed      ? withItem(rule.money_add_people, rule.money_add_time, item) + "+" + buff.name + "x1"
             : condition ? Localized(Texts::GoOnWithBuff, item.name, buff.name, minutes)
                         : Localized(Texts::MoreWithBuff, rule.money_add_people, rule.money_add_time, item.name,
                                     buff.name, minutes));
}

void ReLiveWin::ShowDiamondCost() {
    const ItemComponent& items = ItemComponent::Instance();
    const int bells = items.GetItemNum(ItemId::Revive);
    const bool free = HasFreeRevive();
    // A bell price of 0 means that bells are not accepted, not that the revive costs nothing.
    // Bells go before diamonds when there are enough: a price of 2 with 5 in hand shows "2/5".
    reliveFhb = reliveCostfhb > 0 && bells >= reliveCostfhb;
    auto* icon = Require<Image>("objReliveContent/btnDiamondRelive/row/imgIcon");
    auto* cost = Require<Text>("objReliveContent/btnDiamondRelive/row/txtLabel");
    icon->SetActive(!free);
    UIExp::setSprite(icon, reliveFhb ? ItemConfMgr::Instance().IconOf(ItemId::Revive) : "Icon-diamond");
    cost->SetText(free        ? Localized(Texts::Free)
                  : reliveFhb ? Format("{}/{}", reliveCostfhb, bells)
                              : std::to_string(reliveCost));
    // Free and bell offers are affordable by definition, so their label never turns red.
    showsDiamondPrice = !free && !reliveFhb;
    RecolourCost();
}

// The way of paying stays as offered; only a diamond price follows the balance.
void ReLiveWin::RecolourCost() {
    auto* cost = Require<Text>("objReliveContent/btnDiamondRelive/row/txtLabel");
    UIUtils::SetRedOrWirte(cost, !showsDiamondPrice || ItemComponent::Instance().GotEnoug(reliveCost));
}

void ReLiveWin::OnClickDiamondRelive() {
    ItemComponent& items = ItemComponent::Instance();
    // The order matches ShowDiamondCost: free first, then bells, then diamonds, so the click
    // charges what the button shows.
    if (HasFreeRevive()) {
        Revive(ReliveType::Diamond);
        DataUtils::SaveData(PlayerPrefsKey::ZuanShiRlive, 1);
    } else if (reliveFhb) {
        items.SubItem(ItemId::Revive, reliveCostfhb);
        Revive(ReliveType::Diamond);
    } else if (items.GotEnoug(reliveCost)) {
        items.SubItem(ItemId::Diamond, reliveCost);
        Revive(ReliveType::Diamond);
        DataCollectMgr::Instance().CollectGotUes(WhichRevive());
    } else {
        // The window stays open behind the store, so the player can return and pay; RecolourCost
        // then updates the price.
        GlobCompontents::Instance().OpenStoreWin(StorePath::DiamondsShort);
    }
}

void ReLiveWin::OnClickMoneyRelive() {
    // Removing the listener first keeps it single when the button is pressed again. Two of them
    // would handle one payment twice.
    RemoveListen(EvtName::OnPayEnd, {this, &ReLiveWin::OnPayEnd});
    AddListen(EvtName::OnPayEnd, {this, &ReLiveWin::OnPayEnd});
    SDKMgr::Instance().Pay(storeId);
}

void ReLiveWin::OnPayEnd(const EventArgs& values) {
    // The event also reports failed payments and those for other goods; neither may revive.
    if (!values.Get<bool>(0) || values.Get<int>(1) != storeId) return;
    // The revive's report reads the price that was paid from the key, so the key changes after it.
    Revive(ReliveType::Money);
    DataUtils::SaveData(PlayerPrefsKey::OneYuanRlive, 1);
}

void ReLiveWin::OnClickAdRelive() {
    AdMgr::Instance().ShowRewardAd({this, &ReLiveWin::OnAdBack}, WhichRevive());
}

void ReLiveWin::OnAdBack(bool rewarded) {
    // An ad that ends after the window has closed must not revive a level that has moved on.
    if (rewarded && IsShow()) Revive(ReliveType::Ad);
}

void ReLiveWin::Revive(ReliveType type) {
    // The window closes first, which also stops its timer, and then the fight resumes.
    Hide();
    FightLogic::Instance().OnReLive(type);
}

// Reached by the close button, and by ShowOffer itself when no revive is available.
void ReLiveWin::GiveUp() {
    Hide();
    FightLogic::Instance().OnCanelReive();
}

}  // namespace bellhop
