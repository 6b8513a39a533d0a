/*
 * Checks how AttributesOf turns the per-level lists of an installation into bars, given its level
 * and the highest level on offer. The rows are built in memory, so no game has to be started.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "progression/hotels/HotelRows.h"
#include "progression/upgrades/UpgradeAttribute.h"

namespace bellhop {
namespace {

// Puts the figures in a fixed order so that one comparison covers a whole bar. The expected
// fractions are exact in binary, so plain equality holds.
std::vector<float> Figures(const AttributeValue& value) {
    return {value.current, value.next, value.progress, value.increment};
}

TEST(UpgradeAttributeTest, BarsMeasureEachStatisticInItsOwnWay) {
    HotelInstallationConf row;
    row.checkInRewards = {5, 5, 5};
    row.golds = {2, 4, 8};
    row.workTimes = {8, 4, 2};
    row.ordersWaitTime = {10, 11, 14};

    // The reward of 5 never changes and gets no bar. Gold is measured against the next value: 4/8,
    // then 4/8 more. Work time falls and is measured against the first value: 4/8 and 2/8. Waiting
    // time counts what is gained over the first value: 11 - 10 = 1 of 14 - 10 = 4.
    const std::vector<AttributeValue> values = AttributesOf(row, 2, 3);
    ASSERT_EQ(values.size(), 3);
    EXPECT_EQ(Figures(values[0]), (std::vector<float>{4, 8, 0.5, 0.5}));
    EXPECT_EQ(Figures(values[1]), (std::vector<float>{4, 2, 0.5, 0.25}));
    EXPECT_EQ(values[1].direction, UpgradeAttributeFlowDirection::LEFT);
    EXPECT_EQ(Figures(values[2]), (std::vector<float>{1, 4, 0.25, 0.75}));
    // The lists run on for the side track's levels, which are not on offer yet.
    EXPECT_EQ(AttributesOf(row, 2, 2)[0].next, 0);
}

TEST(UpgradeAttributeTest, AShortListOrAZeroDivisorCostsOnlyItsOwnRow) {
    HotelInstallationConf row;
    row.checkInRewards = {1, 2};
    row.golds = {4, 2, 0};
    row.count = {1, 2, 3};

    // The rewards lack a third value and the next gold value, the divisor, is 0. Each costs one
    // error and its own bar, while count still gets its bar.
    const std::vector<AttributeValue> values = AttributesOf(row, 2, 3);
    ASSERT_EQ(values.size(), 1);
    EXPECT_EQ(values[0].next, 3);
    EXPECT_EQ(Log::ErrorCount(), 2);
}

}  // namespace
}  // namespace bellhop
