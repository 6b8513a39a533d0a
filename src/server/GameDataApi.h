#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/platform/Json.h"
#include "server/RecordStore.h"

namespace bellhop {

// What the game-data server answers, apart from HTTP: a form goes in and {"code", "data", "message"} comes out. A
// request that is wrong gets a code other than "0" and changes nothing. A storage failure throws.
class GameDataApi {
public:
    using Form = std::multimap<std::string, std::string>;
    enum class Code { Ok, MissingField, BadCipher, BadRecord, TooLarge };

    GameDataApi(const std::string& databasePath, std::string key) : store(databasePath), secretKey(std::move(key)) {}

    Json GetData(const Form& form);
    Json SaveData(const Form& form);
    Json UpdateUseStatus(const Form& form);

    static Json Reply(Code code, std::string_view message, Json data = Json::MakeObject());

private:
    // Decrypts the field "data" into `record`, whose named members must be texts. Answers the refusal, or null.
    Json OpenRecord(const Form& form, std::initializer_list<std::string_view> textMembers, Json& record) const;

    RecordStore store;
    std::string secretKey;
};

}  // namespace bellhop
