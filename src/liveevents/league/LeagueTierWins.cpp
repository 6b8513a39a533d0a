/*
 * Shows the tier ladder, its rules and the result of a finished day. Both ladders keep the highest
 * tier as their first child, so a tier becomes a child index by subtracting it from a count. The
 * ladder window builds its entries from the table, while the end window fits the table to icons it
 * already has. The end window opens at the old tier, slides once its opening animation is done,
 * and reports to LeagueCompontent after its closing one.
 */
#include "liveevents/league/LeagueTierWins.h"

#include <algorithm>

#include "core/tables/StringConfMgr.h"
#include "liveevents/league/LeagueCompontent.h"
#include "progression/levels/LevelCompontents.h"

namespace bellhop {
namespace {

constexpr std::string_view kLadder = "content/VScrollView/ViewPort/Content";
constexpr float kLadderPitch = 200;
constexpr float kShownTierHeight = 76;
constexpr float kSlideSeconds = 1.5f;

struct Verdict {
    int title;
    int des;
};
constexpr Verdict kAway{10826, 10827}, kUp{10810, 10790}, kDown{10812, 10809}, kStay{10811, 10791};

LeagueCompontent& League() {
    return LeagueCompontent::Instance();
}

}  // namespace

void LeagueMatchWin::CacheComponent() {
    WindowBase::CacheComponent();
    HookClose();
    OnClick("content/btnRule", {this, [this] { GoTo(WinName::LeagueRankRule); }});
    Object* ladder = Require(kLadder);
    const std::vector<LeagueRankConf>& tiers = LeagueRankConfMgr::Instance().GetAllModel();
    // Ids rise from the lowest tier, so walking backwards puts the top one first. The existing
    // entry serves that tier and is cloned for the others.
    for (auto tier = tiers.rbegin(); tier != tiers.rend(); ++tier) {
        Object* entry = ladder->Require("imgRankIcon");
        if (tier != tiers.rbegin()) entry = entry->Clone(ladder);
        UIExp::setSprite(entry->Require<Image>("VImage"), tier->icon);
        entry->Require<Text>("txtLv")->SetText(tier->name);
    }
}

void LeagueMatchWin::OnShow() {
    WindowBase::OnShow();
    const GatherConf* conf = League().curConf;
    if (!conf) return Hide();
    SetText("content/txtTarget", Localized(conf->language[0]));
    SetText("content/txtInfor", Localized(conf->language[1]));
    SetSprite("content/imgTarget", LevelCompontents::Instance().GetTargetIcon(conf->target));

    Object* ladder = Require(kLadder);
    // With 10 tiers and current tier 8 this is 2, the third entry. Its image alone is enabled, and
    // the ladder moves up by 2 * 200 = 400.
    const int current = LeagueRankConfMgr::Instance().TopTier() - League().CurRank();
    for (int entry = 0; entry < ladder->ChildCount(); ++entry)
        ladder->Child(entry)->Require<Image>(".")->SetEnabled(entry == current);
    ladder->SetLocalPosition({ladder->LocalPosition().x, kLadderPitch * static_cast<float>(current)});
    AddSecondsUpdateTimer();
}

void LeagueMatchWin::SecondsUpdate() {
    SetCountdown("content/txtTime", League().GetOverTime());
    if (!League().HasTimeLeft()) GoTo(WinName::LeagueRank);
}

void LeagueMatchWin::OnClickClose() {
    parentWin == WinName::LeagueRank ? Hide() : void(GoTo(WinName::LeagueRank));
}

void LeagueRankRuleWin::CacheComponent() {
    WindowBase::CacheComponent();
    HookClose("closeBtn");
}

void LeagueEndWin::CacheComponent() {
    WindowBase::CacheComponent();
    HookClose();
    tranIconsRoot = Require("content/rankIcons/tranIconsRoot");
    int tier = tranIconsRoot->ChildCount();
    for (const auto& icon : tranIconsRoot->Children()) {
        // With 12 icons and 10 rows, the first two icons ask for tiers 12 and 11, find no row and
        // are hidden.
        const LeagueRankConf* row = LeagueRankConfMgr::Instance().GetModel(tier--);
        icon->SetActive(row != nullptr);
        if (row) UIExp::setSprite(icon->Require<Image>("."), row->icon);
    }
}

void LeagueEndWin::OnShow() {
    WindowBase::OnShow();
    tranIconsRoot->SetLocalPosition({tranIconsRoot->LocalPosition().x, HeightOf(League().LastRank)});
    const int change = League().CurRank() - League().LastRank;
    // Days away take precedence over any tier change in choosing the text.
    const Verdict verdict = League().SincelastendDays > 0 ? kAway : change > 0 ? kUp : change < 0 ? kDown : kStay;
    SetText("content/txtTitle", Localized(verdict.title));
    SetText("content/txtDes", Localized(verdict.des));
}

void LeagueEndWin::OnShowAniComplate() {
    WindowBase::OnShowAniComplate();
    slide = Tween::MoveAxis(tranIconsRoot, &Vec2::y, true, HeightOf(League().CurRank()), kSlideSeconds);
}

void LeagueEndWin::OnHide() {
    WindowBase::OnHide();
    // Closing the window during the slide must stop it.
    slide.Kill();
}

void LeagueEndWin::OnHideAniComplate() {
    PassingWin::OnHideAniComplate();
    League().OnEndWinHide();
}

float LeagueEndWin::HeightOf(int tier) const {
    const int icons = tranIconsRoot->ChildCount();
    // Gives the root height that brings a tier's icon to 76. With 12 icons, tier 10 is child 2; if
    // that lies at -300, the result is 376. The clamp keeps a tier outside the ladder on its
    // nearest end.
    return kShownTierHeight - tranIconsRoot->Child(std::clamp(icons - tier, 0, icons - 1))->LocalPosition().y;
}

}  // namespace bellhop
