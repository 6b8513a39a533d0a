#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The mail records that the game and the back office keep on the game-data server. A stored value (a payload) is a
// list's JSON, encrypted with the setting secretKey.
namespace bellhop {

// Moments are local times, yyyyMMddHHmmss, as a number or a text. Windows include both their ends.
struct MailData {
    bool HasReward() const { return storeid > 0 || !itemIds.empty(); }
    bool operator==(const MailData&) const = default;

    int64_t id = 0;  // when it was sent, in Unix seconds
    int name = 0;    // the string ids of title and body
    int des = 0;
    std::vector<int> itemIds;
    std::vector<int> itemNums;
    int storeid = 0;             // above 0: a make-up order, which delivers this store row in place of the items
    int64_t validStartTime = 0;  // when it can first be received
    int64_t validEndTime = 0;
    std::string sendTime;
    std::string roleId;              // empty: for every player
    int64_t creatUserStartTime = 0;  // above 0: only for players whose first login lies in this window
    int64_t creatUserEndTime = 0;
};

struct MailDataList {
    // An empty payload is an empty list. Nothing when it cannot be decrypted or is no list.
    static std::optional<MailDataList> FromPayload(std::string_view payload);
    // Nothing when it cannot be encrypted.
    std::optional<std::string> ToPayload() const;

    std::vector<MailData> datas;
};

// What a player has done with the mail of that id.
struct MailStatus {
    int64_t id = 0;
    bool read = false;     // or claimed
    bool deleted = false;  // or expired
    std::string acceptTime;
};

struct MailStatusList {
    static std::optional<MailStatusList> FromPayload(std::string_view payload);
    std::optional<std::string> ToPayload() const;

    std::vector<MailStatus> datas;
};

// The server's reply to the read of either key.
struct MailServerData {
    static std::optional<MailServerData> Parse(std::string_view reply, std::string_view key);

    std::string code;                 // "0" is success
    std::optional<std::string> data;  // the payload; nothing when the reply has no data object
    std::string message;
};

// Under the mail account this key holds the shared list, and under a role id that player's statuses.
inline constexpr std::string_view kMailDataKey = "MailData";
// Under a role id: that player's personal list.
inline constexpr std::string_view kSelfMailDataKey = "SelfMailData";

// The account of the shared list. The trial environment has one of its own.
std::string MailAccount(bool trial);

}  // namespace bellhop
