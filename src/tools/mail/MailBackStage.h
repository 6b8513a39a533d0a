#pragma once

#include "engine/scene/Component.h"
#include "tools/mail/MailForm.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
class Dropdown;
class InputField;
class Text;
class VButton;
}  // namespace bellhop

namespace bellhop::MailBS {

// The mail back office: composes, lists and deletes the mail on the game-data server. An upload replaces a stored list
// whole, so only a list that was read well is changed, and only under the account that it came from. Nothing guards a
// list against a second operator.
class MailBackStage final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    struct LoadedList {
        std::optional<std::string> account;  // nothing: it could not be read
        MailDataList mails;
    };

    void OnStart() override;
    void OnGameChange(int index);
    void OnTargetChange(int index);
    void OnStoreIdChanged(int index);
    void OnDelChange(int index);
    void OnClickSend();
    void OnClickGet();
    void OnClickDel();
    void OnClikInpuRoleIds() {}

    // The list of the current target, and where it is stored.
    LoadedList& CurrentList() { return IsPersonal(curTaget) ? selfDatas : serverDatas; }
    std::string CurrentAccount() const;
    std::string_view CurrentKey() const { return IsPersonal(curTaget) ? kSelfMailDataKey : kMailDataKey; }
    std::string GetMailAcount() const { return MailAccount(isTestGame); }

    MailForm ReadForm() const;
    void GetMailData(Action then);
    void SendSelfMail(const MailData& mail);
    void Append(const MailData& mail);
    void DeleteChosen();
    void Upload(const MailDataList& changed, MailText success, MailText failure);
    void ListMails();
    void ClearMails();

    Ref<Dropdown> games, target, storeid, all;
    Ref<InputField> roleid, creatstarttime, createndtime, mailname, des, item, validstarttime, validendtime, sendtime;
    Ref<VButton> btnInputRoleIds, btnSend, btnGet, btnDel;
    Ref<Text> txtHistory;

    MailTarget curTaget = MailTarget::All;
    bool isTestGame = false;
    LoadedList serverDatas;
    LoadedList selfDatas;
    bool mailLoaded = false;
    int delMail = 0;
    InputShield shield;  // up during every request, so that target and game are still the same at its reply
};

}  // namespace bellhop::MailBS
