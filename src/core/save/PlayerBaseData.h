#pragma once

#include <string>
#include <string_view>

#include "core/Singleton.h"

namespace bellhop {

struct LoginUserInfo;

// Who the player is: the role id under which the server keeps their data, and their name, head and frame.
class PlayerBaseData final : public Singleton<PlayerBaseData> {
public:
    const std::string& RoleId() const { return roleId; }
    const std::string& Name() const { return name; }
    int Headid() const { return headId; }
    int HeadBoxId() const { return headBoxId; }

    void OnLogined(const LoginUserInfo& info);
    // The local login of channel "0".
    void OnLogined(std::string_view id) { roleId = id; }
    void InitData();

    void SetName(std::string_view value);
    // Refuses a name that holds a separator of the saved lists, or that a league rival has.
    bool ChangeName(std::string_view newName);
    bool ChangedHead(int id);
    bool ChangedHeadBox(int id);

private:
    std::string roleId;
    std::string name;
    int headId = 0;
    int headBoxId = 0;
};

}  // namespace bellhop
