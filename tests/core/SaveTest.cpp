/*
 * Checks how progress is stamped, merged with the server's copy, uploaded and wiped. A save
 * travels as text of the form "key;value|key;value" with DataSaveTimeKey as its stamp. Receive
 * feeds such a text into OnSyncEnd as if the server had answered, and ServerCopy reads back what
 * an upload left there. Tests that need only local data use StartBare; those about uploads log in
 * first.
 */
#include <gmock/gmock.h>

#include "core/events/EvtName.h"
#include "core/save/DataUtils.h"
#include "core/save/PlayerBaseData.h"
#include "core/timers/TimeUtils.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Prefs.h"
#include "host/bridge/HostRecords.h"
#include "host/net/HttpUtils.h"
#include "support/GameTest.h"

namespace bellhop {
namespace {

using namespace DataUtils;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

struct SaveTest : GameTest {
    // Wraps the save text in the reply's envelope; a code other than "0" stands for a reply
    // without a usable save.
    static void Receive(const std::string& saveString, const std::string& code = "0") {
        const Json data = Json::MakeObject().Set("PlayerSaveData", saveString);
        OnSyncEnd(true, Json::MakeObject().Set("code", code).Set("data", data).Dump());
    }
    // The first frame lets a pending upload go out, the second lets the answer arrive. The
    // callback writes to a local by reference, so it has to run before this returns. A reply
    // without the text gives "unreadable", which differs from an empty save.
    static std::string ServerCopy() {
        RunFrames(1);
        std::string reply;
        HttpUtils::Instance().GetData("p1", "PlayerSaveData", [&](bool, const std::string& text) { reply = text; });
        RunFrames(1);
        return Json::Parse(reply).value_or(Json())["data"]["PlayerSaveData"].AsString("unreadable");
    }
};

TEST_F(SaveTest, OnlyServerKeysStampAndOnlyAfterTheSync) {
    StartBare();
    // Neither a server key before the sync nor a local key after it may set the stamp; only the
    // chapter progress below does both things right.
    SaveData(PlayerPrefsKey::GOLD, 1);
    SetDataAsyncEnd(true);
    SaveData(PlayerPrefsKey::RoleHead, 1);
    EXPECT_FALSE(HasKey(kDataSaveTimeKey));
    SaveData(PlayerPrefsKey::CHAPTERPROGRESS, 11, "11104");
    EXPECT_EQ(GetStringData(kDataSaveTimeKey), "1772445600");
    EXPECT_EQ(GetIntData("chapterprogress_11"), 11104);
}

TEST_F(SaveTest, TheMergeTakesKnownKeysUnlessTheDeviceIsNewer) {
    StartBare();
    // The device's stamp is 5000000000. A copy stamped 4999999999 loses for being older, and the
    // one stamped 5000000001 is ignored because of its code.
    Prefs::SetString(kDataSaveTimeKey, "5000000000");
    Prefs::SetInt("diamonds", 9);
    Prefs::SetString("energyupdatetime", "20260301000000");
    Receive("DataSaveTimeKey;4999999999|gold;1");
    Receive("DataSaveTimeKey;5000000001|gold;2", "1");
    EXPECT_FALSE(HasKey("gold"));

    // An equal stamp is accepted. Each entry tries one rule: "gold;3;4" gives 3, "abc" becomes a
    // stored 0 and not the default, an empty value overwrites, and unknown or valueless keys are
    // dropped. Diamonds, absent from the text, stay at 9.
    Receive("DataSaveTimeKey;5000000000|gold;3;4|energy;abc|commonitem_7;5|energyupdatetime;|yinsixieyi;1|guide");
    EXPECT_EQ(GetIntData("gold"), 3);
    EXPECT_EQ(GetIntData("energy", -1), 0);
    EXPECT_EQ(GetIntData("commonitem_7"), 5);
    EXPECT_EQ(GetStringData("energyupdatetime"), "");
    EXPECT_EQ(GetIntData("diamonds"), 9);
    EXPECT_FALSE(HasKey("yinsixieyi") || HasKey("guide"));
    // A newer copy that holds nothing but its stamp leaves the device's stamp as it was.
    Receive("DataSaveTimeKey;6000000000");
    EXPECT_EQ(GetStringData(kDataSaveTimeKey), "5000000000");
}

TEST_F(SaveTest, OnlyAReadableReplyLetsTheGameStart) {
    StartBare();
    const auto heard = Record(EvtName::OnPlayerDataUpdated);
    // A missing or empty save still lets the game start, as for a new player, and so does another
    // code. A save of the wrong type, or a reply without a code, does not: starting then could
    // hide a save that exists.
    const std::pair<std::string, bool> cases[] = {{R"({"code":"0","data":{"PlayerSaveData":""}})", true},
                                                  {R"({"code":"0"})", true},
                                                  {R"({"code":"7","data":[]})", true},
                                                  {R"({"code":"0","data":{"PlayerSaveData":[1]}})", false},
                                                  {R"({"error":"please sign in to the hotspot"})", false},
                                                  {"<html>", false},
                                                  {"", false}};
    for (const auto& [reply, starts] : cases) {
        OnSyncEnd(true, reply);
        EXPECT_EQ(heard->back().Get<bool>(0), starts) << reply;
    }
}

TEST_F(SaveTest, TheCopyHoldsServerKeysByTheirRules) {
    // The values are set out of order and include entries that must be left out, such as a count
    // of 0 and an id without a row.
    const std::pair<const char*, int> keys[] = {
        {"chapterprogress_11", 11104}, {"levelfailnum_11", 2},  {"levelfailnum_12", 3},         {"commonitem_3101", 4},
        {"commonitem_3102", 0},        {"maintasknum_203", 1},  {"maintasknum_202", 2},         {"maintasknum_9", 3},
        {"GuideItem_3101", 7},         {"giftbagopenindex", 1}, {"GiftBagBuyStatus_starter", 1}};
    for (const auto& [key, value] : keys) Prefs::SetInt(key, value);
    Prefs::SetString("headhold_3", "1");
    // Sub-keys go in the order of their table's rows, and only those of a row.
    for (const char* code : {"VIP666", "BELLHOP", "USED"}) Prefs::SetString(Format("giftcode_{}", code), "yes");
    Prefs::SetString("giftcode_DING888", "");
    StartLoggedIn();

    // The added bar lets the last entry match the "|key;value|" pattern too.
    const std::string copy = GetUpLoadData(false) + "|";
    EXPECT_THAT(copy, StartsWith("DataSaveTimeKey;1772445600|"));
    // Some values change on the way: GuideItem_3101 is stored as 7 and a gift code as "yes", yet
    // both are sent as 1.
    for (const char* entry :
         {"|chapterprogress_11;11104|", "|levelfailnum_11;2|", "|commonitem_3101;4|",
          "|maintasknum_202;2|maintasknum_203;1|", "|GuideItem_3101;1|", "|giftcode_BELLHOP;1|giftcode_VIP666;1|"})
        EXPECT_THAT(copy, HasSubstr(entry));
    for (const char* name : {"levelfailnum_12", "commonitem_3102", "giftbagopenindex", "GiftBagBuy", "headhold",
                             "DING888", "USED", "maintasknum_9;"})
        EXPECT_THAT(copy, Not(HasSubstr(name)));
    const std::string withLocal = GetUpLoadData(true);
    EXPECT_THAT(withLocal, HasSubstr("|GiftBagBuyStatus_starter;1|"));
    // The first and the last occurrence coincide only if the key appears once.
    EXPECT_EQ(withLocal.find("GiftBagBuyStatus_starter"), withLocal.rfind("GiftBagBuyStatus_starter"))
        << "the offer's variants share one key";
}

TEST_F(SaveTest, NothingIsUploadedOnTheFirstLevel) {
    StartLoggedIn();
    RunSeconds(5);
    Engine::SetFocused(false);
    // The start is at 10:00:00, so five seconds of play give 100005.
    EXPECT_EQ(GetStringData(PlayerPrefsKey::LastOfflineTime), "20260302100005");
    EXPECT_EQ(ServerCopy(), "");
}

TEST_F(SaveTest, LosingFocusUploadsAndAWipeLeavesOnlyALaterStamp) {
    Prefs::SetInt("chapterprogress_11", 11104);
    StartLoggedIn();
    Engine::SetFocused(false);
    EXPECT_THAT(ServerCopy(), HasSubstr("|chapterprogress_11;11104"));

    // The device is wiped only once the server has confirmed its own wipe.
    ClearData([](bool ok) { ok ? DeleteAll() : void(); });
    RunFrames(1);
    SaveChangedToServer();
    EXPECT_FALSE(HasKey("chapterprogress_11"));
    // The stamp lies 100 seconds past the start value 1772445600, and no other entry is left.
    EXPECT_EQ(ServerCopy(), "DataSaveTimeKey;1772445700");
}

TEST_F(SaveTest, NamesNeverHoldSeparatorsAndTheSavedOneWins) {
    StartBare();
    PlayerBaseData& player = PlayerBaseData::Instance();
    // Left in the name, the bar and the semicolon would make the save text read as an extra entry
    // "gold;999".
    player.OnLogined(LoginUserInfo{.userId = "u", .userName = "铃|gold;999"});
    EXPECT_EQ(player.Name(), "铃gold999");
    player.OnLogined(LoginUserInfo{.userId = "u", .userName = "other"});
    EXPECT_FALSE(player.ChangeName("a-b"));
    EXPECT_EQ(player.Name(), "铃gold999");

    Receive("DataSaveTimeKey;1|rolename;restored");
    // Loads the merged values into the player object, which held the earlier name until now.
    InitCompontentsData();
    EXPECT_EQ(player.Name(), "restored");
}

}  // namespace
}  // namespace bellhop
