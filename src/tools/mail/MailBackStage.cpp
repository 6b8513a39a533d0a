/*
 * Keeps one mail list for the shared targets and one for the personal ones; the current target
 * decides which list, account and key are in use. Loading fills a list together with the account
 * it was read under. Sending and deleting change a copy of that list, and the copy becomes current
 * only once the server has saved it. The shield goes up before a request and comes down in its
 * reply ahead of the follow-up, which may start another request.
 */
#include "tools/mail/MailBackStage.h"

#include <algorithm>

#include "core/startup/GameStartConfigs.h"
#include "core/tables/StringConfMgr.h"
#include "core/timers/TimeUtils.h"
#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "host/net/HttpUtils.h"
#include "offers/store/StoreConf.h"
#include "ui/UIUtils.h"
#include "ui/controls/VButton.h"

namespace bellhop::MailBS {
namespace {

// Row numbers of the string table, kept as text because they go into input fields, from which
// Check parses them back to numbers.
constexpr std::string_view kMakeOrderTitle = "70030";
constexpr std::string_view kMakeOrderBody = "70031";

void Toast(MailText text) {
    UIUtils::ShowPopAlert(static_cast<int>(text));
}

// Switches the control's parent object, so whatever else sits in that row appears and disappears
// with it.
void ShowRowOf(const Component& control, bool shown) {
    control.GetObject()->Parent()->SetActive(shown);
}

// Null for an index past the end, as with an empty table; callers turn that into an empty item
// field or store id 0.
const StoreConf* StoreRow(int index) {
    const std::vector<StoreConf>& rows = StoreConfMgr::Instance().GetAllModel();
    return index < std::ssize(rows) ? &rows[index] : nullptr;
}

// Nothing unless the reply says for certain what is stored, be that only that nothing is.
std::optional<MailDataList> ListIn(const std::string& replyText, std::string_view key) {
    const std::optional<MailServerData> reply = MailServerData::Parse(replyText, key);
    // A code other than "0" or a reply without data counts as unread. Passing it off as an empty
    // list would let the next upload replace mail that is still stored.
    if (!reply || reply->code != "0" || !reply->data) return std::nullopt;
    std::optional<MailDataList> list = MailDataList::FromPayload(*reply->data);
    if (!list) Log::Warning("The stored mail cannot be decoded. Is secretKey the same as the game's?");
    // An empty list is logged like a failed one but still returned, because the first mail of an
    // account has to be appended to it.
    if (!list || list->datas.empty()) {
        Log::Warning("没有获取到任何系统邮件");
    } else {
        for (const MailData& mail : list->datas) Log::Info("{} {}", mail.id, Summary(mail));
    }
    return list;
}

}  // namespace

void MailBackStage::Describe(Fields& fields) {
    fields("games", games);
    fields("target", target);
    fields("roleid", roleid);
    fields("btnInputRoleIds", btnInputRoleIds);
    fields("creatstarttime", creatstarttime);
    fields("createndtime", createndtime);
    fields("mailname", mailname);
    fields("des", des);
    fields("item", item);
    fields("storeid", storeid);
    fields("validstarttime", validstarttime);
    fields("validendtime", validendtime);
    fields("sendtime", sendtime);
    fields("all", all);
    fields("btnSend", btnSend);
    fields("btnGet", btnGet);
    fields("btnDel", btnDel);
    fields("txtHistory", txtHistory);
}

void MailBackStage::OnStart() {
    btnSend->AddListener({this, &MailBackStage::OnClickSend});
    btnGet->AddListener({this, &MailBackStage::OnClickGet});
    btnDel->AddListener({this, &MailBackStage::OnClickDel});
    btnInputRoleIds->AddListener({this, &MailBackStage::OnClikInpuRoleIds});
    games->onValueChanged.Add({this, &MailBackStage::OnGameChange});
    target->onValueChanged.Add({this, &MailBackStage::OnTargetChange});
    storeid->onValueChanged.Add({this, &MailBackStage::OnStoreIdChanged});
    all->onValueChanged.Add({this, &MailBackStage::OnDelChange});

    std::vector<std::string> entries;
    for (const MailGame& game : Settings::Current().mailGames)
        entries.push_back(Format("{}-{}-{}", game.name, game.gameId, game.channelId));
    games->SetOptions(std::move(entries));
    // The text of this row has to read as a number itself, since Check parses the title field as a
    // string-table row.
    mailname->SetText(Localized(static_cast<int>(MailText::DefaultTitle)));
    // Hidden until the first load, which shows them.
    all->GetObject()->SetActive(false);
    btnDel->GetObject()->SetActive(false);
    // Loads the first game without waiting for a selection, so the settings must hold at least one
    // game.
    OnGameChange(0);
}

// The personal list belongs to the previous game and is dropped here; the shared one is replaced
// by the load at the end. That load has no follow-up to list the mails, so the options stay empty
// and a deletion is answered with LoadFirst until a list has been shown.
void MailBackStage::OnGameChange(int index) {
    const MailGame& game = Settings::Current().mailGames.at(index);
    isTestGame = game.IsTest();
    GameStartConfigs::Instance().gameId = game.gameId;
    GameStartConfigs::Instance().channelId = game.channelId;
    selfDatas = {};
    target->SetValue(0);
    // Called directly, so that the form is reset whether or not SetValue reports a change. It must
    // come before the load, which takes its account and key from the target.
    OnTargetChange(0);
    GetMailData(nullptr);
}

// The dropdown's index is cast to the enum, so its options must stand in enum order: 2 is
// CreatTime and 3 is MakeOrders. The dates start from now, with three months for the creation
// period and one for the validity.
void MailBackStage::OnTargetChange(int index) {
    curTaget = static_cast<MailTarget>(index);
    // The options shown belong to the previous target's list, while delMail now counts in the new
    // one.
    ClearMails();
    const DateTime now = TimeUtils::GetCurrentTime();
    const bool byCreation = curTaget == MailTarget::CreatTime;
    roleid->SetText("");
    creatstarttime->SetText(byCreation ? now.ToString() : "");
    createndtime->SetText(byCreation ? now.AddMonths(3).ToString() : "");
    sendtime->SetText(now.ToString());
    validstarttime->SetText(now.ToString());
    validendtime->SetText(now.AddMonths(1).ToString());

    ShowRowOf(*storeid, curTaget == MailTarget::MakeOrders);
    ShowRowOf(*roleid, IsPersonal(curTaget));
    ShowRowOf(*creatstarttime, byCreation);
    btnInputRoleIds->GetObject()->SetActive(curTaget == MailTarget::RoleId);
    if (curTaget != MailTarget::MakeOrders) return;

    std::vector<std::string> goods;
    for (const StoreConf& row : StoreConfMgr::Instance().GetAllModel())
        goods.push_back(Format("{}:{}", row.id, row.des));
    storeid->SetOptions(std::move(goods));
    mailname->SetText(kMakeOrderTitle);
    des->SetText(kMakeOrderBody);
    storeid->SetValue(0);
    // Fills the item field for the first row even if the dropdown already stood at 0.
    OnStoreIdChanged(0);
}

void MailBackStage::OnStoreIdChanged(int index) {
    const StoreConf* row = StoreRow(index);
    item->SetText(row ? ItemsText(row->itemId, row->num) : "");
}

// An index past the end is kept but shows nothing new, which is how ListMails gets through an
// empty list.
void MailBackStage::OnDelChange(int index) {
    delMail = index;
    const std::vector<MailData>& mails = CurrentList().mails.datas;
    if (index < std::ssize(mails)) txtHistory->SetText(Details(mails[index]));
}

void MailBackStage::ClearMails() {
    all->SetOptions({});
    txtHistory->SetText("");
}

void MailBackStage::ListMails() {
    ClearMails();
    std::vector<std::string> summaries;
    for (const MailData& mail : CurrentList().mails.datas) summaries.push_back(Summary(mail));
    all->SetOptions(std::move(summaries));
    // Goes back to the first mail, as the old index may no longer exist: after the last of three
    // mails is deleted, delMail would still be 2 in a list of two.
    OnDelChange(0);
}

// A personal list is stored under the typed role id, a shared one under an account that depends on
// whether the game is a test game.
std::string MailBackStage::CurrentAccount() const {
    return IsPersonal(curTaget) ? roleid->GetText() : GetMailAcount();
}

void MailBackStage::OnClickGet() {
    GetMailData({this, &MailBackStage::ListMails});
}

// Reads the current target's list, stores it and then runs the follow-up, which finds the result
// in CurrentList. With a personal target and no role id it stops before any state is reset, and
// the follow-up does not run.
void MailBackStage::GetMailData(Action then) {
    all->GetObject()->SetActive(true);
    btnDel->GetObject()->SetActive(true);
    // Taken once and captured, so the list is labelled with the account that was asked for, not
    // with what the field holds later.
    const std::string account = CurrentAccount();
    if (IsPersonal(curTaget) && account.empty()) return Toast(MailText::NoRoleIdToLoad);
    mailLoaded = false;
    shield.Raise();
    ClearMails();
    HttpUtils::Instance().GetData(account, CurrentKey(),
                                  {this, [this, account, then](bool ok, const std::string& text) {
                                       // Set after a failed request too: it says that no load is
                                       // pending, while the list's account says whether the load
                                       // succeeded.
                                       mailLoaded = true;
                                       shield.Lower();
                                       const std::optional<MailDataList> list =
                                           ok ? ListIn(text, CurrentKey()) : std::nullopt;
                                       // A failure stores a list without an account, which Append
                                       // and DeleteChosen refuse. This has to precede the
                                       // follow-up, which may be Append itself.
                                       CurrentList() = list ? LoadedList{account, *list} : LoadedList();
                                       then();
                                       // Dropped when `then` has just said what failed with it.
                                       if (!list) Toast(MailText::LoadFailed);
                                   }});
}

MailForm MailBackStage::ReadForm() const {
    // Without a row the store id becomes 0, which Check rejects for MakeOrders and ignores for the
    // other targets.
    const StoreConf* row = StoreRow(storeid->Value());
    return {.target = curTaget,
            .roleId = roleid->GetText(),
            .creatStart = creatstarttime->GetText(),
            .creatEnd = createndtime->GetText(),
            .name = mailname->GetText(),
            .des = des->GetText(),
            .items = item->GetText(),
            .storeId = row ? row->id : 0,
            .validStart = validstarttime->GetText(),
            .validEnd = validendtime->GetText(),
            .sendTime = sendtime->GetText()};
}

// Sends nothing until the form passes Check. A shared mail is added to the list already loaded, a
// personal one only after that role's list has been read anew.
void MailBackStage::OnClickSend() {
    if (!mailLoaded) return Toast(MailText::Loading);
    std::variant<MailData, MailText> checked = ReadForm().Check();
    if (const auto* complaint = std::get_if<MailText>(&checked)) return Toast(*complaint);
    MailData& mail = std::get<MailData>(checked);
    mail.id = TimeUtils::GetCurTimeStamp();
    if (IsPersonal(curTaget)) return SendSelfMail(mail);
    const std::vector<MailData>& shared = serverDatas.mails.datas;
    // Ids are time stamps, so a second mail sent within the same stamp would share its id with the
    // first, which is in the list once saved.
    if (std::ranges::find(shared, mail.id, &MailData::id) != shared.end()) return Toast(MailText::SameMail);
    Append(mail);
}

// The role typed now may differ from the one last loaded, so its list is fetched first. If that
// fails, Append finds no account and reports SendFailed. The mail is captured by value because the
// reply comes after this call has returned.
void MailBackStage::SendSelfMail(const MailData& mail) {
    GetMailData({this, [this, mail] { Append(mail); }});
}

void MailBackStage::Append(const MailData& mail) {
    if (!CurrentList().account) return Toast(MailText::SendFailed);
    // A copy, so that a failed upload leaves the loaded list as the server still has it.
    MailDataList changed = CurrentList().mails;
    changed.datas.push_back(mail);
    Upload(changed, MailText::Sent, MailText::SendFailed);
}

// Only asks here; DeleteChosen checks the list again once the operator has confirmed.
void MailBackStage::OnClickDel() {
    if (!mailLoaded) return Toast(MailText::Loading);
    UIUtils::ShowSurePop(Localized(static_cast<int>(MailText::AskDelete)), {this, &MailBackStage::DeleteChosen});
}

// The account must still match the role field: with a list loaded for role 12 and the field since
// edited to 13, nothing is deleted. A list that could not be read has no account and so equals no
// text.
void MailBackStage::DeleteChosen() {
    // The options are cleared whenever the list behind them changes, so `delMail` is a place in it.
    if (all->Options().empty() || CurrentList().account != CurrentAccount()) return Toast(MailText::LoadFirst);
    MailDataList changed = CurrentList().mails;
    changed.datas.erase(changed.datas.begin() + delMail);
    Upload(changed, MailText::Deleted, MailText::DeleteFailed);
}

// Callers must have made sure that the current list has an account, since it is dereferenced for
// the request.
void MailBackStage::Upload(const MailDataList& changed, MailText success, MailText failure) {
    const std::optional<std::string> payload = changed.ToPayload();
    // Leaves before the shield is raised, as no reply would come to lower it.
    if (!payload) return Toast(failure);
    shield.Raise();
    const auto onSaved = [this, changed, success, failure](bool saved) {
        shield.Lower();
        if (!saved) return Toast(failure);
        // Memory follows the server only after a confirmed save. ListMails then rebuilds the
        // options from the new list, so that their places match it again.
        CurrentList().mails = changed;
        ListMails();
        Toast(success);
    };
    HttpUtils::Instance().SaveData(*CurrentList().account, CurrentKey(), *payload, {this, onSaved});
}

}  // namespace bellhop::MailBS
