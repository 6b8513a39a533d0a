/*
 * Checks the player's daily records: the chain of free gifts, the marks for things done today and
 * the age of the last payment. Saved times and the hand-moved clock decide the results.
 */
#include "engine/platform/Clock.h"
#include "engine/platform/Prefs.h"
#include "progression/items/ItemComponent.h"
#include "progression/player/GlobCompontents.h"
#include "support/GameTest.h"

namespace bellhop {
namespace {

using GlobCompontentsTest = GameTest;

GlobCompontents& Glob() {
    return GlobCompontents::Instance();
}

// A step is a number of diamonds and the wait in seconds before it. The claim at 10:00 pays 10 and
// sets the next for 11:00, so 10:30 pays nothing. At 23:30 a wait of 7200 seconds would pass
// midnight, so the chain restarts the next day at 00:01.
TEST_F(GlobCompontentsTest, TheGiftChainStartsAfreshEachDay) {
    ChangeRows("global", {R"(1056,"10,60|20,3600|30,7200")"});
    Prefs::SetString("receivedfreegifttime", "20260227120000");
    Prefs::SetInt("receivedfreegifttimes", 2);
    StartLoggedIn();
    const struct {
        double hoursLater;
        int diamonds;
        std::string nextDue;
    } claims[] = {{0, 10, "20260302110000"}, {0.5, 10, "20260302110000"}, {13, 30, "20260303000100"},
                  {1, 40, "20260303013000"}, {2, 60, "20260303043000"},   {3, 90, "20260304000100"}};
    for (const auto& claim : claims) {
        Clock::Advance(claim.hoursLater * 3600);
        Glob().ReceivedDailyGift();
        EXPECT_EQ(ItemComponent::Instance().Got, claim.diamonds);
        EXPECT_EQ(Prefs::GetString("receivedfreegifttime"), claim.nextDue);
    }

    // The saved time belongs to the new day, so the chain is not reset, and position 3 lies past
    // its three steps.
    Prefs::SetInt("receivedfreegifttimes", 3);
    Clock::Advance(86400);
    Glob().ReceivedDailyGift();
    EXPECT_EQ(TakeErrors(), 1);
    EXPECT_EQ(ItemComponent::Instance().Got, 90);
}

TEST_F(GlobCompontentsTest, MarksAndPaymentsAge) {
    StartLoggedIn();
    EXPECT_FALSE(Glob().CheckTodayComplate("SignWin") || Glob().HasPay(30, true));
    Glob().SaveTodayComplateTime("SignWin");
    // The payment is 31 minutes old: inside 32 minutes, outside 30.
    Prefs::SetString("lastrechargetime", "20260302092900");
    EXPECT_TRUE(Glob().CheckTodayComplate("SignWin") && Glob().HasPay(32, true) && Glob().HasPay(1, false));
    EXPECT_FALSE(Glob().HasPay(30, true));
    // Fourteen hours lead exactly to midnight, where the mark lapses although a full day has not
    // passed.
    Clock::Advance(14 * 3600);
    EXPECT_FALSE(Glob().CheckTodayComplate("SignWin"));
}

}  // namespace
}  // namespace bellhop
