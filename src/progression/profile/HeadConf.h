#pragma once

#include "core/tables/TableManager.h"

namespace bellhop {

// How an avatar or a frame is unlocked.
enum class GetPath { Other, Level };

namespace HeadType {
inline constexpr int Avatar = 1;
inline constexpr int Frame = 2;
}  // namespace HeadType

// An avatar, or a frame to go round one.
struct HeadConf {
    void SetProperty(Cells& cells);
    bool IsAvatar() const { return tp == HeadType::Avatar; }

    int id = 0;
    int tp = 0;
    std::string res;
    GetPath getpath = GetPath::Other;
    std::string param;
    int language = 0;                // the string that says how to unlock it
    std::optional<int> unlockLevel;  // the main level whose win unlocks it, for GetPath::Level
};

struct HeadConfMgr final : TableManager<HeadConf, HeadConfMgr> {
    HeadConfMgr() : TableManager("head") {}

    static std::string GetUnLockDes(const HeadConf& headConf);
};

}  // namespace bellhop
