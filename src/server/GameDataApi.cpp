/*
 * Answers form requests with JSON from one RecordStore. GetData takes its fields straight from the
 * form, while SaveData and UpdateUseStatus first go through OpenRecord, which decrypts the record
 * and checks its members. A check that fails returns its refusal at once, so the store is not
 * touched until the checks have passed. A DatabaseError is not caught here and reaches the caller.
 */
#include "server/GameDataApi.h"

#include "engine/base/Format.h"
#include "engine/platform/Crypto.h"

namespace bellhop {
namespace {

// The view points into the form and is good only while the form lives. A missing field and an
// empty one look the same to the caller.
std::string_view Field(const GameDataApi::Form& form, const std::string& name) {
    const auto field = form.find(name);
    return field == form.end() ? std::string_view() : field->second;
}

}  // namespace

// The code goes out as the enum's number in text, so BadRecord is sent as "3". Reordering the enum
// would change what clients receive.
Json GameDataApi::Reply(Code code, std::string_view message, Json data) {
    return Json::MakeObject()
        .Set("code", std::to_string(static_cast<int>(code)))
        .Set("data", std::move(data))
        .Set("message", message);
}

Json GameDataApi::GetData(const Form& form) {
    const std::string_view openId = Field(form, "open_id");
    const std::string_view key = Field(form, "key");
    if (openId.empty() || key.empty()) return Reply(Code::MissingField, "the fields open_id and key are needed");
    // A key without a record still gets Ok, with an empty text under the requested name.
    return Reply(Code::Ok, "ok", Json::MakeObject().Set(key, store.Read(openId, key)));
}

Json GameDataApi::SaveData(const Form& form) {
    Json record;
    Json refusal = OpenRecord(form, {"open_id", "key", "value", "game_id"}, record);
    if (!refusal.IsNull()) return refusal;
    const std::string openId = record["open_id"].AsString();
    const std::string key = record["key"].AsString();
    // OpenRecord accepts empty texts, so the two parts of the primary key are checked again here.
    // An empty value may be saved.
    if (openId.empty() || key.empty()) return Reply(Code::BadRecord, "open_id and key must not be empty");
    store.Write(openId, key, record["value"].AsString());
    return Reply(Code::Ok, "ok");
}

Json GameDataApi::UpdateUseStatus(const Form& form) {
    Json record;
    Json refusal = OpenRecord(form, {"game_id", "open_id", "token"}, record);
    if (!refusal.IsNull()) return refusal;
    // The one member that is not a text, so it is left out of the list given to OpenRecord and
    // checked here.
    if (!record["is_use"].IsBool()) return Reply(Code::BadRecord, "is_use must be true or false");
    store.MarkOrder(record["game_id"].AsString(), record["open_id"].AsString(), record["token"].AsString(),
                    record["is_use"].AsBool());
    return Reply(Code::Ok, "ok");
}

Json GameDataApi::OpenRecord(const Form& form, std::initializer_list<std::string_view> textMembers,
                             Json& record) const {
    const std::string_view hex = Field(form, "data");
    if (hex.empty()) return Reply(Code::MissingField, "the field data is needed");
    const std::optional<std::string> cipher = Crypto::FromHex(hex);
    if (!cipher) return Reply(Code::BadCipher, "data is not hexadecimal");
    // Bad padding and bad JSON get one answer, which tells nothing about the key.
    record = Json::Parse(Crypto::AesDecrypt(*cipher, secretKey).value_or("")).value_or(Json());
    // Also stops valid JSON of another kind, such as an array, before members are looked up by
    // name.
    if (!record.IsObject()) return Reply(Code::BadCipher, "data is not a JSON record under this server's key");
    for (const std::string_view name : textMembers) {
        if (!record[name].IsString()) return Reply(Code::BadRecord, Format("{} must be a text", name));
    }
    return {};
}

}  // namespace bellhop
