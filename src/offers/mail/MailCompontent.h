#pragma once

#include <memory>

#include "core/Singleton.h"
#include "offers/mail/MailData.h"

namespace bellhop {

// The list is reordered while windows and a pending claim hold a mail.
using MailPtr = std::shared_ptr<const MailData>;

// The player's mail. At start-up it reads the shared list, the personal list and the player's statuses from the
// server, once; unless all three arrive there is no mail in this run. A reward is granted only after the server has
// stored its mail as read. Until then the claim is kept on the device, so that a game that ends in between grants it
// at its next start, once the server's statuses tell whether the claim was stored.
class MailCompontent final : public Singleton<MailCompontent> {
public:
    void InitData();

    // Unread mail first.
    const std::vector<MailPtr>& AcceptMail() const { return acceptMail; }
    const MailStatus* GetMailStatus(int64_t id) const;
    // "3-7", or the word for today.
    static std::string GetDateDes(std::string_view dateTime);
    bool RedPoint() const;

    // Reads a mail, and claims its reward. "OnRecevedMail" follows on success.
    void Receve(const MailPtr& mail);
    void Del(const MailPtr& mail);
    // Sends the statuses when they have changed.
    void UpLoadMailStatus();

private:
    MailStatus* StatusOf(int64_t id);
    template <class List>
    void Fetch(std::string_view account, std::string_view key, bool testCode, List MailCompontent::*list);
    void Merge();
    bool Accept(const MailData& mail);
    void SaveStatuses(const MailStatusList& statuses, Callback<bool> done);
    void OnClaimSaved(bool saved);
    void Deliver(const MailData& mail);
    void FinishSentClaims();
    const MailData* FindMail(int64_t id) const;
    void OnReceved(MailPtr mail);

    MailDataList serverDatas;
    MailDataList selfMailDatas;
    MailStatusList selfMailStatus;
    std::vector<MailPtr> acceptMail;
    MailPtr curReceveMail;  // waits for the server's answer to its claim
    bool needUpLoad = false;
    int messageCount = 0;
};

}  // namespace bellhop
