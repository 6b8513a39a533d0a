#pragma once

#include "core/Singleton.h"

namespace bellhop {

// The badges: each stands for something that waits for the player.
enum class RedPointEvt {
    All,
    Achievement,
    HotelProfit,
    DailyGift,
    WinStreak,
    SavingPot,
    TodayTask,
    System,
    BattlePass,
    ComeBack,
    League,
    Mail
};

// Asks a badge's feature whether anything waits, and announces the answer as "OnRedPointTrigger". It keeps nothing.
class RedPointCompontents final : public Singleton<RedPointCompontents> {
public:
    // `All` is every badge but the daily tasks'.
    void CheckRedPoinTrigger(RedPointEvt redPointEvt);
};

}  // namespace bellhop
