#pragma once

#include <string>
#include <variant>
#include <vector>

#include "offers/mail/MailData.h"

// Between what an operator types or reads and the mail records.
namespace bellhop::MailBS {

// In the order in which the form offers them.
enum class MailTarget { All, RoleId, CreatTime, MakeOrders };

constexpr bool IsPersonal(MailTarget target) {
    return target == MailTarget::RoleId || target == MailTarget::MakeOrders;
}

// The back office's rows of the string table.
enum class MailText {
    DefaultTitle = 95000,
    NoRoleIdToLoad,
    Loading,
    NoTitle,
    NoBody,
    BadItems,
    NoRoleId,
    BadCreatStart,
    BadCreatEnd,
    BadValidStart,
    BadValidEnd,
    BadSendTime,
    SameMail,
    Sent,
    SendFailed,
    AskDelete,
    LoadFirst,
    Deleted,
    DeleteFailed,
    LoadFailed,
    Details,
};

// The form's fields as typed.
struct MailForm {
    // The mail, still without its id, or the first complaint.
    std::variant<MailData, MailText> Check() const;

    MailTarget target = MailTarget::All;
    std::string roleId;
    std::string creatStart;
    std::string creatEnd;
    std::string name;
    std::string des;
    std::string items;
    int storeId = 0;
    std::string validStart;
    std::string validEnd;
    std::string sendTime;
};

// "id,count;id,count", as the form takes them.
std::string ItemsText(const std::vector<int>& ids, const std::vector<int>& counts);
// These two show a stored date that is none as it stands.
std::string Summary(const MailData& mail);
std::string Details(const MailData& mail);

}  // namespace bellhop::MailBS
