#pragma once

#include "core/tables/TableManager.h"

namespace bellhop {

struct GiftCodeConf {
    void SetProperty(Cells& cells) { cells.Read(id, giftId); }

    std::string id;  // the code, matched exactly
    std::string giftId;
};

struct GiftCodeConfMgr final : TableManager<GiftCodeConf, GiftCodeConfMgr> {
    GiftCodeConfMgr() : TableManager("giftCode") {}
};

enum class GiftCodeResult { Unknown, AlreadyUsed, Granted };

// Redeems the codes that are typed in the settings, each once for a player.
class GiftCodeComponent final : public Singleton<GiftCodeComponent> {
public:
    // A code whose bundle is missing counts as unknown, and stays unused.
    GiftCodeResult UseGiftCode(std::string_view code);
};

}  // namespace bellhop
