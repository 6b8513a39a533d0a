/*
 * Works out whether a badge should be lit by asking the component behind it, then dispatches the
 * result as an event. IsOn holds the one question that belongs to each badge, and
 * CheckRedPoinTrigger sends its answer on. An answer can also be missing, in which case no event
 * goes out.
 */
#include "progression/features/RedPointCompontents.h"

#include <algorithm>

#include "core/events/EvtManager.h"
#include "core/save/DataUtils.h"
#include "liveevents/battlepass/BattlePassCompontent.h"
#include "liveevents/league/LeagueCompontent.h"
#include "liveevents/savingpot/SavingPotComponent.h"
#include "liveevents/tasks/TaskComponent.h"
#include "liveevents/winstreak/WinStreakComponent.h"
#include "offers/comeback/ComeBackCompontent.h"
#include "offers/mail/MailCompontent.h"
#include "progression/hotels/HotelsConf.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/player/GlobCompontents.h"

namespace bellhop {
namespace {

std::optional<bool> AnyProfitIsDue() {
    const auto& hotels = HotelsConfMgr::Instance().GetAllModel();
    // any_of over an empty table would give false and switch the badge off, so a table without
    // rows gives no answer instead.
    if (hotels.empty()) return std::nullopt;
    return std::ranges::any_of(
        hotels, [](const HotelsConf& hotel) { return LevelCompontents::Instance().IsReceivedProfit(hotel.id); });
}

// Nothing leaves the listeners with what they were last told.
std::optional<bool> IsOn(RedPointEvt badge) {
    switch (badge) {
        case RedPointEvt::Achievement:
            // Without a main task there is nothing to judge, so the badge keeps its last state.
            if (TaskComponent::Instance().mainTask.empty()) return std::nullopt;
            return TaskComponent::Instance().HasMainTaskReward();
        case RedPointEvt::TodayTask: return TaskComponent::Instance().CheckDailyComplateStatus();
        case RedPointEvt::WinStreak:
            // While the win streak is not open its badge is left as it was, not turned off.
            if (!WinStreakComponent::Instance().OpenStatus) return std::nullopt;
            return WinStreakComponent::Instance().HasWinStreakReward();
        case RedPointEvt::SavingPot: return SavingPotComponent::Instance().CanBuy();
        case RedPointEvt::BattlePass: return BattlePassCompontent::Instance().HasRewards();
        case RedPointEvt::League: return LeagueCompontent::Instance().RedPoint();
        case RedPointEvt::HotelProfit: return AnyProfitIsDue();
        case RedPointEvt::DailyGift: return GlobCompontents::Instance().CheckDailyGiftState();
        // Lit until the key exists in the save; the key's value plays no part.
        case RedPointEvt::System: return !DataUtils::HasKey(PlayerPrefsKey::SystemWinShow);
        case RedPointEvt::ComeBack: return ComeBackCompontent::Instance().HasReward();
        case RedPointEvt::Mail: return MailCompontent::Instance().RedPoint();
        default: return std::nullopt;
    }
}

}  // namespace

void RedPointCompontents::CheckRedPoinTrigger(RedPointEvt redPointEvt) {
    using enum RedPointEvt;
    // The list does not contain All, so the recursion goes one level deep. A new badge has to be
    // added both here and in IsOn.
    if (redPointEvt == All) {
        for (const RedPointEvt badge :
             {Achievement, HotelProfit, DailyGift, WinStreak, SavingPot, System, BattlePass, ComeBack, League, Mail})
            CheckRedPoinTrigger(badge);
    } else if (const std::optional<bool> on = IsOn(redPointEvt)) {
        EvtManager::Instance().DispatchEvent(EvtName::OnRedPointTrigger, {redPointEvt, *on});
    }
}

}  // namespace bellhop
