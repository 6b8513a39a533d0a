/*
 * Checks what the game reports about its players, at the two places where reports leave it. Events
 * for the host are caught as "customEvent" calls and flattened into short strings, while
 * foreground time and attribution go over HTTP to a local StubServer whose requests are then read
 * back. HTTP work needs frames to get through, so the tests run some before they look at the
 * server.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "core/startup/GameStartConfigs.h"
#include "core/util/AESEncryption.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Engine.h"
#include "host/analytics/DataCollectMgr.h"
#include "host/analytics/GuiYinMgr.h"
#include "host/analytics/PyxGameSdk.h"
#include "host/bridge/SDKInterface.h"
#include "host/sdk/SDKMgr.h"
#include "level/driver/FightLogic.h"
#include "progression/levels/LevelCompontents.h"
#include "support/GameTest.h"
#include "support/StubServer.h"

namespace bellhop {
namespace {

using namespace DataCollectKey;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::SizeIs;

struct AnalyticsTest : GameTest {
    AnalyticsTest() {
        // The table goes in before the start, so that the game comes up with this one row for the
        // purchases below.
        Table("store", "9001,2,1002,60,6,,0,,,70013\n");
        StartLoggedIn();
        TakeErrors();  // the shipped offers name rows that this table lacks
    }
    // Each as its id or kind, then " key=value" for every pair.
    std::vector<std::string> TakeEvents() {
        // The params are JSON text inside the JSON, hence the second parse. A kind of event
        // without an id, such as levelStart, is listed by its aType.
        std::vector<std::string> events;
        for (const std::string& text : TakeHostCalls("customEvent")) {
            const Json event = *Json::Parse(text);
            const Json params = *Json::Parse(event["params"].AsString());
            events.push_back(event["eventId"].AsString(event["aType"].AsString()));
            for (const Json& pair : params["param"].Items())
                events.back() += Format(" {}={}", pair["key"].AsString(), pair["value"].AsString());
        }
        return events;
    }

    DataCollectMgr& collect = DataCollectMgr::Instance();
};

TEST_F(AnalyticsTest, OnlyWellFormedEventsReachTheHost) {
    SDKInterface& gateway = SDKInterface::Instance();
    // Only this first event is complete, and its value 2 arrives as the string "2". The others
    // lack a value, have a null one, or lack parameters or the number. In the last, one bad pair
    // drops the whole event, not just the pair.
    gateway.DataCollect({"ComputeEvent", "E", 6, "n", 2});
    gateway.DataCollect({"CountEvent", "T", "key without a value"});
    gateway.DataCollect({"CountEvent", "T", "k", Json()});
    gateway.DataCollect({"NoParamsCustomEvent", "T"});
    gateway.DataCollect({"ComputeEvent", "E"});
    collect.CustomizeMultiple("T", "a:1,b");
    EXPECT_THAT(
        TakeHostCalls("customEvent"),
        ElementsAre(
            R"({"aType":"ComputeEvent","eventId":"E","number":6,"params":"{\"param\":[{\"key\":\"n\",\"value\":\"2\"}]}"})"));
}

TEST_F(AnalyticsTest, CountEvents) {
    collect.CollectStep("101");
    // A step is reported once, so the repeat adds nothing to the list below.
    collect.CollectStep("101");
    // What follows a second colon is dropped: "a:1:x" is reported as a=1.
    collect.CustomizeMultiple("T", "a:1:x,b:2");
    collect.CollectWin(SelfOpen, "StoreWin");
    // A window without a display name is reported under its own name, and braces in it must come
    // through formatting unchanged.
    collect.CollectWin(AutoOpen, "{odd}");
    // Waiting times are put into steps: 10 stays 10, 61 becomes 120, and 121 becomes "120+".
    // "soon" is no number and gives no event.
    for (const char* seconds : {"10", "61", "121", "soon"}) collect.CollectBattlePass(BattlePassWaitTime, seconds);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("ChangGuiDaDian QiDong=101", "T a=1 b=2", "ChangGuiDaDian ChuangKouKaiGuan=商城_主动打开",
                            "ChangGuiDaDian ChuangKouKaiGuan={odd}_自动打开", "BattlePass WinWaitTime=10",
                            "BattlePass WinWaitTime=120", "BattlePass WinWaitTime=120+"));
    EXPECT_EQ(TakeErrors(), 1);
}

TEST_F(AnalyticsTest, LevelEvents) {
    // The revival event takes its reason from FailReason and the closing event its count from
    // FailNum, so both are set first. The failure event goes by its argument instead, and so says
    // 丢弃 and not the time-out.
    LevelCompontents::Instance().FailNum = 2;
    LevelCompontents::Instance().FailReason = FailCondition::TimeOut;
    collect.CollectLevelData(DataCollectMgr::kLevelStarted);
    collect.CollectLevelShiBai(FailCondition::Throw);
    collect.CollectLevelFuhuo(ReliveType::Ad);
    // Giving up sends two events, first how the level ended and then levelGiveUp.
    collect.CollectLevelData(DataCollectMgr::kLevelGivenUp);
    const std::string level = " stageId=11101 stageName=11101 ";
    EXPECT_THAT(TakeEvents(),
                ElementsAre("levelStart levelId=11101", "LevelData_ShiBaiYuanYin" + level + "ShiBaiYuanYin=丢弃",
                            "LevelData_FuHuoFangShi" + level + "FuHuoFangShi=广告 FuHuoYuanYin=时间结束复活",
                            "LevelData_JieShuLeiXing" + level + "JieShuLeiXing=直接退出 FuHuoCiShu=2",
                            "levelGiveUp levelId=11101"));
}

TEST_F(AnalyticsTest, OnlyTheFirstPurchaseReportsWhenAndWhere) {
    const std::string purchase = "ChongZhi Name=提示 Level=11101";
    // The game's clock starts at 10:00, so this makes it 23:00 on the same day, which is reported
    // as 24.
    Clock::Advance(13 * 3600);
    SDKMgr::Instance().Pay(9001);
    // The first purchase may set off other events too, so only these three are asked for; after
    // the second, the purchase must be the only one.
    EXPECT_THAT(TakeEvents(),
                IsSupersetOf<std::string>({purchase, "ChangGuiDaDian ChongZhiShiJian=24",
                                           "LevelData_FirstPay stageId=11101 stageName=11101 name=提示"}));
    SDKMgr::Instance().Pay(9001);
    EXPECT_THAT(TakeEvents(), ElementsAre(purchase));
}

TEST_F(AnalyticsTest, TheForegroundTimeIsReportedOnlyOnceConfigured) {
    const StubServer server(200, "ok");
    // Losing the focus first makes the next line a real change, whatever the state was, and so
    // begins a new stay. The report goes out when the focus is lost again, and the frames let it
    // reach the server.
    const auto stayFor = [](double seconds) {
        Engine::SetFocused(false);
        Engine::SetFocused(true);
        Clock::Advance(seconds);
        Engine::SetFocused(false);
        RunFrames(2);
    };
    PyxGameSdk::Config::data_report_origin_url = server.Url() + "/api";
    PyxGameSdk::Config::report_data_game_id = "1368";
    // The ampersand would split the query if it were not escaped; it has to arrive as %26.
    PyxGameSdk::Config::yf_uid = "u&1";
    // These five seconds come before reporting is switched on, so they must neither be sent nor be
    // added to the 125 that follow.
    stayFor(5);
    PyxGameSdk::Config::need_statics = true;
    stayFor(125);
    ASSERT_THAT(server.Requests(), SizeIs(1));
    EXPECT_EQ(server.Requests()[0].target,
              "/api/action_report?game_id=1368&action=1002&uid=u%261&stay_time=125&version=");
}

TEST_F(AnalyticsTest, AFailingReportIsSentFiveTimes) {
    const StubServer server(503);
    int retries = 0;
    PyxGameSdk::Server::getNetData(server.Url(), {}, [&retries] { ++retries; });
    RunFrames(20);
    EXPECT_THAT(server.Requests(), SizeIs(5));
    // The callback runs before each repeat and not after the last failure: five requests, four
    // retries.
    EXPECT_EQ(retries, 4);
}

TEST_F(AnalyticsTest, AttributionPostsPricesInFenAndSignsThem) {
    const StubServer server;
    GuiYinMgr& attribution = GuiYinMgr::Instance();
    GameStartConfigs::Instance().ttUrl = attribution.gdtUrl = server.Url();
    GameStartConfigs::Instance().ttToken = "token";
    // This sends nothing to the server, so the purchase is the first request there. Its price of 6
    // yuan arrives as 600 fen.
    attribution.GDTGuiYin(GuiYinAction::Active, 0);
    attribution.GDTGuiYin(GuiYinAction::Purchase, 6);
    // Letting the first request finish before the second is made fixes their order in the server's
    // list.
    RunFrames(1);
    attribution.WxTTGuiYin(GuiYinAction::WatchAd, 0);
    RunFrames(1);

    const auto asked = server.Requests();
    ASSERT_THAT(asked, SizeIs(2));
    EXPECT_EQ(asked[0].target, "/conv");
    EXPECT_THAT(asked[0].body, HasSubstr(R"("action_type":"PURCHASE","action_param":{"value":600})"));
    EXPECT_THAT(asked[1].body, HasSubstr(R"("open_id":"p1","event_type":"25")"));
    const std::string stamp = "1772445600";
    // The nonce differs from run to run, so it is read from the request: the three characters
    // after "nonce=". Comparing the whole target below also proves that it has no more than three.
    const std::string nonce = asked[1].target.substr(asked[1].target.find("nonce=") + 6, 3);
    // The signed text is the stamp and the nonce in string order, then the token. A nonce of 105
    // would go before 1772445600, as 0 sorts before 7, while 205 would go after it.
    const std::string signature =
        AESEncryption::SHAEncryptor(std::min(stamp, nonce) + std::max(stamp, nonce) + "token");
    EXPECT_EQ(asked[1].target, Format("/?timestamp={}&nonce={}&signature={}", stamp, nonce, signature));
    EXPECT_EQ(TakeErrors(), 1) << "the second service's reply is logged as one";
}

}  // namespace
}  // namespace bellhop
