/*
 * Shows one booster with the prices of two batch sizes and carries out the purchase. OnShow finds
 * the booster's row, on which the later steps depend, and a change in the player's items draws the
 * prices again. Display and payment both go through CostOf, so the price charged is the one shown.
 * On closing, a paused level goes on.
 */
#include "offers/itemshop/ShopItemWin.h"

#include "core/events/EvtName.h"
#include "core/startup/GameStartConfigs.h"
#include "core/tables/GlobalConfMgr.h"
#include "core/tables/StringConfMgr.h"
#include "engine/base/Log.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "host/analytics/DataCollectMgr.h"
#include "level/boosters/LevelItemConf.h"
#include "level/driver/FightLogic.h"
#include "liveevents/winstreak/WinStreakComponent.h"
#include "progression/items/ItemComponent.h"
#include "progression/items/ItemConf.h"
#include "progression/player/GlobCompontents.h"
#include "progression/rewards/Rewards.h"
#include "ui/UIExp.h"
#include "ui/UIUtils.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr int kBatchSizeText = 30009;
// The small batch and the large.
constexpr std::string_view kBatchButtons[] = {"content/btnShop", "content/btnThreeShop"};

// The first two numbers of the setting are the batch sizes and the third is the percentage that
// CostOf reads, so `batch` must be 0 or 1.
int BatchSize(int batch) {
    return GlobalConfMgr::Instance().GetShopItemNum()[batch];
}

}  // namespace

int BatchCost(int count, int unitPrice, int percent) {
    // In single precision 80 per cent is a hair under 0.8, so 30 comes to 23.
    const float discount = static_cast<float>(percent) * 0.01f;
    // A single piece skips the discount. The cast cuts off the fraction, so a batch rounds down:
    // at 50 per cent, 3 pieces at 5 each come to 7.
    return count > 1 ? static_cast<int>(discount * static_cast<float>(count * unitPrice)) : count * unitPrice;
}

void ShopItemWin::CacheComponent() {
    WindowBase::CacheComponent();
    HookClose();
    for (const int batch : {0, 1}) OnClick(kBatchButtons[batch], {this, [this, batch] { Buy(BatchSize(batch)); }});
}

void ShopItemWin::AddListener() {
    // The colour of a cost depends on what the player holds, so it must follow each change.
    AddListen(EvtName::OnItemNumChanged, {this, &ShopItemWin::ShowPrices});
}

void ShopItemWin::OnShow() {
    WindowBase::OnShow();
    const int itemId = winDatas.Get<int>(0);
    conf = LevelItemConfMgr::Instance().GetModel(itemId);
    const ItemConf* item = ItemConfMgr::Instance().GetModel(itemId);
    // A price is a currency followed by the cost of one piece, hence the two entries. ShowPrices
    // and Buy use them unchecked, so a bad row has to end here.
    if (!item || !conf || conf->price.size() < 2) {
        Log::Error("the item shop cannot sell {}: it needs an item row and a price in the table levelitem", itemId);
        return Hide();
    }
    itemName = item->name;
    UIExp::setText(Require<Text>("content/txtName"), item->name);
    UIExp::setText(Require<Text>("content/txtDes"), item->des);
    UIExp::setSprite(Require<Image>("content/imgIcon"), item->icon, true);
    ShowPrices();
}

void ShopItemWin::OnHide() {
    WindowBase::OnHide();
    FightLogic& fight = FightLogic::Instance();
    // If the pause window is up as well, play stays stopped beneath it.
    if (fight.Fighting() && !WindowMgr::Instance().HasShow(WinName::FightPause)) fight.ResumeFight();
}

int ShopItemWin::CostOf(int count) const {
    return BatchCost(count, conf->price[1], GlobalConfMgr::Instance().GetShopItemNum()[2]);
}

void ShopItemWin::ShowPrices() {
    const int currency = conf->price[0];
    for (const int batch : {0, 1}) {
        const Object* button = Require(kBatchButtons[batch]);
        const int cost = CostOf(BatchSize(batch));
        Text* txtCost = button->Require<Text>("txtCost");
        UIExp::setText(txtCost, cost);
        UIUtils::SetRedOrWirte(txtCost, ItemComponent::Instance().GoldOrGotEngouh(currency, cost));
        UIExp::setText(button->Require<Text>("txtNum"), Localized(kBatchSizeText, BatchSize(batch)));
        UIExp::setSprite(button->Require<Image>("imgCurrency"), ItemConfMgr::Instance().IconOf(currency));
    }
}

void ShopItemWin::Buy(int count) {
    ItemComponent& items = ItemComponent::Instance();
    const bool inLevel = FightLogic::Instance().Fighting();
    const int currency = conf->price[0];
    // Tested before anything changes hands, so a purchase that cannot be paid leaves the items as
    // they were.
    if (!items.GoldOrGotEngouh(currency, CostOf(count))) {
        // During a level this window stays open when the store is opened, since hiding it would
        // make OnHide resume play.
        if (!inLevel && !GameStartConfigs::Instance().IsShenHe()) Hide();
        return GlobCompontents::Instance().OpenStoreWin(StorePath::DiamondsShort);
    }
    items.AddItemNum(conf->itemid, count);
    items.SubItem(currency, CostOf(count));
    Hide();
    // Only purchases for diamonds are reported. The row and the name are still at hand after Hide,
    // as OnHide clears neither.
    if (currency == ItemId::Diamond) {
        DataCollectMgr& analytics = DataCollectMgr::Instance();
        analytics.CollectGotUes(Format("购买:{}{}个", itemName, count));
        if (!WinStreakComponent::Instance().ComplatedAll())
            analytics.CustomizeMultiple(DataCollectKey::WinStreaking,
                                        Format(DataCollectKey::WinStreakItemBuy, itemName));
    }
    // During a level the reward display is left out and play simply goes on.
    if (!inLevel) Rewards::Show({conf->itemid}, {count});
}

}  // namespace bellhop
