/*
 * Implements the shared view helpers of the event windows: gift bubbles, greyed buttons, countdown
 * text, and the ways in which a window gives place to another or is closed by the player.
 */
#include "liveevents/EventViews.h"

#include "core/tables/StringConfMgr.h"
#include "core/timers/TimeUtils.h"
#include "host/analytics/DataCollectMgr.h"
#include "progression/rewards/GiftItemTip.h"
#include "ui/UIUtils.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {

void ShowGiftTip(const GiftPackConf* gift, Vec2 at, int titleId) {
    UIUtils::ShowItemTip(gift, at, Localized(titleId));
}

// Touch and colour change together, so a grey button does not react either.
void SetUsable(Object* button, bool usable) {
    button->Require<VButton>(".")->SetEnabled(usable);
    UIUtils::SetGray(button, !usable);
}

void EventWin::SetCountdown(std::string_view path, float seconds) {
    SetText(path, TimeUtils::ConvertTimeToHHMMSS(seconds));
}

WindowBase* EventWin::GoTo(std::string_view window) {
    Hide();
    return WindowMgr::Instance().OpenWin(window);
}

void EventWin::CloseByPlayer() {
    Hide();
    DataCollectMgr::Instance().CollectWin(DataCollectKey::SelfClose, Name());
}

}  // namespace bellhop
