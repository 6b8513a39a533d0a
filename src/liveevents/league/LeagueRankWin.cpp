/*
 * Runs the league board, its rows and the row pinned at the edge. Showing the window starts
 * filling the list, and OnListReady then goes one of two ways: a climb, if the player has passed
 * others, or the frame-by-frame pin check. The climb is a chain in which each step schedules the
 * next, and it ends by dropping the old row and starting the pin check. Updates from the rivals go
 * either to the shared bar or to the board, and a board change that comes while the list is
 * filling waits for OnListReady.
 */
#include "liveevents/league/LeagueRankWin.h"

#include "core/events/EvtName.h"
#include "core/save/PlayerBaseData.h"
#include "core/tables/StringConfMgr.h"
#include "engine/base/Log.h"
#include "liveevents/league/LeagueCompontent.h"
#include "liveevents/league/ProgressGifts.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/profile/HeadCompontent.h"
#include "progression/rewards/GiftPackConf.h"
#include "ui/animation/DTContorl.h"

namespace bellhop {
namespace {

constexpr std::string_view kAllGifts = "content/objAllGifts/ProgressGifts";
constexpr int kUnnamedPlayerText = 31056;
constexpr int kMedals = 3;
constexpr float kScrollSeconds = 1;
constexpr float kClimbPause = 0.5f;
constexpr float kClimbSeconds = 1.5f;

LeagueCompontent& League() {
    return LeagueCompontent::Instance();
}

std::string TargetIcon() {
    return LevelCompontents::Instance().GetTargetIcon(League().curConf->target);
}

int BoardLength() {
    return static_cast<int>(League().ScoreRank.size());
}

}  // namespace

void LeagueRankCell::CacheComponents() {
    // Bound once, but rankGift is read at the tap, so the tip follows whichever entry the cell
    // shows by then.
    OnTap("btnGift", {this, [this] { ShowGiftTip(rankGift, Require("btnGift")->Position()); }});
}

void LeagueRankCell::OnShow(int idx) {
    VScrollCell::OnShow(idx);
    const RankData* entry = League().GetRankData(idx);
    if (!entry) return Log::Warning("the league board has no entry {}", idx);
    const int place = entry->currank;
    const bool mine = entry->name == LeagueCompontent::MyName;
    const PlayerBaseData& player = PlayerBaseData::Instance();

    rankGift = LeagueRankConfMgr::Instance().GetCurRankGift(place);
    SetShown("btnGift", rankGift != nullptr);
    if (rankGift) SetSprite("btnGift", rankGift->icon.empty() ? "txz_icon-baoxiang" : rankGift->icon);
    SetSprite(".", mine ? "phb-bg9-2" : "phb-bg9-1");
    // While a climb is pending the board also holds the player's old row. Comparing addresses dims
    // just the new one, which a comparison by name could not single out.
    SetAlpha(entry == League().MyRank.get() && League().HasClimbed() ? 0.5f : 1);
    const bool medal = place >= 1 && place <= kMedals;
    SetShown("imgRankBg", medal);
    if (medal) SetSprite("imgRankBg", Format("rank-{}", place));
    SetShown("txtRanking", !medal);
    SetText("txtRanking", place);
    SetText("txtScore", entry->score);
    SetSprite("imgTarget", TargetIcon());
    // MyName marks the player's entry and is not shown. The saved name is used instead, or a stock
    // text if that is empty.
    SetText("txtName", !mine ? entry->name : player.Name().empty() ? Localized(kUnnamedPlayerText) : player.Name());
    SetSprite("imgHead", HeadCompontent::Instance().HeadSprite(mine ? player.Headid() : entry->head));
    SetSprite("imgHeadBox", HeadCompontent::Instance().HeadBoxSprite(mine ? player.HeadBoxId() : entry->headBox));
    ShowTierTip(place);
}

// The tier that this place leads to.
void LeagueRankCell::ShowTierTip(int place) {
    LeagueRankConfMgr& tiers = LeagueRankConfMgr::Instance();
    const int change = TierChange(*League().curRankConf, {League().CurRank(), tiers.TopTier(), place});
    // The sprite shows the tier being moved to, or the current one when change is 0. Without a row
    // for that tier the old sprite stays.
    if (const LeagueRankConf* next = tiers.GetModel(League().CurRank() + change)) SetSprite("imgRank", next->icon);
    SetShown("imgChangeTip", change != 0 && League().SincelastendDays <= 0);
    SetSprite("imgChangeTip", change > 0 ? "league-up" : "league-down");
}

void LeagueRankCell::SetAlpha(float alpha) {
    // Writes alpha alone, so the colour's other channels are kept.
    Require<Image>(".")->color.a = alpha;
}

void LeagueRankWin::CacheComponent() {
    WindowBase::CacheComponent();
    HookClose();
    OnClick("content/btnPlay", {this, &LeagueRankWin::OnClickPlay});
    OnClick("content/btnRule", {this, [this] { GoTo(WinName::LeagueMatch)->SetParentWin(WinName::LeagueRank); }});
    list = Require<VScrollView>("content/VScrollView");
    listContent = Require("content/VScrollView/ViewPort/Content");
    pinned = Require<LeagueRankCell>("content/LeagueRankCell");

    const GatherConf* conf = League().curConf;
    const bool hasall = conf && conf->hasall;
    SetShown("content/objAllGifts", hasall);
    // Called once per window because Init adds gift objects. Starting from LastTotalScore lets the
    // first UpdateAllGifts animate the growth up to TotalScore.
    if (hasall)
        Require<ProgressGifts>(kAllGifts)->Init(conf->allscoregress, conf->allScoreGifts, League().LastTotalScore,
                                                true);
}

void LeagueRankWin::AddListener() {
    AddListen(EvtName::LeagueRobotUpdate, {this, &LeagueRankWin::OnRobotUpdate});
}

void LeagueRankWin::OnShow() {
    WindowBase::OnShow();
    LeagueCompontent& league = League();
    // Has to come first: the lines below use curConf, curRankConf and MyLastRank without a null
    // check.
    if (!league.OpenStatus) return Hide();
    SetSprite("content/objAllGifts/imgTarget", TargetIcon());
    SetSprite("content/imgRankIcon", league.curRankConf->icon);
    SetText("content/imgRankIcon/txtLv", league.curRankConf->name);
    // Filled from the old entry because a climb starts there, and hidden until a climb or the pin
    // check needs it.
    pinned->OnShow(league.MyLastRank->index);
    pinned->SetActive(false);
    list->MoveEnable(true);
    list->Init(BoardLength(), {this, &LeagueRankWin::OnListReady});

    // SecondsUpdate hides these buttons and changes the play text at the end of a day, so each
    // showing sets them again.
    SetShown("content/btnRule", true);
    SetShown("content/btnClose", true);
    SetText("content/btnPlay/txtPlayDes", Localized(EventText::Play));
    SetUsable(Require("content/btnPlay"), !LevelCompontents::Instance().HotelHasComplate());
    league.UpdateAllGiftRank(false);
    UpdateAllGifts();
    AddSecondsUpdateTimer();
}

void LeagueRankWin::OnHide() {
    WindowBase::OnHide();
    climbStep.Reset();
    TimerMgr::Instance().RemoveUpdate({this, &LeagueRankWin::CheckPin});
}

// After the end the only way on is to take the rank gift.
void LeagueRankWin::SecondsUpdate() {
    SetCountdown("content/txtTime", League().GetOverTime());
    if (League().HasTimeLeft()) return;
    SetShown("content/btnRule", false);
    SetShown("content/btnClose", false);
    SetText("content/btnPlay/txtPlayDes", Localized(EventText::Claim));
    // OnShow may have disabled the button because the hotel is complete. Claiming must still work,
    // so it is enabled again.
    SetUsable(Require("content/btnPlay"), true);
    RemoveSecondsUpdateTimer();
}

void LeagueRankWin::OnClickPlay() {
    // The same button plays or claims, decided by the clock at the moment of the click and not by
    // the text it shows.
    if (League().HasTimeLeft()) return void(GoTo(WinName::LevelData));
    Hide();
    League().RecevedRankRewards();
}

void LeagueRankWin::OnRobotUpdate(const EventArgs& values) {
    values.Get<int>(0) == LeagueCompontent::kAllScoreChanged ? UpdateAllGifts() : OnBoardChanged();
}

void LeagueRankWin::UpdateAllGifts() {
    if (!League().curConf->hasall) return;
    Require<ProgressGifts>(kAllGifts)->UpdateGress(League().TotalScore());
    // Asked for at once, without waiting for the bar to arrive. The fill and the opening gifts are
    // display.
    League().RecevedAllGiftRewards();
}

void LeagueRankWin::OnBoardChanged() {
    // A list that is still filling is not rebuilt here; the flag makes OnListReady do it.
    rankHasChanged = list->Initing();
    if (rankHasChanged) return;
    const int oldIndex = std::exchange(myIndex, League().MyRank->index);
    list->ReBuildList(BoardLength());
    pinned->OnShow(myIndex);
    // A smaller index is higher on the board, so going from 12 to 8 pins the row at the top.
    // CheckPin later corrects the edge from real positions.
    CellAt(myIndex) ? pinned->SetActive(false) : Pin(oldIndex >= myIndex);
}

void LeagueRankWin::OnListReady() {
    // The list may finish filling after the window was hidden.
    if (!IsShow()) return;
    if (std::exchange(rankHasChanged, false)) list->ReBuildList(BoardLength());
    League().HasClimbed() ? StartClimb() : StartPinCheck();
}

void LeagueRankWin::StartClimb() {
    list->MoveEnable(false);
    // Aims two rows above the old one, so index 10 scrolls to 8 and some rows it is about to pass
    // are in view. The next step waits 0.1 seconds longer than the scroll takes.
    list->MoveToCellByTime(League().MyLastRank->index - 2, kScrollSeconds);
    After(kScrollSeconds + 0.1f, {this, &LeagueRankWin::LiftOldRow});
}

void LeagueRankWin::LiftOldRow() {
    // The pinned copy is laid exactly over the old row. If that row has no cell the copy stays
    // hidden, but the chain goes on.
    if (const LeagueRankCell* old = CellAt(League().MyLastRank->index)) {
        pinned->SetAlpha(1);
        pinned->SetActive(true);
        pinned->GetObject()->SetPosition(old->GetObject()->Position());
    }
    After(kClimbPause, {this, &LeagueRankWin::SwapInNewRow});
}

void LeagueRankWin::SwapInNewRow() {
    if (LeagueRankCell* old = CellAt(League().MyLastRank->index)) old->SetActive(false);
    pinned->OnShow(League().MyRank->index);
    // OnShow has just dimmed the copy, since it now shows MyRank with the climb still pending.
    pinned->SetAlpha(1);
    After(kClimbPause, {this, &LeagueRankWin::RaiseRow});
}

void LeagueRankWin::RaiseRow() {
    const LeagueRankCell* mine = CellAt(League().MyRank->index);
    // With the new row out of view, the list scrolls to it while the copy rises to the top edge.
    // The scroll takes 1 second and the rise 1.5, so the row is in place first.
    if (!mine) list->MoveToCellByTime(League().MyRank->index, kScrollSeconds);
    const Object* goal = mine ? mine->GetObject() : Require("content/tranPinUp");
    DTContorl::MoveY(pinned->GetObject(), goal->Position().y, kClimbSeconds, {this, &LeagueRankWin::EndClimb});
}

void LeagueRankWin::EndClimb() {
    // OnHide resets climbStep, which does not hold this move, so its end can arrive on a hidden
    // window.
    if (!IsShow()) return;
    pinned->SetActive(false);
    // The old entry goes before BoardLength and MyRank's index are read again, so that the list
    // and the pin check use the shortened board.
    League().RemoveMyLastRank();
    list->ReBuildList(BoardLength());
    StartPinCheck();
}

void LeagueRankWin::After(float seconds, Action step) {
    climbStep = TimerMgr::Instance().AddTimer(seconds, std::move(step));
}

void LeagueRankWin::StartPinCheck() {
    myIndex = League().MyRank->index;
    pinned->OnShow(myIndex);
    // Removing first keeps a repeated start from registering the check twice.
    TimerMgr::Instance().RemoveUpdate({this, &LeagueRankWin::CheckPin});
    TimerMgr::Instance().AddUpdate({this, &LeagueRankWin::CheckPin});
}

void LeagueRankWin::CheckPin() {
    if (CellAt(myIndex)) return pinned->SetActive(false);
    // The sum is the row's height relative to the view's top. Content moved up by 600 with a row
    // at -200 gives 400, above the view, so the top edge is used; a row at -900 gives -300 and the
    // bottom one.
    Pin(listContent->LocalPosition().y + list->GetCellPosByIndex(myIndex).y > 0);
}

void LeagueRankWin::Pin(bool up) {
    pinned->GetObject()->SetLocalPosition(Require(up ? "content/tranPinUp" : "content/tranPinDown")->LocalPosition());
    pinned->SetActive(true);
}

LeagueRankCell* LeagueRankWin::CellAt(int index) const {
    const VScrollCacheCell* slot = list->GetCellByIndex(index);
    return slot && slot->cacheCell ? slot->cacheCell->GetComponent<LeagueRankCell>() : nullptr;
}

}  // namespace bellhop
