/*
 * Drives the mail component against a server double and checks which mail is listed, in what
 * order, and when a claim pays. Load puts shared mail on the server and runs the component's
 * start; claims and deletions then act on the listed mail, and OnServer reads back the uploaded
 * statuses. The helpers run frames after sending, so that replies arrive before anything is
 * checked. Payments are measured with Gained, which returns the change since its last call and so
 * starts afresh after each check.
 */
#include <algorithm>

#include "core/save/PlayerBaseData.h"
#include "core/startup/GameStartConfigs.h"
#include "core/util/AESEncryption.h"
#include "host/net/HttpUtils.h"
#include "offers/OffersTest.h"
#include "offers/mail/MailCompontent.h"
#include "support/StubServer.h"

namespace bellhop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The digits read as year, month, day, hour, minute, second: 2 March 2026, 10:00:00. As a plain
// number, kNow + 1 is one second later, while kNow - 1 is 20260302099999, which is no clock time
// but still sorts before now.
constexpr int64_t kNow = 20260302100000;

// The send time and both ends of the validity period equal the current time, so an unchanged mail
// arrives only while those limits are inclusive.
MailData Mail(int64_t id, std::vector<int> itemIds = {}, std::vector<int> itemNums = {}) {
    return {.id = id,
            .name = 80040,
            .des = 80041,
            .itemIds = std::move(itemIds),
            .itemNums = std::move(itemNums),
            .validStartTime = kNow,
            .validEndTime = kNow,
            .sendTime = std::to_string(kNow)};
}

// Works on its own copy and returns it, so calls can be nested to change several fields of one
// mail.
template <class Field, class Value>
MailData With(MailData mail, Field MailData::*field, Value value) {
    mail.*field = value;
    return mail;
}

struct MailTest : OffersTest {
    MailTest() { StartAt(11102); }

    // value() throws if the payload could not be built, so a failed encryption stops the test here
    // instead of storing nothing.
    static void Store(std::string_view account, std::string_view key, const std::optional<std::string>& payload) {
        HttpUtils::Instance().SaveData(account, key, payload.value(), [](bool saved) { EXPECT_TRUE(saved); });
        RunFrames(2);
    }
    // As at the start of a run.
    std::vector<int64_t> Load(const std::vector<MailData>& shared) {
        Store(MailAccount(false), kMailDataKey, MailDataList{shared}.ToPayload());
        mail.InitData();
        RunFrames(4);
        return Listed();
    }
    std::vector<int64_t> Listed() {
        std::vector<int64_t> ids;
        for (const MailPtr& each : mail.AcceptMail()) ids.push_back(each->id);
        return ids;
    }
    // The first frames let an upload that is still under way reach the server. The reply is
    // written into a local through a reference, so the second run of frames must come before the
    // parsing.
    static std::vector<MailStatus> OnServer() {
        RunFrames(2);
        std::string payload;
        HttpUtils::Instance().GetData("p1", kMailDataKey, [&payload](bool, const std::string& reply) {
            payload = *MailServerData::Parse(reply, kMailDataKey)->data;
        });
        RunFrames(2);
        return MailStatusList::FromPayload(payload).value().datas;
    }
    // Whatever the step sends goes to the stub in place of the real server.
    static void During(const StubServer& outage, const std::function<void()>& step) {
        // The real address is put back only after the frames have run; restoring it straight after
        // the step could send a delayed request to the real server.
        const std::string realUrl = std::exchange(GameStartConfigs::Instance().apiUrl, outage.Url());
        step();
        RunFrames(4);
        GameStartConfigs::Instance().apiUrl = realUrl;
    }
    void ClaimFirst() { Claim(mail.AcceptMail().at(0)->id); }
    // The id must be in the current list, because the search result is dereferenced directly.
    void Claim(int64_t id) {
        mail.Receve(*std::ranges::find(mail.AcceptMail(), id, &MailData::id));
        RunFrames(4);
    }

    MailCompontent& mail = MailCompontent::Instance();
};

