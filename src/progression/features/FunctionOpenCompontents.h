#pragma once

#include <map>

#include "core/tables/TableManager.h"

namespace bellhop {

enum class FunctionOpenType {
    None,
    SIGN,
    CHAPTERSELECT,
    UPGRADE,
    STORE,
    FREEAD,
    ACHIEVEMENT,
    DRESSED,
    SAVINGPOT,
    TODAYTASK,
    BattlePass,
    WinStreak,
    ComeBack,
    League,
    SpurLevel,
    GiftBag = 999  // an offer; it has no row
};

constexpr auto EnumNames(FunctionOpenType) {
    using enum FunctionOpenType;
    return std::to_array<EnumName<FunctionOpenType>>({{SIGN, "SIGN"},
                                                      {CHAPTERSELECT, "CHAPTERSELECT"},
                                                      {UPGRADE, "UPGRADE"},
                                                      {STORE, "STORE"},
                                                      {FREEAD, "FREEAD"},
                                                      {ACHIEVEMENT, "ACHIEVEMENT"},
                                                      {DRESSED, "DRESSED"},
                                                      {SAVINGPOT, "SAVINGPOT"},
                                                      {TODAYTASK, "TODAYTASK"},
                                                      {BattlePass, "BattlePass"},
                                                      {WinStreak, "WinStreak"},
                                                      {ComeBack, "ComeBack"},
                                                      {League, "League"},
                                                      {SpurLevel, "SpurLevel"},
                                                      {GiftBag, "GiftBag"}});
}

struct FunctionOpenConf {
    void SetProperty(Cells& cells) { cells.Read(id, functionType, limit, param); }

    int id = 0;  // the kind's number
    FunctionOpenType functionType = FunctionOpenType::None;
    int limit = 0;  // winning this level opens the feature; 0: open from the start
    // The feature's own settings, or for a button that shows locked: the level from which it does, and its tip's
    // string.
    std::string param;
};

struct FunctionOpenConfMgr final : TableManager<FunctionOpenConf, FunctionOpenConfMgr> {
    FunctionOpenConfMgr() : TableManager("functionopen") {}
};

// Says which features the player has come far enough to use. A kind without a row is closed.
class FunctionOpenCompontents final : public Singleton<FunctionOpenCompontents> {
public:
    // `param` is the offer of a GiftBag.
    bool CheckFunctiongIsOpen(FunctionOpenType functionType, int param = 0) const;
    const FunctionOpenConf* GetConf(FunctionOpenType functionType) const;

private:
    void Init() override;

    std::map<FunctionOpenType, const FunctionOpenConf*> cfMap;
};

}  // namespace bellhop
