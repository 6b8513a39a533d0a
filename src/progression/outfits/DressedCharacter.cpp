/*
 * Shows one outfit on a staff member and offers the one action that fits it: wear, buy, or see
 * where it comes from. UpdateDressed stores the row in curConf, and the figure, the buttons and
 * the click handlers all work from it, so it must have been called with a row before any of them
 * runs. Buying ends in HandOver, and wearing is left to DressedCompontents.
 */
#include "progression/outfits/DressedCharacter.h"

#include "core/tables/StringConfMgr.h"
#include "core/util/VUtils.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Text.h"
#include "host/analytics/DataCollectMgr.h"
#include "offers/giftbags/GiftBagCompontent.h"
#include "offers/giftbags/UserPayConf.h"
#include "progression/items/ItemComponent.h"
#include "progression/items/NotEnoughWin.h"
#include "progression/outfits/DressedCompontents.h"
#include "progression/player/GlobCompontents.h"
#include "progression/rewards/Rewards.h"
#include "ui/UIExp.h"
#include "ui/UIUtils.h"
#include "ui/animation/SpineAniHandle.h"
#include "ui/controls/VButton.h"

namespace bellhop {
namespace {

// The outfit's key serves as its item id, with a count of 1. DressedCompontents::IsUnLock relies
// on this when it looks up the item count by key.
void HandOver(int outfit) {
    Rewards::Grant({outfit}, {1});
    Rewards::Show({outfit}, {1});
}

}  // namespace

void DressedCharacter::OnCreate() {
    Require<VButton>("btnSave")->AddListener({this, &DressedCharacter::OnClickSave});
    Require<VButton>("btnGameMoney")->AddListener({this, &DressedCharacter::OnClickGameMoney});
    Require<VButton>("btnGetPath")->AddListener({this, &DressedCharacter::OnClickGetPath});
}

void DressedCharacter::UpdateDressed(const DressedConf* row) {
    if (!row) return;
    curConf = row;
    UIExp::setText(Require<Text>("txtStyle"), Localized(row->style));
    UIExp::setText(Require<Text>("txtCondition"), Localized(row->unlock));
    // The second entry of attributeres is the number of a text. If the row shows no bonus or the
    // entry is not a number, the quality panel is hidden.
    const std::optional<int> bonusName =
        row->ShowsBonus() ? TryParse<int>(EntryOf(row->attributeres, 1, "attributeres")) : std::nullopt;
    Require("objQuality")->SetActive(bonusName.has_value());
    if (bonusName) UIExp::setText(Require<Text>("objQuality/kuang_2/txtQuality"), Localized(*bonusName));

    // A figure that is already there changes at once. One still loading is dressed by the
    // callback, which reads curConf when it runs and so uses the latest row, not the one that
    // started the load.
    if (figure.Get()) DressFigure();
    figure.Load(row->occupation == Occupation::Waiter ? "Assets/Prefabs/Windows/DressWinWaiter.prefab"
                                                      : "Assets/Prefabs/Windows/DressWinReceptionist.prefab",
                Require("tranSpine"), {this, &DressedCharacter::DressFigure});
    UpdateBtnShow();
}

void DressedCharacter::DressFigure() {
    auto* handle = figure.Get()->Require<SpineAniHandle>(".");
    // The row is captured by value, so the animation played is the one belonging to the skeleton
    // requested here, even if curConf has changed by the time it is ready.
    handle->ReloadSpine(curConf->skeletonData,
                        {handle, [handle, row = curConf] { handle->PlayAniByName(row->defultAnim, true); }});
}

void DressedCharacter::UpdateBtnShow() {
    const DressedCompontents& outfits = DressedCompontents::Instance();
    // At most one of the three buttons shows. A staff member whose occupation is not the selected
    // one gets none, an owned outfit gets btnSave, and for the others unlockMethod decides.
    const bool onTab = curConf->occupation == outfits.selectOccupation;
    const bool owned = outfits.IsUnLock(curConf->Key());
    Require("btnSave")->SetActive(onTab && owned);
    Require("btnGetPath")->SetActive(onTab && !owned && curConf->unlockMethod == DressedUnLockPath::GiftBag);
    Object* buy = Require("btnGameMoney");
    buy->SetActive(onTab && !owned && curConf->unlockMethod == DressedUnLockPath::GameMoney);

    // Fills in one currency and hides its number and icon if the price does not name it. The
    // result tells whether it does, so that objOther appears only when both currencies are asked
    // for.
    const auto showPrice = [&](int currency, std::string_view number, std::string_view icon) {
        const bool asked = curConf->price.Contains(currency);
        UIExp::setText(buy->Require<Text>(number), curConf->price.Get(currency));
        buy->Require(number)->SetActive(asked);
        buy->Require(icon)->SetActive(asked);
        return asked;
    };
    const bool gold = showPrice(ItemId::Gold, "txtGoldCost", "objGoldIcon");
    const bool diamonds = showPrice(ItemId::Diamond, "txtDiamondCost", "objDiamondIcon");
    buy->Require("objOther")->SetActive(gold && diamonds);
    UIExp::setSprite(buy->Require<Image>("objGoldIcon"), ItemComponent::Instance().GoldIcon());
}

void DressedCharacter::OnClickSave() {
    DressedCompontents::Instance().UpdateDressId(curConf->Key());
}

void DressedCharacter::OnClickGameMoney() {
    ItemComponent& items = ItemComponent::Instance();
    const int gold = curConf->price.Get(ItemId::Gold);
    const int diamonds = curConf->price.Get(ItemId::Diamond);
    if (!items.GoldEnough(gold)) {
        // The key is copied at the click, so the outfit handed over is the one chosen then, even
        // if another is tried on before the answer comes. A refusal changes nothing.
        return NotEnoughWin::Open(gold, diamonds, [outfit = curConf->Key()](bool accepted, int) {
            if (!accepted) return;
            HandOver(outfit);
            DataCollectMgr::Instance().CollectGotUes("购买装扮兑换金币");
        });
    }
    // Both balances are checked before anything is taken. For a price of 500 gold and 20 diamonds,
    // a player with enough gold but 10 diamonds is sent to the store and keeps the gold.
    if (!items.GotEnoug(diamonds)) return GlobCompontents::Instance().OpenStoreWin(StorePath::DiamondsShort);
    for (const auto& [item, count] : curConf->price) items.SubItem(item, count);
    HandOver(curConf->Key());
}

void DressedCharacter::OnClickGetPath() {
    GiftBagCompontent& offers = GiftBagCompontent::Instance();
    const bool fromOffer = curConf->unlockMethod == DressedUnLockPath::GiftBag;
    // A param that is not a number becomes id 0. When no offer is found, or the offer is not open,
    // the player sees the outfit's unlock text as an alert instead.
    const UserPayConf* offer =
        fromOffer ? UserPayConfMgr::Instance().GetModel(TryParse<int>(curConf->param).value_or(0)) : nullptr;
    if (!offer || !offers.CheckGiftBagOpenStatus(offer->id)) return UIUtils::ShowPopAlert(curConf->unlock);
    offers.OpenWinByConf(*offer);
}

}  // namespace bellhop
