/*
 * Enters the windows of the offers in WindowMgr and their cells, buttons and other scripts in
 * ComponentTypes, all from one function. The classes are passed as template arguments, so the
 * header that defines each has to be included here. A new window belongs in the first group of
 * calls, a new component in the second.
 */
#include "offers/Types.h"

#include "engine/scene/ComponentTypes.h"
#include "offers/adladder/AdWin.h"
#include "offers/comeback/ComeBackWindows.h"
#include "offers/giftbags/GiftBagListWin.h"
#include "offers/giftbags/GiftBagWin.h"
#include "offers/giftbags/OfferButtons.h"
#include "offers/itemshop/ShopItemWin.h"
#include "offers/levelgifts/GetGiftItemScript.h"
#include "offers/levelgifts/PassLevelRewardProgress.h"
#include "offers/levelgifts/PassLevelRewardWin.h"
#include "offers/mail/MailWindows.h"
#include "offers/store/FreeGiftScript.h"
#include "offers/store/StoreCells.h"
#include "offers/store/StoreWin.h"

namespace bellhop {

void RegisterOffersTypes() {
    WindowMgr::Register<StoreWin, ShopItemWin, AdWin, MailListWin, MailDetailWin>();
    WindowMgr::Register<GiftBagWin, DoubleGiftWin, GiftBagListWin, GiftBagCloseSureWin>();
    WindowMgr::Register<ComeBackPassLevelWin, ComeBackRewardWin, PassLevelRewardWin>();
    ComponentTypes::Register<HeldButton, StoreCell, SingleGoodsCell, CollectionGoodsCell, StoreObjItemScript>();
    ComponentTypes::Register<FreeGiftScript, GiftGroupButton, AdCell, MailCell, PassLevelRewardProgress,
                             GetGiftItemScript>();
}

}  // namespace bellhop
