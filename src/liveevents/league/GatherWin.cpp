/*
 * Shows the league day to the player: an announcement, a progress window and the rules, filled
 * from the day's row in LeagueCompontent. The announcement leads on to the progress window, whose
 * button either goes to play or claims the ticket. Both of these windows may outlive the day, and
 * then settle it through EndTheDay. Without a current row each window hides itself at once.
 */
#include "liveevents/league/GatherWin.h"

#include "core/tables/StringConfMgr.h"
#include "liveevents/EventSupport.h"
#include "liveevents/league/LeagueCompontent.h"
#include "progression/levels/LevelCompontents.h"
#include "ui/animation/SpineAniHandle.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr int kRuleTailText = 10789;
// GatherWin::OnShow changes `panel` only on a match here, so every target that a day can have
// needs a row.
constexpr std::pair<TargetTpye, std::string_view> kPanels[] = {{TargetTpye::MatchKey, "content/objDoor"},
                                                               {TargetTpye::Like, "content/objLike"},
                                                               {TargetTpye::Smile, "content/objSmell"}};

LeagueCompontent& League() {
    return LeagueCompontent::Instance();
}

void EndTheDay() {
    // ResetStatus may already open the next day, so the end window appears with that day's state
    // in place.
    League().ResetStatus();
    WindowMgr::Instance().OpenWin(WinName::LeagueEnd);
}

}  // namespace

void GatherBeginWin::CacheComponent() {
    WindowBase::CacheComponent();
    HookClose();
    HookClose("content/btnGo");
}

void GatherBeginWin::OnShow() {
    WindowBase::OnShow();
    if (!League().curConf) return Hide();
    SetSprite("content/imgIcon", League().curConf->res[0]);
}

void GatherBeginWin::OnClickClose() {
    Hide();
    // The day can run out while the announcement is up; then it is settled here instead of showing
    // progress.
    League().HasTimeLeft() ? void(WindowMgr::Instance().OpenWin(WinName::Gather)) : EndTheDay();
}

void GatherWin::CacheComponent() {
    WindowBase::CacheComponent();
    for (const auto& entry : kPanels) {
        const std::string path(entry.second);
        HookClose(path + "/btnClose");
        OnClick(path + "/btnPlay", {this, &GatherWin::OnClickPlay});
        OnClick(path + "/btnRule", [] { WindowMgr::Instance().OpenWin(WinName::GatherRule); });
        // `panel` and the current row are read at the click, so one hookup serves whichever day's
        // panel is showing.
        OnClick(path + "/btnGift", {this, [this] {
                                        ShowGiftTip(FindGift(League().curConf->gifts.back()),
                                                    Require(panel + "/btnGift")->Position());
                                    }});
    }
}

void GatherWin::OnShow() {
    WindowBase::OnShow();
    const GatherConf* conf = League().curConf;
    if (!conf || !League().MyRank) return Hide();
    for (const auto& [target, path] : kPanels) {
        SetShown(path, target == conf->target);
        if (target == conf->target) panel = path;
    }
    const int score = League().MyRank->score;
    const bool full = score >= conf->nums.back();
    SetFill(panel + "/imgProgress", Share(score, conf->nums.back()));
    SetText(panel + "/txtTotal", conf->nums.back());
    SetShown(panel + "/objComplete", full);
    Require<SpineAniHandle>(panel + "/btnGift/LiBaoSpine1")
        ->PlayAniByName(full ? "libao1-state2" : "libao1-state4", true);
    SetText(panel + "/btnPlay/txtBtnDes", Localized(full ? EventText::Claim : EventText::Play));
    // A full bar keeps the button usable for the claim even when HotelHasComplate() is true.
    SetUsable(Require(panel + "/btnPlay"), full || !LevelCompontents::Instance().HotelHasComplate());
    AddSecondsUpdateTimer();
}

void GatherWin::SecondsUpdate() {
    SetCountdown(panel + "/txtTime", League().GetOverTime());
    // GetOverTime rounds up, so 0.3 seconds past the end still gives zero and the window waits;
    // 1.2 seconds past gives -1 and closes it.
    if (League().GetOverTime() >= 0) return;
    Hide();
    EndTheDay();
}

void GatherWin::OnClickPlay() {
    // Asked again at the click, because the label dates from the window's opening.
    if (!League().HasTicketsReward()) return void(GoTo(WinName::LevelData));
    Hide();
    League().RecevedTicket();
}

void GatherRuleWin::CacheComponent() {
    WindowBase::CacheComponent();
    HookClose("btnClose");
}

void GatherRuleWin::OnShow() {
    WindowBase::OnShow();
    const GatherConf* conf = League().curConf;
    if (!conf) return Hide();
    const std::string title = Localized(conf->language[0]);
    SetText("Title/txtTop", title + "," + Localized(kRuleTailText));
    SetText("VImage(2)/txtLeft", title);
    for (const std::string_view path : {"VImage(2)/imgLeftTarget", "VImage(1)/imgMiddleTarget"})
        SetSprite(path, LevelCompontents::Instance().GetTargetIcon(conf->target));
    SetSprite("VImage/imgRight", conf->res[1]);
}

}  // namespace bellhop
