/*
 * Follows a purchase from SDKMgr::Pay to the granted items, on the local channel, which grants at
 * once, and on one that waits for the host's OnPayBack. Each test begins with its channel and a
 * small store table, then checks three things: what was gained, which OnPayEnd events came, and
 * whether the game is still shielded from taps. Orders that the host reports as owed take a path
 * of their own, through a question to the player.
 */
#include <gmock/gmock.h>

#include "core/events/EvtManager.h"
#include "core/startup/GameStartConfigs.h"
#include "core/timers/TimerMgr.h"
#include "engine/platform/Prefs.h"
#include "host/sdk/SDKMgr.h"
#include "progression/items/ItemComponent.h"
#include "progression/player/GlobCompontents.h"
#include "support/GameTest.h"
#include "support/Taps.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// The names count up from 9001 in the order of the table's rows. 9003 lists two items but one
// count, and 9999 has no row.
enum : int { kPlain = 9001, kDoubled, kShortOfCounts, kNoRow = 9999 };

struct PaymentsTest : GameTest {
    void Begin(const std::string& channel) {
        Table("store",
              "9001,2,1002,60,6,,0,,,70013\n"
              "9002,1,\"1002,3101\",\"100,2\",30,,1,,,70013\n"
              "9003,1,\"1002,3101\",5,1,,0,,,70013\n");
        StartLoggedIn(channel);
        TakeErrors();  // the shipped offers name rows that this table lacks
        ends = Record(EvtName::OnPayEnd);
        // Discards what the start itself gave, so that the next call counts from here.
        Gained();
    }
    // Returns the growth since the last call and remembers the new total. Item 3101 does not count
    // towards it: the first purchase of 9002 gives 200.
    int Gained() { return ItemComponent::Instance().Got - std::exchange(diamonds, ItemComponent::Instance().Got); }
    std::vector<std::pair<bool, int>> TakeEnds() {
        std::vector<std::pair<bool, int>> taken;
        // Empties the shared list itself and keeps the pointer, because the recorder goes on
        // writing to that same list.
        for (const EventArgs& end : std::exchange(*ends, {})) taken.emplace_back(end.Get<bool>(0), end.Get<int>(1));
        return taken;
    }
    static bool IsShielded() { return !WindowMgr::Instance().CanClick(); }

    SDKMgr& sdk = SDKMgr::Instance();
    std::shared_ptr<std::vector<EventArgs>> ends;
    int diamonds = 0;
};

TEST_F(PaymentsTest, TheLocalChannelGrantsAtOnceAndDoublesOnlyTheFirstPurchase) {
    Begin("0");
    // Starts as true, so that the check below also fails if the listener never runs. The event
    // must come before the purchase is marked as the first.
    bool markedDuringEvent = true;
    EvtManager::Instance().AddListener(
        EvtName::OnPayEnd, [&] { markedDuringEvent &= GlobCompontents::Instance().CheckFirstRecharge(kDoubled); });
    sdk.Pay(kDoubled);
    EXPECT_EQ(Gained(), 200);
    EXPECT_FALSE(markedDuringEvent);
    sdk.Pay(kDoubled);
    EXPECT_EQ(Gained(), 100);
    sdk.Pay(kNoRow);
    EXPECT_THAT(TakeEnds(), ElementsAre(Pair(true, kDoubled), Pair(true, kDoubled), Pair(false, kNoRow)));
    // Two purchases at 30; the one without a row adds nothing.
    EXPECT_EQ(Prefs::GetInt("TotalConsumRMB"), 60);
    EXPECT_EQ(Prefs::GetString("lastrechargetime"), "20260302100000");
    EXPECT_FALSE(IsShielded());
    EXPECT_THAT(TakeHostCalls("pay"), IsEmpty());

    sdk.Pay(kShortOfCounts);
    // The first item is granted with its count, and the second, which has none, is left out with
    // an error.
    EXPECT_EQ(Gained(), 5);
    EXPECT_EQ(TakeErrors(), 1);
}

