/*
 * Turns the form's text into a mail record and records back into text. Check parses field by field
 * and stops at the first complaint; Summary and Details go the other way, through Readable for
 * dates and ItemsText for items.
 */
#include "tools/mail/MailForm.h"

#include "core/tables/StringConfMgr.h"
#include "engine/platform/DateTime.h"

namespace bellhop::MailBS {
namespace {

// Mail without items is allowed. "5,1;6,2" gives the ids 5 and 6 and the counts 1 and 2, matched
// by position. On failure the mail is left half filled, and Check discards it.
bool ReadItems(std::string_view text, MailData& mail) {
    if (text.empty()) return true;
    for (const std::string_view part : Split(text, ';')) {
        const std::vector<std::string_view> pair = Split(part, ',');
        if (pair.size() != 2 || !ParseValue(pair[0], mail.itemIds.emplace_back()) ||
            !ParseValue(pair[1], mail.itemNums.emplace_back()))
            return false;
    }
    return true;
}

// The text must be a valid stamp as well as a number. The number is stored as typed, so Period can
// turn it back into a stamp with to_string.
bool ReadMoment(std::string_view text, int64_t& moment) {
    return DateTime::FromStamp(text) && ParseValue(text, moment);
}

std::string Readable(const std::string& stamp, std::string_view pattern = "yyyy/MM/dd HH:mm:ss") {
    const std::optional<DateTime> moment = DateTime::FromStamp(stamp);
    return moment ? moment->ToString(pattern) : stamp;
}

std::string Period(int64_t start, int64_t end) {
    return Readable(std::to_string(start)) + "-" + Readable(std::to_string(end));
}

}  // namespace

// The order of the tests decides which complaint is shown when several fields are wrong. Store id
// and creation period are filled only for the targets that use them.
std::variant<MailData, MailText> MailForm::Check() const {
    MailData mail{.sendTime = sendTime, .roleId = roleId};
    if (!ParseValue(name, mail.name) || mail.name == 0) return MailText::NoTitle;
    if (!ParseValue(des, mail.des) || mail.des == 0) return MailText::NoBody;
    if (!ReadItems(items, mail)) return MailText::BadItems;
    if (target == MailTarget::MakeOrders) {
        if (storeId == 0) return MailText::SendFailed;
        mail.storeid = storeId;
    }
    if (IsPersonal(target) && roleId.empty()) return MailText::NoRoleId;
    if (target == MailTarget::CreatTime) {
        if (!ReadMoment(creatStart, mail.creatUserStartTime)) return MailText::BadCreatStart;
        if (!ReadMoment(creatEnd, mail.creatUserEndTime)) return MailText::BadCreatEnd;
    }
    if (!ReadMoment(validStart, mail.validStartTime)) return MailText::BadValidStart;
    if (!ReadMoment(validEnd, mail.validEndTime)) return MailText::BadValidEnd;
    if (!DateTime::FromStamp(sendTime)) return MailText::BadSendTime;
    return mail;
}

std::string ItemsText(const std::vector<int>& ids, const std::vector<int>& counts) {
    std::string text;
    // Stops at the shorter list: ids 5 and 6 with the single count 1 give "5,1".
    for (size_t i = 0; i < std::min(ids.size(), counts.size()); ++i)
        text += Format("{}{},{}", i > 0 ? ";" : "", ids[i], counts[i]);
    return text;
}

std::string Summary(const MailData& mail) {
    return Localized(mail.name) + "_" + Readable(mail.sendTime, "yyyy/MM/dd");
}

std::string Details(const MailData& mail) {
    // The creation period stays blank unless its start is above 0.
    return Localized(static_cast<int>(MailText::Details), mail.id, Localized(mail.name), Localized(mail.des),
                     ItemsText(mail.itemIds, mail.itemNums), mail.storeid,
                     Period(mail.validStartTime, mail.validEndTime), Readable(mail.sendTime), mail.roleId,
                     mail.creatUserStartTime > 0 ? Period(mail.creatUserStartTime, mail.creatUserEndTime) : "");
}

}  // namespace bellhop::MailBS
