/*
 * Fills the cells of the store's list from the page that StoreConfMgr currently shows. StoreCell
 * takes the row at its index and either hands a bundle to CollectionGoodsCell or spreads single
 * goods over its two places, where a free row is given to FreeGiftScript instead. The goods cells
 * keep a pointer to their table row, and their buy buttons, hooked once at creation, read it when
 * clicked. A click starts a payment through SDKMgr, except on the pass card, which leads to the
 * pass window. StoreConfMgr's pages must be built before a cell is shown.
 */
#include "offers/store/StoreCells.h"

#include "core/events/EvtManager.h"
#include "core/tables/StringConfMgr.h"
#include "engine/base/Log.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "host/analytics/DataCollectMgr.h"
#include "host/sdk/SDKMgr.h"
#include "liveevents/battlepass/BattlePassCompontent.h"
#include "offers/store/FreeGiftScript.h"
#include "offers/store/StoreConf.h"
#include "progression/items/ItemConf.h"
#include "ui/UIExp.h"
#include "ui/controls/AutoSizeImage.h"
#include "ui/controls/VButton.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr int kUnlockPassText = 30040;
constexpr int kFirstDoubleText = 50010;
constexpr int kCardColours = 3;
constexpr const char* kPassCard = "Assets/Arts/Textures/UI/A_BigBG/txz_bg111.png";

// Shared by both goods cells, so `holder` must contain both "firstDoubleLabel" and
// "firstDoubleHint". The hint's text is set even while it is hidden.
void ShowFirstDouble(const Object& holder, const StoreConf& conf) {
    holder.Require("firstDoubleLabel")->SetActive(conf.IsDoublePending());
    holder.Require("firstDoubleHint")->SetActive(conf.IsDoublePending());
    UIExp::setText(holder.Require<Text>("firstDoubleHint/VText"), Localized(kFirstDoubleText, conf.FirstCount()));
}

}  // namespace

// The button changes nothing here: StoreWin listens for the event and switches the list to the
// full page.
void StoreCell::CacheComponents() {
    Require<VButton>("StoreSingleCell/more/btnMore")->AddListener([] {
        EvtManager::Instance().DispatchEvent(EvtName::StoreShowAllGoods);
    });
}

void StoreCell::OnShow(int idx) {
    VScrollCell::OnShow(idx);
    const StoreConfMgr& store = StoreConfMgr::Instance();
    const StoreConfMgr::CellRow& storeConfs = store.CurrentPage().at(idx);
    // Looking at the first entry is enough, since UpdateShowConifgs gives each bundle a row of its
    // own and pairs just the single goods.
    const bool bundle = storeConfs[0]->IsBundle();
    Require("StoreCollectionCell")->SetActive(bundle);
    Require("StoreSingleCell")->SetActive(!bundle);
    if (bundle) return Require<CollectionGoodsCell>("StoreCollectionCell")->SetData(*storeConfs[0], idx);

    auto* freeGift = Require<FreeGiftScript>("StoreSingleCell/objFreeGift");
    // A cell can be shown again for another row, so the gift must be put away first. The loop
    // below also relies on this, as it reads IsLive to learn whether the gift is already placed.
    freeGift->SetActive(false);
    size_t place = 0;
    for (auto* slot :
         {Require<SingleGoodsCell>("StoreSingleCell/top"), Require<SingleGoodsCell>("StoreSingleCell/bottom")}) {
        const StoreConf* goods = place < storeConfs.size() ? storeConfs[place++] : nullptr;
        // The first row with a price of 0 becomes the gift. Once the gift is live, a second such
        // row falls through to an ordinary goods slot.
        const bool free = goods && goods->price == 0 && !freeGift->IsLive();
        slot->SetActive(goods && !free);
        if (free) {
            // The free row may come first or second, so the gift moves to the place of the slot
            // that it replaces.
            freeGift->GetObject()->SetLocalPosition(slot->GetObject()->LocalPosition());
            freeGift->SetActive(true);
            freeGift->SetData(*goods);
        } else if (goods) {
            slot->SetData(*goods);
        }
    }
    // A row with one good leaves its lower place empty, and on the short page the "more" button
    // fills it.
    Require("StoreSingleCell/more")->SetActive(store.firstOpen && storeConfs.size() == 1);
}

void SingleGoodsCell::OnCreate() {
    // The row is read at the click and not when the listener is added, because SetData can change
    // the goods later and runs after creation.
    Require<VButton>("btnShop")->AddListener({this, [this] { SDKMgr::Instance().Pay(curConf->id); }});
}

