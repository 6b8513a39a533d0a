#pragma once

#include "core/tables/TableManager.h"
#include "progression/hotels/Kinds.h"

namespace bellhop {

// One look of a guest: its skeleton, that skeleton's clips, and its voice.
struct GuestAniShineConf {
    void SetProperty(Cells& cells) {
        cells.Read(name, happy, angry, order, sittowalk, get, wait1, wait2, wait3, walk, walktosit, walkangry,
                   walkhappy, sitwait1, eat, angrysound, happysound, targetorder);
    }

    std::string name;
    std::string happy, angry, order, sittowalk, get, wait1, wait2, wait3;
    std::string walk, walktosit, walkangry, walkhappy, sitwait1, eat;
    int angrysound = 0;
    int happysound = 0;
    OrderType targetorder = OrderType::Other;  // the place that only this look visits, if any
};

struct GuestAniShineConfMgr final : TableManager<GuestAniShineConf, GuestAniShineConfMgr> {
    GuestAniShineConfMgr() : TableManager("guestanishine") {}
};

}  // namespace bellhop