TEST_F(PaymentsTest, AChannelGrantsOnlyOnAClearSuccess) {
    Begin("huawei");
    sdk.Pay(kPlain);
    // The first payment is still open, so this one does not reach the host.
    sdk.Pay(kDoubled);
    EXPECT_THAT(TakeHostCalls("pay"), ElementsAre(R"({"price":6,"productId":"9001","name":"提示","des":"提示"})"));
    // No answer here settles the payment: two are not readable, one names no valid product, and
    // one has a code that is neither success nor failure.
    for (const char* unclear : {"", "[", R"({"code":"Success","msg":"abc"})", R"({"code":"Pending","msg":"9001"})"})
        HostSays("OnPayBack", unclear);
    EXPECT_TRUE(IsShielded());

    HostSays("OnPayBack", R"({"code":"Cancel","msg":"9001"})");
    EXPECT_FALSE(IsShielded());
    EXPECT_EQ(Gained(), 0);
    sdk.Pay(kPlain);
    HostSays("OnPayBack", R"({"code":"Success","msg":"9001"})");
    EXPECT_EQ(Gained(), 60);
    // The unclear answers raised no event. A cancelled payment ends with id 0, although the host
    // named 9001.
    EXPECT_THAT(TakeEnds(), ElementsAre(Pair(false, 0), Pair(true, kPlain)));
}

TEST_F(PaymentsTest, ASilentHostReleasesTheGameAndALateAnswerStillGrants) {
    Begin("huawei");
    TimerMgr::Instance().Pause();
    sdk.Pay(kPlain);
    // The limit is ten seconds and runs on while the game's timers are paused: 9.8 is just short
    // of it, and 10.2 is past it.
    RunSeconds(9.8f);
    EXPECT_TRUE(IsShielded());
    RunSeconds(0.4f);
    EXPECT_FALSE(IsShielded());
    EXPECT_THAT(TakeEnds(), IsEmpty());
    HostSays("OnPayBack", R"({"code":"Success","msg":"9001"})");
    EXPECT_EQ(Gained(), 60);
}

TEST_F(PaymentsTest, PaymentIsSkippedOnlyInTheTrialEnvironment) {
    Begin("huawei");
    sdk.skipPay = true;
    sdk.Pay(kPlain);
    EXPECT_EQ(Gained(), 0);
    // Closes the open payment, as the next one would otherwise be turned away.
    HostSays("OnPayBack", R"({"code":"Fail"})");
    GameStartConfigs::Instance().envVersion = GameEnvVersion::trial;
    sdk.Pay(kPlain);
    EXPECT_EQ(Gained(), 60);
}

TEST_F(PaymentsTest, OwedOrdersAreOfferedUntilTakenAndDeliveredOnce) {
    Begin("huawei");
    for (const char* nothing : {R"({"historyPays":[]})", "garbage"}) {
        HostSays("OnHistoryPayBack", nothing);
        EXPECT_FALSE(sdk.CheckHistoryPayData());
    }
    HostSays("OnHistoryPayBack", R"({"historyPays":["9001"]})");  // the next answer replaces it
    // The orders that cannot be delivered, "abc" and 9999, are passed over without an event. The
    // rest make 200 for the doubled first purchase of 9002 and 60 for 9001, so 260; an order kept
    // from the earlier answer would add another 60.
    HostSays("OnHistoryPayBack", R"({"historyPays":["9002","abc","9999","9001"]})");
    ASSERT_TRUE(sdk.CheckHistoryPayData());
    // Declining keeps the orders, so the next check offers them again.
    TapInWindow("SurePopWin", "content/btnCancel");
    EXPECT_EQ(Gained(), 0);

    ASSERT_TRUE(sdk.CheckHistoryPayData());
    TapInWindow("SurePopWin", "content/btnSure");
    EXPECT_EQ(Gained(), 260);
    EXPECT_THAT(TakeEnds(), ElementsAre(Pair(true, kDoubled), Pair(true, kPlain)));
    EXPECT_FALSE(sdk.CheckHistoryPayData());
    RunSeconds(3);
    EXPECT_THAT(TextsInWindow("DisplayItemWin"), testing::Contains(testing::HasSubstr("260")));

    sdk.Pay(kPlain);
    EXPECT_THAT(TakeHostCalls("pay"), IsEmpty()) << "the reward popup is still up";
}

}  // namespace
}  // namespace bellhop
