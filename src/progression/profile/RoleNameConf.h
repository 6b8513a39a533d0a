#pragma once

#include "core/tables/TableManager.h"

namespace bellhop {

struct RoleNameConf {
    void SetProperty(Cells& cells) { cells.Read(id, xingming); }

    std::string id;
    std::vector<std::string> xingming;
};

// The names that simulated players go by.
struct RoleNameConfMgr final : TableManager<RoleNameConf, RoleNameConfMgr> {
    RoleNameConfMgr() : TableManager("rolename") {}

    // Different entries, none of which is `includes`; fewer than `count`, with an error, when the list runs out.
    std::vector<std::string> RandomNames(int count, std::string_view includes);
};

}  // namespace bellhop
