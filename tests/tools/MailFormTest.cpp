/*
 * Checks what MailForm::Check answers, a variant that holds either a MailText complaint or the
 * finished MailData. The form tests start from copies of one valid form and change a few fields.
 * The last test goes the other way and feeds damaged MailData to Summary and Details, which must
 * print it rather than fail.
 */
#include <gmock/gmock.h>

#include "support/GameTest.h"
#include "tools/mail/MailForm.h"

namespace bellhop::MailBS {
namespace {

// This form has to pass Check as it stands. If one of its fields were bad, a row below could get
// its complaint from a field that it never touched.
const MailForm kGoodForm{.roleId = "u7",
                         .creatStart = "20260101000000",
                         .creatEnd = "20260201000000",
                         .name = "1",
                         .des = "2",
                         .items = "1002,5;3101,2",
                         .storeId = 61,
                         .validStart = "20260302100000",
                         .validEnd = "20260402100000",
                         .sendTime = "20260303100000"};

TEST(MailForm, ComplainsOfTheFirstBadField) {
    using enum MailTarget;
    using enum MailText;
    // Each row puts one bad text into one field through a member pointer. In "1002,5;3101", for
    // example, the second item has no count, so the whole list is refused.
    const struct {
        std::string MailForm::*field;
        std::string typed;
        MailTarget target;
        MailText complaint;
    } cases[] = {{&MailForm::name, "系统消息", All, NoTitle},
                 {&MailForm::name, "0", All, NoTitle},
                 {&MailForm::des, "", All, NoBody},
                 {&MailForm::items, "1002,5;3101", All, BadItems},
                 {&MailForm::items, "1002,5;", All, BadItems},
                 {&MailForm::items, "1002,99999999999", All, BadItems},
                 {&MailForm::roleId, "", RoleId, NoRoleId},
                 {&MailForm::roleId, "", MakeOrders, NoRoleId},
                 {&MailForm::creatStart, "2026", CreatTime, BadCreatStart},
                 {&MailForm::creatEnd, "", CreatTime, BadCreatEnd},
                 {&MailForm::validStart, "20260230000000", All, BadValidStart},
                 {&MailForm::validEnd, "soon", All, BadValidEnd},
                 {&MailForm::des, "0", All, NoBody},
                 {&MailForm::validEnd, "20260402100000", All, BadSendTime}};
    for (const auto& [field, typed, target, complaint] : cases) {
        MailForm form = kGoodForm;
        form.target = target;
        form.sendTime = "";  // the last to be checked
        // The empty send time leaves a second bad field, so a row passes only if its own field is
        // reported first. The last row writes back the valid end that was already there, which
        // leaves the send time to be reported.
        form.*field = typed;
        EXPECT_EQ(std::get<MailText>(form.Check()), complaint) << typed;
    }
}

TEST(MailForm, OnlyAMakeUpOrderCarriesAStoreRow) {
    MailForm form = kGoodForm;
    // The target was left at its default, so the 61 in storeId is not passed on.
    EXPECT_EQ(std::get<MailData>(form.Check()).storeid, 0);
    form.target = MailTarget::MakeOrders;
    // The item text "1002,5;3101,2" is split into parallel lists of ids and counts. The valid
    // times become numbers, while the send time stays text.
    EXPECT_EQ(std::get<MailData>(form.Check()), (MailData{.name = 1,
                                                          .des = 2,
                                                          .itemIds = {1002, 3101},
                                                          .itemNums = {5, 2},
                                                          .storeid = 61,
                                                          .validStartTime = 20260302100000,
                                                          .validEndTime = 20260402100000,
                                                          .sendTime = "20260303100000",
                                                          .roleId = "u7"}));
}

using MailDetails = GameTest;

TEST_F(MailDetails, ShowsDamagedValuesAsTheyAreStored) {
    StartBare();
    // There are two ids but one count, so only the pair 1,3 is printed. The name 424242 yields no
    // text, which leaves Summary with nothing before its underscore.
    const MailData mail{.name = 424242, .itemIds = {1, 2}, .itemNums = {3}, .validEndTime = 99, .sendTime = "soon"};
    EXPECT_EQ(Summary(mail), "_soon");
    EXPECT_THAT(Details(mail), testing::HasSubstr("道具列表：1,3\n补单id：0\n生效起止：0-99\n发送时间：soon"));
}

}  // namespace
}  // namespace bellhop::MailBS