TEST_F(MailTest, PayloadsAreEncryptedJsonAndNeverPlainText) {
    const std::string key = Settings::Current().secretKey;
    // The comparison is on exact text, so the order of the keys and their spelling are part of the
    // format; the deleted flag, for one, is written as "delete".
    EXPECT_EQ(AESEncryption::TryDecrypt(*MailStatusList{{{7, true, false, "20260302100000"}}}.ToPayload(), key),
              R"({"datas":[{"id":7,"read":true,"delete":false,"acceptTime":"20260302100000"}]})");
    const std::string json =
        R"({"datas":[{"id":5000000000,"name":1,"des":2,"itemIds":[3],"itemNums":[4],"storeid":5,"validStartTime":6,)"
        R"("validEndTime":7,"sendTime":"8","roleId":"r","creatUserStartTime":9,"creatUserEndTime":10}]})";
    // The id 5000000000 does not fit into 32 bits, so it shows that ids keep their full width in
    // both directions.
    const MailDataList list{{{5000000000, 1, 2, {3}, {4}, 5, 6, 7, "8", "r", 9, 10}}};
    EXPECT_EQ(AESEncryption::TryDecrypt(*list.ToPayload(), key), json);
    EXPECT_EQ(MailDataList::FromPayload(*list.ToPayload())->datas, list.datas);
    EXPECT_FALSE(MailDataList::FromPayload(json));
}

// Mail 1, 4 and 7 sit exactly on the limits or name this player. Mail 2, 3, 5, 6 and 8 each miss
// by one condition and are dropped silently. Mail 9 has an unreadable send time and mail 10 has
// two item ids but one count, which makes the two reported errors. The rest are listed with the
// highest id first.
TEST_F(MailTest, OnlyMailThatIsDueAndMeantForThePlayerArrives) {
    const auto createdIn = [](int64_t id, int64_t first, int64_t last) {
        return With(With(Mail(id), &MailData::creatUserStartTime, first), &MailData::creatUserEndTime, last);
    };
    EXPECT_THAT(
        Load({Mail(1), With(Mail(2), &MailData::sendTime, "20260302100001"), With(Mail(3), &MailData::roleId, "p2"),
              With(Mail(4), &MailData::roleId, "p1"), With(Mail(5), &MailData::validStartTime, kNow + 1),
              With(Mail(6), &MailData::validEndTime, kNow - 1), createdIn(7, kNow, kNow), createdIn(8, 1, kNow - 1),
              With(Mail(9), &MailData::sendTime, "soon"), Mail(10, {1002, 1003}, {5})}),
        ElementsAre(7, 4, 1));
    EXPECT_EQ(TakeErrors(), 2);
    EXPECT_EQ(OnServer().size(), 3u);
    EXPECT_TRUE(mail.RedPoint());
}

// Seven days before now is 23 February 10:00:00, so mail 2 is just kept and mail 3, received one
// second earlier, is gone. Mail 2 also stays although its validity ended long ago, since it had
// already been received. Unread 20, 5, 1 precede read 21, 2, each group by falling id, with
// personal and shared mail mixed.
TEST_F(MailTest, UnreadComesFirstAndReceivedMailLastsSevenDays) {
    Store("p1", kSelfMailDataKey, MailDataList{{Mail(20), Mail(21)}}.ToPayload());
    Store("p1", kMailDataKey,
          MailStatusList{{{2, true, false, "20260223100000"},
                          {3, false, false, "20260223095959"},
                          {4, true, true, "20260301000000"},
                          {21, true, false, "20260301000000"}}}
              .ToPayload());
    EXPECT_THAT(Load({Mail(1), With(Mail(2), &MailData::validEndTime, 1), Mail(3), Mail(4), Mail(5)}),
                ElementsAre(20, 5, 1, 21, 2));
    // Index 1 is the place mail 3 had in the stored list: its expiry is uploaded as a deletion.
    EXPECT_TRUE(OnServer().at(1).deleted);
    EXPECT_EQ(MailCompontent::GetDateDes("20260223100000"), "2-23");
}

// Mail is loaded first, so an empty list afterwards shows that the failed read cleared it and did
// not merely find nothing.
TEST_F(MailTest, AFailedReadLeavesNoMail) {
    Load({Mail(1)});
    During(StubServer(500), [this] { mail.InitData(); });
    EXPECT_THAT(Listed(), IsEmpty());
    EXPECT_FALSE(mail.RedPoint());
}

