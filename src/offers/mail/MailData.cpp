/*
 * Turns mail lists into encrypted payloads and back, and takes the payload out of a server reply.
 * Encode puts the records into an object under "datas", writes it as JSON and encrypts it; Decode
 * goes the same way backwards. The ToJson and Read overloads of a record type are a pair and must
 * agree on each field name. The methods of the list types only choose which record type the
 * templates work on.
 */
#include "offers/mail/MailData.h"

#include "core/startup/Settings.h"
#include "core/util/AESEncryption.h"
#include "engine/platform/Json.h"

namespace bellhop {
namespace {

Json ToJson(const MailData& mail) {
    return Json::MakeObject()
        .Set("id", mail.id)
        .Set("name", mail.name)
        .Set("des", mail.des)
        .Set("itemIds", Json::MakeArray(mail.itemIds))
        .Set("itemNums", Json::MakeArray(mail.itemNums))
        .Set("storeid", mail.storeid)
        .Set("validStartTime", mail.validStartTime)
        .Set("validEndTime", mail.validEndTime)
        .Set("sendTime", mail.sendTime)
        .Set("roleId", mail.roleId)
        .Set("creatUserStartTime", mail.creatUserStartTime)
        .Set("creatUserEndTime", mail.creatUserEndTime);
}

// The items are appended to what the mail holds, so it has to be a fresh one, as Decode passes.
void Read(const Json& json, MailData& mail) {
    mail.id = json["id"].AsInt64();
    mail.name = json["name"].AsInt();
    mail.des = json["des"].AsInt();
    for (const Json& id : json["itemIds"].Items()) mail.itemIds.push_back(id.AsInt());
    for (const Json& count : json["itemNums"].Items()) mail.itemNums.push_back(count.AsInt());
    mail.storeid = json["storeid"].AsInt();
    mail.validStartTime = json["validStartTime"].AsInt64();
    mail.validEndTime = json["validEndTime"].AsInt64();
    mail.sendTime = json["sendTime"].AsString();
    mail.roleId = json["roleId"].AsString();
    mail.creatUserStartTime = json["creatUserStartTime"].AsInt64();
    mail.creatUserEndTime = json["creatUserEndTime"].AsInt64();
}

Json ToJson(const MailStatus& status) {
    return Json::MakeObject()
        .Set("id", status.id)
        .Set("read", status.read)
        .Set("delete", status.deleted)
        .Set("acceptTime", status.acceptTime);
}

void Read(const Json& json, MailStatus& status) {
    // The values are given by position, so they must follow the member order of MailStatus. The
    // stored name is "delete", while the member is called deleted.
    status = {json["id"].AsInt64(), json["read"].AsBool(), json["delete"].AsBool(), json["acceptTime"].AsString()};
}

template <class List>
std::optional<std::string> Encode(const List& list) {
    Json datas = Json::MakeArray();
    // The type of the record picks the ToJson overload.
    for (const auto& record : list.datas) datas.Add(ToJson(record));
    return AESEncryption::TryEncrypt(Json::MakeObject().Set("datas", datas).Dump(), Settings::Current().secretKey);
}

template <class List>
std::optional<List> Decode(std::string_view payload) {
    List list;
    // Settled before decryption, so that an account without a record yet gets an empty list and
    // not a failure.
    if (payload.empty()) return list;
    const std::optional<std::string> text = AESEncryption::TryDecrypt(payload, Settings::Current().secretKey);
    // A failed decryption and a text that is not JSON both end at the next check, as does JSON
    // without a "datas" array.
    const std::optional<Json> json = Json::Parse(text.value_or(""));
    if (!json || !(*json)["datas"].IsArray()) return std::nullopt;
    for (const Json& record : (*json)["datas"].Items()) Read(record, list.datas.emplace_back());
    return list;
}

}  // namespace

std::optional<MailDataList> MailDataList::FromPayload(std::string_view payload) {
    return Decode<MailDataList>(payload);
}

std::optional<std::string> MailDataList::ToPayload() const {
    return Encode(*this);
}

std::optional<MailStatusList> MailStatusList::FromPayload(std::string_view payload) {
    return Decode<MailStatusList>(payload);
}

std::optional<std::string> MailStatusList::ToPayload() const {
    return Encode(*this);
}

std::optional<MailServerData> MailServerData::Parse(std::string_view reply, std::string_view key) {
    // A reply that cannot be parsed becomes a default Json, which the object check then turns
    // away.
    const Json json = Json::Parse(reply).value_or(Json());
    if (!json.IsObject()) return std::nullopt;
    // The dump is the fallback for a code that is not a string, so 0 and "0" both come out as "0".
    MailServerData parsed{json["code"].AsString(json["code"].Dump()), std::nullopt, json["message"].AsString()};
    // With a data object present, data is set even if the key is missing from it. The caller can
    // thus tell an answer without a record from a reply that carries no data at all.
    if (json["data"].IsObject()) parsed.data = json["data"][key].AsString();
    return parsed;
}

std::string MailAccount(bool trial) {
    return Settings::Current().mailAccount + (trial ? "CS" : "");
}

}  // namespace bellhop
