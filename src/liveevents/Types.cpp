/*
 * Registers the live events' window classes with WindowMgr and their component classes with
 * ComponentTypes. The two registries are separate, so a new class has to be added to the call that
 * fits its kind, and its header included above.
 */
#include "liveevents/Types.h"

#include "engine/scene/ComponentTypes.h"
#include "liveevents/battlepass/BattlePassCell.h"
#include "liveevents/battlepass/BattlePassMain.h"
#include "liveevents/battlepass/BattlePassWin.h"
#include "liveevents/league/GatherWin.h"
#include "liveevents/league/LeagueRankWin.h"
#include "liveevents/league/LeagueTierWins.h"
#include "liveevents/league/ProgressGifts.h"
#include "liveevents/savingpot/SavingPotWin.h"
#include "liveevents/signin/SignWin.h"
#include "liveevents/tasks/AchievementWin.h"
#include "liveevents/tasks/TodayTaskNode.h"
#include "liveevents/tasks/TodayTaskWin.h"
#include "liveevents/winstreak/WinStreakWin.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {

// The calls go by event: tasks and achievements first, then the battle pass, then the league. The
// win streak, the sign-in and the saving pot share the last pair, and the saving pot adds windows
// only.
void RegisterLiveEventTypes() {
    WindowMgr::Register<TodayTaskWin, TodayTaskRefreshWin, TodayTaskHintWin, AchievementWin>();
    ComponentTypes::Register<TodayTaskNode, TodayTaskWeekNode, AchievementCell>();

    WindowMgr::Register<BattlePassWin, BattlePassGoldWin, BattlePassEndWin>();
    ComponentTypes::Register<BattlePassMain, BattlePassRule, BattlePassHelp, BattlePassBuyLv, BattlePassCell,
                             BattlePassEndCell>();

    WindowMgr::Register<GatherBeginWin, GatherWin, GatherRuleWin, LeagueRankWin, LeagueMatchWin, LeagueRankRuleWin,
                        LeagueEndWin>();
    ComponentTypes::Register<LeagueRankCell, ProgressGifts, ProgressGift>();

    WindowMgr::Register<WinStreakWin, SignWin, SavingPotWin, SavingPotPopWin, SavingPotGetDiamondWin>();
    ComponentTypes::Register<StreakGiftScript, SignCellScript>();
}

}  // namespace bellhop
