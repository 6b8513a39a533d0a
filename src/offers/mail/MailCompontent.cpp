/*
 * Builds the player's mail list from three server reads and carries each mail through reading,
 * claiming and deletion. InitData starts the reads, and the last one to succeed runs Merge, which
 * settles claims left by an earlier run, filters the mails and saves the statuses that changed.
 * Reading and deleting change selfMailStatus at once and set needUpLoad for a later save. A claim
 * goes the other way: Receve sends a changed copy first, and OnClaimSaved changes the member and
 * grants only when that save has succeeded.
 */
#include "offers/mail/MailCompontent.h"

#include <algorithm>

#include "core/events/EvtManager.h"
#include "core/save/DataUtils.h"
#include "core/save/PlayerBaseData.h"
#include "core/startup/GameStartConfigs.h"
#include "core/tables/StringConfMgr.h"
#include "core/timers/TimeUtils.h"
#include "engine/base/Log.h"
#include "host/net/HttpUtils.h"
#include "host/sdk/SDKMgr.h"
#include "offers/store/StoreConf.h"
#include "progression/features/RedPointCompontents.h"
#include "progression/rewards/Rewards.h"
#include "ui/UIUtils.h"

namespace bellhop {
namespace {

constexpr int kAlreadyClaimedText = 10889;
constexpr int kClaimFailedText = 10890;
constexpr int kTodayText = 10891;
constexpr int kDeletedText = 10892;
constexpr int kClaimingText = 70021;
constexpr int kReads = 3;
constexpr int kDaysKept = 7;

// Both ends count. Moments written as yyyyMMddHHmmss have a fixed width, so comparing them as
// numbers compares them in time. A text that is no number counts as 0 and falls outside a window
// that starts above 0.
bool IsWithin(std::string_view moment, int64_t first, int64_t last) {
    const int64_t number = TryParse<int64_t>(moment).value_or(0);
    return first <= number && number <= last;
}

bool CanDeliver(const MailData& mail) {
    // A mail with a store row is judged by that row alone, because Grant then delivers the row and
    // ignores the items.
    return mail.storeid > 0 ? StoreConfMgr::Instance().HasModel(mail.storeid) : Rewards::HasAnyItem(mail.itemIds);
}

// The mails whose claims were sent and not yet granted: ids joined by ",". The server's statuses belong to the role,
// and so does this key.
std::string SentClaimsKey() {
    return PlayerPrefsKey::FormatSaveDataKey("mailclaims", PlayerBaseData::Instance().RoleId());
}

std::vector<int64_t> SentClaims() {
    std::vector<int64_t> ids;
    for (std::string_view id : Split(DataUtils::GetStringData(SentClaimsKey()), ',')) {
        // Pieces that are not numbers are dropped, so a key that holds nothing gives an empty
        // list.
        if (const std::optional<int64_t> number = TryParse<int64_t>(id)) ids.push_back(*number);
    }
    return ids;
}

void Grant(const MailData& mail) {
    if (mail.storeid > 0) return SDKMgr::Instance().OnPayBack(true, mail.storeid);
    Rewards::Grant(mail.itemIds, mail.itemNums);
}

void SaveSentClaims(const std::vector<int64_t>& ids) {
    if (ids.empty()) return DataUtils::DelayKey(SentClaimsKey());
    std::string text;
    // The comma goes before each id but the first: 5 and 8 become "5" and then "5,8", the form
    // that SentClaims splits again.
    for (const int64_t id : ids) text += Format("{}{}", text.empty() ? "" : ",", id);
    DataUtils::LocalSaveStringData(SentClaimsKey(), text);
}

}  // namespace

void MailCompontent::InitData() {
    acceptMail.clear();
    messageCount = 0;
    const std::string& roleId = PlayerBaseData::Instance().RoleId();
    const bool trial = GameStartConfigs::Instance().envVersion == GameEnvVersion::trial;
    // Only this read insists on the reply code "0". The two reads under the role id need no more
    // than a reply with a data object.
    Fetch(MailAccount(trial), kMailDataKey, true, &MailCompontent::serverDatas);
    Fetch(roleId, kMailDataKey, false, &MailCompontent::selfMailStatus);
    Fetch(roleId, kSelfMailDataKey, false, &MailCompontent::selfMailDatas);
}

// Reads one record into the member that the pointer names. List is deduced from that pointer, and
// so also picks the FromPayload that decodes the reply.
template <class List>
void MailCompontent::Fetch(std::string_view account, std::string_view key, bool testCode, List MailCompontent::*list) {
    HttpUtils::Instance().GetData(
        account, key, {this, [this, key, testCode, list](bool ok, const std::string& text) {
                           const std::optional<MailServerData> reply =
                               ok ? MailServerData::Parse(text, key) : std::nullopt;
                           // Leaving here skips the count below, so one failed read keeps
                           // messageCount under kReads and Merge does not run.
                           if (!reply || !reply->data || (testCode && reply->code != "0")) return;
                           const std::optional<List> stored = List::FromPayload(*reply->data);
                           if (!stored)
                               Log::Warning("A mail record under the key {} cannot be read, and counts as empty", key);
                           this->*list = stored.value_or(List());
                           // The list is stored before it is counted, since Merge uses all three.
                           // The replies may come in any order.
                           if (++messageCount == kReads) Merge();
                       }});
}

void MailCompontent::Merge() {
    FinishSentClaims();
    int readCount = 0;
    for (const MailDataList* list : {&serverDatas, &selfMailDatas}) {
        for (const MailData& mail : list->datas) {
            if (!Accept(mail)) continue;
            // Unread mail goes to the front, and read mail in front of the read mail already
            // placed. With A unread, B read, C unread and D read, the list grows as A; A B; C A B;
            // C A D B. The status can be dereferenced because Accept returns true only for a mail
            // that has one.
            const auto place = GetMailStatus(mail.id)->read ? acceptMail.end() - readCount++ : acceptMail.begin();
            acceptMail.insert(place, std::make_shared<MailData>(mail));
        }
    }
    // New and expired statuses from the whole pass go out in one save.
    UpLoadMailStatus();
    RedPointCompontents::Instance().CheckRedPoinTrigger(RedPointEvt::Mail);
}

// Whether the mail belongs in the list. A new one gets its status here, and an old one expires.
bool MailCompontent::Accept(const MailData& mail) {
    const std::optional<int64_t> sendTime = TryParse<int64_t>(mail.sendTime);
    if (!sendTime || mail.itemNums.size() != mail.itemIds.size()) {
        Log::Error("the mail {} is skipped: it needs a send time, and a count for each item", mail.id);
        return false;
    }
    const std::string now = TimeUtils::GetCurTimeForString();
    if (*sendTime > TryParse<int64_t>(now)) return false;
    if (!mail.roleId.empty() && mail.roleId != PlayerBaseData::Instance().RoleId()) return false;

    // A mail that already has a status is judged by that status alone; the windows below are for
    // its first acceptance. Expiry counts from acceptTime, not from sendTime: one accepted on the
    // 3rd at 10:00 stays through the 10th at 10:00, and the first merge after that marks it
    // deleted. The status itself is kept, so the mail does not come back as a new one.
    if (MailStatus* status = StatusOf(mail.id)) {
        if (!status->deleted &&
            TimeUtils::StringToDateTime(status->acceptTime).AddDays(kDaysKept) < TimeUtils::StringToDateTime(now))
            status->deleted = needUpLoad = true;
        return !status->deleted;
    }
    if (!IsWithin(now, mail.validStartTime, mail.validEndTime)) return false;
    const std::string firstLogin = DataUtils::GetStringData(PlayerPrefsKey::FirstLoginTime);
    // A start of 0 or less means no condition on the first login.
    if (mail.creatUserStartTime > 0 && !IsWithin(firstLogin, mail.creatUserStartTime, mail.creatUserEndTime))
        return false;
    // Adding a status can move the others in memory, so a pointer from GetMailStatus or StatusOf
    // must not be held across this.
    selfMailStatus.datas.push_back({.id = mail.id, .acceptTime = now});
    needUpLoad = true;
    return true;
}

const MailStatus* MailCompontent::GetMailStatus(int64_t id) const {
    const auto found = std::ranges::find(selfMailStatus.datas, id, &MailStatus::id);
    return found != selfMailStatus.datas.end() ? &*found : nullptr;
}

// The member function is not const, so neither is the list, and taking away the const that
// GetMailStatus added is allowed.
MailStatus* MailCompontent::StatusOf(int64_t id) {
    return const_cast<MailStatus*>(GetMailStatus(id));
}

std::string MailCompontent::GetDateDes(std::string_view dateTime) {
    const DateTime date = TimeUtils::StringToDateTime(dateTime);
    return TimeUtils::IsToday(date) ? Localized(kTodayText) : Format("{}-{}", date.Month(), date.Day());
}

bool MailCompontent::RedPoint() const {
    return std::ranges::any_of(acceptMail, [this](const MailPtr& mail) {
        // Each listed mail passed Accept and so has a status. Statuses are marked as deleted but
        // not removed, which keeps this lookup from giving null.
        const MailStatus* status = GetMailStatus(mail->id);
        return !status->read && !status->deleted;
    });
}

void MailCompontent::Receve(const MailPtr& mail) {
    MailStatus* status = StatusOf(mail->id);
    // One claim at a time: while curReceveMail waits for its answer, further calls are ignored,
    // even for a mail without a reward.
    if (!status || curReceveMail) return;
    if (!mail->HasReward()) {
        // Nothing is granted here, so the reading is noted locally and can wait for the next
        // UpLoadMailStatus.
        status->read = needUpLoad = true;
        return OnReceved(mail);
    }
    if (status->read) return UIUtils::ShowPopAlert(kAlreadyClaimedText);
    // Checked before anything is sent, because a mail stored as read could not be claimed again.
    if (!CanDeliver(*mail)) {
        Log::Error("the mail {} cannot be claimed: the tables lack its store row or its items", mail->id);
        return UIUtils::ShowPopAlert(kClaimFailedText);
    }
    // The claim is on the device before the request leaves, which is after this frame has been saved.
    if (std::vector<int64_t> sent = SentClaims(); std::ranges::find(sent, mail->id) == sent.end()) {
        // A repeated claim after a failed save finds its id still in the list and does not add it
        // twice.
        sent.push_back(mail->id);
        SaveSentClaims(sent);
    }
    curReceveMail = mail;
    UIUtils::ShowNetConect(kClaimingText);
    // Only the copy is marked as read. If the save fails, the member still says unread and the
    // mail can be claimed again. The copy also carries the other changes made so far.
    MailStatusList claimed = selfMailStatus;
    std::ranges::find(claimed.datas, mail->id, &MailStatus::id)->read = true;
    // curReceveMail has to be set by now, since SaveStatuses may call back at once.
    SaveStatuses(claimed, {this, &MailCompontent::OnClaimSaved});
}

void MailCompontent::OnClaimSaved(bool saved) {
    UIUtils::HideNetConect();
    // Clearing the member on both outcomes lets the next claim begin.
    const MailPtr mail = std::exchange(curReceveMail, nullptr);
    // The server may have stored a claim whose answer was lost, so a failure has to be sent too. Its sent claim stays,
    // for the next start to settle by what the server holds then.
    needUpLoad = !saved;
    if (!saved) return UIUtils::ShowPopAlert(kClaimFailedText);
    StatusOf(mail->id)->read = true;
    Deliver(*mail);
    // A store row is delivered through OnPayBack, so only plain items are shown here.
    if (mail->storeid <= 0) Rewards::Show(mail->itemIds, mail->itemNums);
    OnReceved(mail);
}

// Grants the mail and forgets its sent claim, in one frame.
void MailCompontent::Deliver(const MailData& mail) {
    std::vector<int64_t> sent = SentClaims();
    if (std::erase(sent, mail.id) > 0) SaveSentClaims(sent);
    Grant(mail);
}

// A claim that the server stored as read is granted now; one that it did not store can be made again.
void MailCompontent::FinishSentClaims() {
    const std::vector<int64_t> sent = SentClaims();
    if (sent.empty()) return;
    // The stored list is emptied before the loop, which works on its own copy, so a claim is
    // settled once. If 5 and 8 were sent and the server holds only 5 as read, 5 is granted now and
    // 8 is left for the player to claim again.
    SaveSentClaims({});
    for (const int64_t id : sent) {
        const MailStatus* status = GetMailStatus(id);
        if (!status || !status->read) continue;
        // The search covers the lists as they were read, not acceptMail, so a mail that has
        // expired or was deleted since is still granted.
        const MailData* mail = FindMail(id);
        if (!mail) {
            Log::Error("the claimed mail {} is no longer on the server, and its reward cannot be granted", id);
            continue;
        }
        Log::Info("The claim of the mail {} was stored, and its reward is granted now", id);
        Grant(*mail);
    }
}

// The shared list comes first and wins if both hold the id. The pointer leads into that list and
// lasts until the list is read again.
const MailData* MailCompontent::FindMail(int64_t id) const {
    for (const MailDataList* list : {&serverDatas, &selfMailDatas}) {
        const auto found = std::ranges::find(list->datas, id, &MailData::id);
        if (found != list->datas.end()) return &*found;
    }
    return nullptr;
}

// The mail is taken by value, so erasing its entry from the list can neither release it nor change
// what is compared. It moves to the end, behind the unread ones; a mail that is no longer listed
// is not put back, but the event is still sent.
void MailCompontent::OnReceved(MailPtr mail) {
    if (std::erase(acceptMail, mail) > 0) acceptMail.push_back(std::move(mail));
    EvtManager::Instance().DispatchEvent(EvtName::OnRecevedMail);
}

void MailCompontent::Del(const MailPtr& mail) {
    MailStatus* status = StatusOf(mail->id);
    if (!status || status->deleted) return;
    status->deleted = needUpLoad = true;
    // Mails of one id share the status, and so go together.
    std::erase_if(acceptMail, [id = mail->id](const MailPtr& listed) { return listed->id == id; });
    UIUtils::ShowPopAlert(kDeletedText);
}

void MailCompontent::UpLoadMailStatus() {
    // The flag is cleared before the save leaves. A failure sets it again, and the |= keeps a
    // change that was made while the save was under way.
    if (std::exchange(needUpLoad, false))
        SaveStatuses(selfMailStatus, {this, [this](bool saved) { needUpLoad |= !saved; }});
}

void MailCompontent::SaveStatuses(const MailStatusList& statuses, Callback<bool> done) {
    const std::optional<std::string> payload = statuses.ToPayload();
    // Without a payload the callback runs inside this call, before the caller goes on.
    if (!payload) return done(false);
    HttpUtils::Instance().SaveData(PlayerBaseData::Instance().RoleId(), kMailDataKey, *payload, std::move(done));
}

}  // namespace bellhop