TEST_F(MailTest, AClaimPaysOnceAndOnlyWhenTheServerHasTakenIt) {
    Load({Mail(1, {1002}, {25})});
    // As if the server had stored the claim and its answer had been lost.
    Store("p1", kMailDataKey, MailStatusList{{{1, true, false, "20260302100000"}}}.ToPayload());
    During(StubServer(500), [this] { ClaimFirst(); });
    // A reply with HTTP status 200 but another code in its body counts as a refusal, just like a
    // 500.
    During(StubServer(200, R"({"code":"5"})"), [this] { ClaimFirst(); });
    EXPECT_EQ(Gained(), 0);
    EXPECT_TRUE(mail.RedPoint());
    // The device still holds the mail as unread, and its upload overwrites the read mark on the
    // server, so the mail can be claimed again.
    mail.UpLoadMailStatus();
    EXPECT_FALSE(OnServer().at(0).read);

    ClaimFirst();
    EXPECT_EQ(Gained(), 25);
    ClaimFirst();
    // The reload brings the statuses back from the server, so the last claim is refused by the
    // stored mark and not just by memory.
    Load({Mail(1, {1002}, {25})});
    ClaimFirst();
    EXPECT_EQ(Gained(), 0);
}

// A game that ends between the server's storing of a claim and its grant leaves the claim on the device.
TEST_F(MailTest, TheNextStartGrantsAClaimThatTheServerStored) {
    const std::vector<MailData> shared = {Mail(1, {1002}, {25}), Mail(2, {1002}, {7})};
    Load(shared);
    // Failed claims stay noted on the device under the account's key, in the order they were made.
    During(StubServer(500), [this] { Claim(1); });
    During(StubServer(500), [this] { Claim(2); });
    EXPECT_EQ(Prefs::GetString("mailclaims_p1"), "1,2");
    // The first claim reached the server, and its answer was lost; the second never arrived.
    Store("p1", kMailDataKey,
          MailStatusList{{{1, true, false, "20260302100000"}, {2, false, false, "20260302100000"}}}.ToPayload());

    // The start compares the noted claims with the server's statuses: mail 1 is read there, so its
    // 25 are granted; mail 2 is not, so its note is dropped and it must be claimed anew for its 7.
    Load(shared);
    EXPECT_EQ(Gained(), 25);
    EXPECT_FALSE(Prefs::HasKey("mailclaims_p1"));
    EXPECT_TRUE(mail.GetMailStatus(1)->read);
    Claim(1);
    Claim(2);
    EXPECT_EQ(Gained(), 7);
    Load(shared);
    EXPECT_EQ(Gained(), 0);
}

TEST_F(MailTest, ADeletionThatFailedToUploadIsSentAgain) {
    Load({Mail(1)});
    // Del is handed its own copy of the pointer, not a reference into the list.
    mail.Del(MailPtr(mail.AcceptMail()[0]));
    During(StubServer(500), [this] { mail.UpLoadMailStatus(); });
    mail.UpLoadMailStatus();
    EXPECT_TRUE(OnServer().at(0).deleted);
}

TEST_F(MailTest, AMakeUpOrderDeliversItsStoreRowOrStaysUnread) {
    // Mail 2 has the higher id and is claimed first, paying out store row 2 and adding 6 to the
    // recorded spending. Mail 1 names a row that does not exist, so even its own attached item is
    // withheld and it stays unread.
    Load({With(Mail(1, {1002}, {1}), &MailData::storeid, 9999), With(Mail(2), &MailData::storeid, 2)});
    ClaimFirst();
    EXPECT_EQ(Gained(), 120);
    EXPECT_EQ(Prefs::GetInt("TotalConsumRMB"), 6);
    ClaimFirst();
    EXPECT_EQ(Gained(), 0);
    EXPECT_FALSE(mail.GetMailStatus(1)->read);
    EXPECT_EQ(TakeErrors(), 1);
}

}  // namespace
}  // namespace bellhop
