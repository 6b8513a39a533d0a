/*
 * Looks a typed code up in its table, pays the bundle and saves a mark under the code's id, by
 * which a second try is refused.
 */
#include "offers/giftcodes/GiftCodeComponent.h"

#include "core/save/DataUtils.h"
#include "progression/rewards/Rewards.h"

namespace bellhop {

GiftCodeResult GiftCodeComponent::UseGiftCode(std::string_view code) {
    const GiftCodeConf* row = GiftCodeConfMgr::Instance().GetModel(code);
    if (!row) return GiftCodeResult::Unknown;
    if (!DataUtils::GetStringData(PlayerPrefsKey::GIFTCODE, row->id).empty()) return GiftCodeResult::AlreadyUsed;
    if (!Rewards::Pay(Rewards::FindPayable(row->giftId))) return GiftCodeResult::Unknown;
    // Saved only once the payment has succeeded, because any text under the id blocks the code.
    DataUtils::SaveData(PlayerPrefsKey::GIFTCODE, row->id, "1");
    return GiftCodeResult::Granted;
}

}  // namespace bellhop
