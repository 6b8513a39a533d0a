/*
 * Checks what the shop offers and charges: the rows of its two pages, the rounding of prices and
 * discounts, and the redeeming of gift codes. The pages are rebuilt by hand after the highest
 * level changes, while codes are judged by their result and by the diamonds gained.
 */
#include "offers/OffersTest.h"
#include "offers/giftbags/GiftBagWin.h"
#include "offers/giftcodes/GiftCodeComponent.h"
#include "offers/itemshop/ShopItemWin.h"
#include "offers/store/StoreConf.h"

namespace bellhop {
namespace {

using Page = std::vector<std::vector<int>>;
using StoreTest = OffersTest;

// Keeps the row layout and not just the ids, so a bundle that loses its own row shows up as a
// difference.
Page Ids(const std::vector<StoreConfMgr::CellRow>& cells) {
    Page page;
    for (const StoreConfMgr::CellRow& cell : cells) {
        page.emplace_back();
        for (const StoreConf* row : cell) page.back().push_back(row->id);
    }
    return page;
}

TEST_F(StoreTest, ThePagesGrowWithTheBundlesAndTheLastOneBringsTheShortPage) {
    StartAt(11102);
    StoreConfMgr& store = StoreConfMgr::Instance();
    // The level must be set before the rebuild, which reads it to decide which bundles appear.
    const auto buildAt = [&store](int level) {
        LevelCompontents::Instance().CurMaxLevel = level;
        store.UpdateShowConifgs();
    };
    buildAt(11104);
    EXPECT_FALSE(store.canFirstOpen);
    EXPECT_EQ(Ids(store.AllConfigs), (Page{{61}, {1, 2}, {3, 4}, {5, 6}, {7}}));
    // The short page has four rows with a single entry in the last, so a second bundle pushes
    // ordinary entries out. It is built even while canFirstOpen is false.
    EXPECT_EQ(Ids(store.FirstOpenConfigs), (Page{{61}, {1, 2}, {3, 4}, {5}}));
    buildAt(11112);
    EXPECT_TRUE(store.canFirstOpen);
    EXPECT_EQ(Ids(store.AllConfigs), (Page{{61}, {62}, {63}, {1, 2}, {3, 4}, {5, 6}, {7}}));
    EXPECT_EQ(Ids(store.FirstOpenConfigs), (Page{{61}, {62}, {1, 2}, {3}}));
}

// A single piece costs full price whatever the percentage. For three at 10, 75 percent is 22.5 and
// becomes 22. A discount of 25 out of 100 is 2.5 tenths and becomes 3, and an original price of 0
// has no discount at all.
TEST(Prices, ABatchIsRoundedDownAndADiscountUp) {
    EXPECT_EQ(BatchCost(1, 10, 80), 10);
    for (const auto& [percent, cost] : {std::pair{80, 23}, {90, 27}, {75, 22}, {85, 25}})
        EXPECT_EQ(BatchCost(3, 10, percent), cost) << percent;
    EXPECT_EQ(DiscountTenths(30, 100), 3);
    EXPECT_EQ(DiscountTenths(25, 100), 3);
    EXPECT_EQ(DiscountTenths(25, 0), std::nullopt);
}

// Codes are case-sensitive, and use is recorded per code: ONE and TWO share a pack, yet both pay
// 20. BROKEN names a missing pack, so it is reported and leaves no mark of use.
TEST_F(StoreTest, AGiftCodeIsUsedUpOnlyByBeingPaid) {
    Table("giftCode", "ONE,code_welcome\nTWO,code_welcome\nBROKEN,nothing\n");
    StartAt(11102);
    using enum GiftCodeResult;
    for (const auto& [code, result] : {std::pair{"one", Unknown},
                                       {"", Unknown},
                                       {"ONE", Granted},
                                       {"ONE", AlreadyUsed},
                                       {"TWO", Granted},
                                       {"BROKEN", Unknown}}) {
        EXPECT_EQ(GiftCodeComponent::Instance().UseGiftCode(code), result) << code;
        EXPECT_EQ(Gained(), result == Granted ? 20 : 0) << code;
    }
    EXPECT_EQ(Prefs::GetString("giftcode_BROKEN"), "");
    EXPECT_EQ(TakeErrors(), 1);
}

}  // namespace
}  // namespace bellhop