void SingleGoodsCell::SetData(const StoreConf& conf) {
    curConf = &conf;
    UIExp::setText(Require<Text>("btnShop/txtCost"), PriceText(conf.price));
    Require<AutoSizeImage>("imgIcon")->SetSprite(conf.icon);
    ShowFirstDouble(*GetObject(), conf);
    UIExp::setText(Require<Text>("txtDiamond"), conf.FirstCount());
}

void CollectionGoodsCell::OnCreate() {
    Require<VButton>("btnShop")->AddListener({this, &CollectionGoodsCell::OnClickShop});
}

// The pass is an ordinary row of the store table, told apart by its id alone.
bool CollectionGoodsCell::IsPass() const {
    return curConf->id == BattlePassCompontent::Instance().GoldStoreid;
}

// The pass card shares this layout but has its own banner, background and button text, and it
// returns before the diamond and item views, which lie under the hidden "storecell".
void CollectionGoodsCell::SetData(const StoreConf& conf, int index) {
    curConf = &conf;
    const bool pass = IsPass();
    Require("storecell")->SetActive(!pass);
    Require("imgBannerTxz")->SetActive(pass);
    Require<Image>("imgBanner")->SetEnabled(!pass);
    Require<AutoSizeImage>("imgIcon")->SetSprite(conf.icon);
    // The colours repeat every three cells: index 4 gives 4 % 3 + 1 = 2, hence "store_bottom_bg2".
    UIExp::setSprite(Require<Image>("imgBottomBg"),
                     pass ? kPassCard : Format("store_bottom_bg{}", index % kCardColours + 1));
    UIExp::setText(Require<Text>("txtGoodsName"), pass ? "" : conf.des);
    UIExp::setText(Require<Text>("btnShop/txtCost"), pass ? Localized(kUnlockPassText) : PriceText(conf.price));
    if (pass) return;

    Require("storecell/giftPackLabel")->SetActive(conf.mostPopular > 0);
    if (conf.mostPopular > 0)
        UIExp::setText(Require<Text>("storecell/giftPackLabel/VText"), Localized(conf.mostPopular));
    ShowFirstDouble(*Require("storecell"), conf);
    // A pending double is already counted in here, so 60 diamonds show as 120, while
    // SingleGoodsCell shows the plain count beside its hint.
    UIExp::setText(Require<Text>("storecell/txtDiamond"), conf.FirstCount() * (conf.IsDoublePending() ? 2 : 1));
    ShowItems();
}

// The first item is the diamonds, which stand above the rest.
void CollectionGoodsCell::ShowItems() {
    // Views are reused between calls, so they are first hidden and then woken as needed. Item i
    // uses child i - 1, and a clone of "objItem" is added once the children run out: with two
    // children, items 1 and 2 reuse them and item 3 is cloned. Taking the shorter of the two lists
    // keeps both lookups in range, and a bundle with one entry or none shows no items.
    Object* objItems = Require("storecell/objItems");
    for (const auto& view : objItems->Children()) view->SetActive(false);
    for (int i = 1; i < std::min(std::ssize(curConf->itemId), std::ssize(curConf->num)); ++i) {
        Object* view =
            i <= objItems->ChildCount() ? objItems->Child(i - 1) : objItems->Require("objItem")->Clone(objItems);
        view->SetActive(true);
        view->Require<StoreObjItemScript>(".")->SetData(curConf->itemId[i], curConf->num[i]);
    }
}

void CollectionGoodsCell::OnClickShop() {
    Require("storecell/firstDoubleLabel")->SetActive(false);
    // `curConf` must be set by now, as IsPass reads it too. The pass is not paid for here: the
    // store gives way to the pass's own window.
    if (!IsPass()) return SDKMgr::Instance().Pay(curConf->id);
    WindowMgr::Instance().CloseWin(WinName::Store);
    WindowMgr::Instance().OpenWin(WinName::BattlePassGold);
    DataCollectMgr::Instance().CollectWin(DataCollectKey::SelfOpen, WinName::BattlePassGold);
}

// An unknown item hides its view, and ShowItems wakes the view again before its next use. A count
// of 30 reads "x30m" for an item measured in minutes and "x30" otherwise.
void StoreObjItemScript::SetData(int id, int num) {
    const ItemConf* item = ItemConfMgr::Instance().GetModel(id);
    if (!item) {
        Log::Error("a bundle of the store holds the item {}, which has no row", id);
        return SetActive(false);
    }
    Require<AutoSizeImage>("imgItemIcon")->SetSprite(item->icon);
    UIExp::setText(Require<Text>("txtItemNum"), Format("x{}{}", num, item->IsInMinutes() ? "m" : ""));
}

}  // namespace bellhop
