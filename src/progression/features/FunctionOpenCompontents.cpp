/*
 * Answers whether a feature is open from a map that Init fills once with pointers to the table's
 * rows. Gift bag offers have no row, so they are put to the gift bag component instead.
 */
#include "progression/features/FunctionOpenCompontents.h"

#include "engine/base/Log.h"
#include "offers/giftbags/GiftBagCompontent.h"
#include "progression/levels/LevelCompontents.h"

namespace bellhop {

void FunctionOpenCompontents::Init() {
    for (const FunctionOpenConf& row : FunctionOpenConfMgr::Instance().GetAllModel()) {
        // Of two rows with one kind the first stays in force; the later one is logged and dropped.
        if (!cfMap.emplace(row.functionType, &row).second)
            Log::Error("table functionopen, row {}: its kind already has a row", row.id);
    }
}

bool FunctionOpenCompontents::CheckFunctiongIsOpen(FunctionOpenType functionType, int param) const {
    if (functionType == FunctionOpenType::GiftBag) {
        // The pair has one button, which stays while either half is on sale.
        GiftBagCompontent& offers = GiftBagCompontent::Instance();
        return offers.CheckGiftBagOpenStatus(param) ||
               (param == GiftBagCompontent::kFirstOfPair &&
                offers.CheckGiftBagOpenStatus(GiftBagCompontent::kSecondOfPair));
    }
    const FunctionOpenConf* row = GetConf(functionType);
    // The comparison is strict: with a limit of 5 the feature is closed while CurMaxLevel is 5 and
    // opens at 6.
    return row && row->limit < LevelCompontents::Instance().CurMaxLevel;
}

const FunctionOpenConf* FunctionOpenCompontents::GetConf(FunctionOpenType functionType) const {
    const auto entry = cfMap.find(functionType);
    return entry == cfMap.end() ? nullptr : entry->second;
}

}  // namespace bellhop
