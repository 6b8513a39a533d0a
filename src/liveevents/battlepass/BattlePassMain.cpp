/*
 * Runs the pass window's main panel on top of the state in BattlePassCompontent. The buttons are
 * bound once, Show fills the level list, and Refresh redraws it after a side panel; while the pass
 * is open, both end in PlayUnlock, which chains timed steps until the lock line stands at the new
 * level. The last level presented and the special gift pointed to are kept in the component, so
 * they outlast this panel. Update adjusts the jump buttons only when the list has moved, and a
 * one-second countdown opens the end notice.
 */
#include "liveevents/battlepass/BattlePassMain.h"

#include <algorithm>

#include "core/timers/TimeUtils.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/ScrollView.h"
#include "liveevents/battlepass/BattlePassCompontent.h"
#include "progression/rewards/GiftPackConf.h"
#include "ui/lists/VScrollView.h"

namespace bellhop {
namespace {

// The unlock steps go by these times and do not listen for the end of a clip, so a longer lock
// line clip would overlap the next step.
constexpr float kLockSeconds = 0.75f;
constexpr float kRevealSeconds = 1;
constexpr float kJumpSeconds = 0.5f;
// The buttons that lead back to the player's level have a badge for every ten levels, up to this one.
constexpr int kLastBadgedLv = 30;
constexpr std::string_view kBadges[] = {"imgZeroLv", "imgOneLv", "imgTwoLv", "imgThreeLv"};

BattlePassCompontent& Pass() {
    return BattlePassCompontent::Instance();
}

void OpenEndNotice() {
    WindowMgr::Instance().OpenWin(WinName::BattlePassEndWin);
}

}  // namespace

void BattlePassMain::CacheComponent() {
    BattlePassChildBase::CacheComponent();
    scrollView = Require<VScrollView>("content/VScrollView");
    scrollContent = Require<ScrollView>("content/VScrollView")->content;
    tranLockLine = Require("content/objLockLine");
    maxIndex = Pass().curConf->FreeLevels() - 1;

    const auto opens = [this](std::string_view child) { return Action(this, [this, child] { ShowChild(child); }); };
    OnTap("content/btnRule", opens(WinName::BattlePassRule));
    OnTap("content/btnScore", opens(WinName::BattlePassHelp));
    OnTap("content/btnLv", opens(WinName::BattlePassHelp));
    OnTap("content/btnBuyLv", opens(WinName::BattlePassBuyLv));
    OnTap("content/GoldPaper/btnGold", opens(WinName::BattlePassGold));
    OnTap("content/btnSpine", {this, [this] { scrollView->UpdateContentPosition(Pass().curConf->RepeatLevel() + 2); }});
    for (const std::string_view button : {"content/btnLeft", "content/btnRight"})
        OnTap(button, {this, [this] { scrollView->MoveToCellByTime(Pass().CurLv() - 1, kJumpSeconds); }});
    OnTap("content/btnRightItem", {this, [this] {
                                       // A gift of level 10 is item 11, and the jump goes to item
                                       // 9, so two items come before the gift.
                                       if (const auto next = NextSpecialGift())
                                           scrollView->MoveToCellByTime(Pass().greenNumList[*next] - 1, kJumpSeconds);
                                   }});
}

void BattlePassMain::Show() {
    BattlePassChildBase::Show();
    SetBaseData();
    // One head item and the levels 0 to RepeatLevel: 31 paid gifts give a repeat level of 30 and
    // 32 items.
    scrollView->Init(Pass().curConf->RepeatLevel() + 2, {this, [this] {
                                                             isPreviewDataInit = true;
                                                             ShowNextSpecialGift();
                                                         }});
    scrollView->UpdateContentPosition(FocusItem());
    Pass().LoadGreenGiftList();
    if (!Pass().OpenStatus) return OpenEndNotice();
    PlaceLockLine();
    PlayUnlock();
}

void BattlePassMain::Refresh() {
    // The base's Show, because this class's own would call Init on the list again.
    BattlePassChildBase::Show();
    if (!Pass().OpenStatus) return OpenEndNotice();
    SetBaseData();
    // Leaving for a side panel cuts the first fill short.
    isPreviewDataInit = true;
    scrollView->MoveEnable(true);
    scrollView->UpdateAllCellData();
    scrollView->UpdateContentPosition(FocusItem());
    PlayUnlock();
}

// The pending timers call back into this object, so they are dropped first. The shields are
// lowered because an unlock or a load may be cut off halfway, and its own step would no longer
// lower them.
void BattlePassMain::Destory() {
    timerData.Reset();
    unlockStep.Reset();
    loadShield.Lower();
    unlockShield.Lower();
    for (auto& [name, panel] : sidePanels) panel.Release();
}

void BattlePassMain::OnClickClose() {
    Hide();
    WindowMgr::Instance().CloseWin(WinName::BattlePass);
}

void BattlePassMain::OnBuyGold(const EventArgs&) {
    SetShown("content/GoldPaper/btnGold", !Pass().HasBuy());
}

void BattlePassMain::ShowChild(std::string_view childName) {
    if (childName != WinName::BattlePassGold) return LoadChild(childName);
    // In review mode no window opens, so the panel has to stay up.
    if (Pass().OpenGold()) Hide();
}

void BattlePassMain::LoadChild(std::string_view name) {
    const auto show = [this](Object* panel) {
        loadShield.Lower();
        panel->Require<BattlePassChildBase>(".")->Show();
        Hide();
    };
    LoadedChild& panel = sidePanels[std::string(name)];
    if (panel.Get()) return show(panel.Get());
    // Raised before the load starts, so that either outcome finds it up and lowers it. After a
    // failed load this panel simply stays on screen.
    loadShield.Raise();
    panel.Load(Pass().GetChildWinName(name), GetObject()->Parent(), {this, show},
               {this, [this] { loadShield.Lower(); }});
}

void BattlePassMain::SetBaseData() {
    SetShown("content/GoldPaper/btnGold", !Pass().HasBuy());
    SetFill("content/imgProgress", Share(Pass().CurScore(), Pass().GetCurLvScore()));
    SetText("content/txtProgress", Format("{}/{}", Pass().CurScore(), Pass().GetCurLvScore()));
    SetText("content/btnLv/txtLevel", Pass().CurLv());
    overTime = Pass().GetOverTime();
    // Both Show and Refresh come through here, so the previous countdown has to go before a new
    // one starts.
    timerData.Reset();
    timerData = TimerMgr::Instance().AddLoopTimer(1, {this, &BattlePassMain::TickCountdown}, false);
    TickCountdown();
}

void BattlePassMain::TickCountdown() {
    // The device may have slept through some of the ticks.
    overTime = std::min(overTime, Pass().GetOverTime());
    SetText("content/Time/txtTime", TimeUtils::ConvertTimeToHHMMSS(overTime));
    // The own counter goes down by one a tick even if GetOverTime stays at 0. With 0.4 seconds
    // left this tick passes and leaves -0.6, and the next one opens the notice.
    if (overTime-- >= 0) return;
    timerData.Reset();
    OpenEndNotice();
}

int BattlePassMain::FocusItem() const {
    // With level 10 presented the list starts at item 8, which is level 7, so a few reached levels
    // stay in view. The first levels are held at item 0.
    return std::max(0, std::min(maxIndex, Pass().lastShowLv - 2));
}

void BattlePassMain::PlaceLockLine() {
    tranLockLine->SetParent(scrollContent);
    tranLockLine->SetLocalScale(1);
    // Item lastShowLv + 2 is the first level not yet presented: after level 10 the line goes to
    // item 12, which is level 11.
    tranLockLine->SetLocalPosition(scrollView->GetCellPosByIndex(Pass().lastShowLv + 2));
    tranLockLine->SetActive(Pass().lastShowLv < maxIndex);
}

void BattlePassMain::PlayUnlock() {
    // A step still pending means that an unlock is already running, and a second one would restart
    // the chain. From maxIndex on there is no line left to move.
    if (unlockStep || Pass().lastShowLv >= Pass().CurLv() || Pass().lastShowLv >= maxIndex) return;
    unlockShield.Raise();
    tranLockLine->Require<Animator>(".")->Play("locklineOpen");
    After(kLockSeconds, {this, &BattlePassMain::RevealLevels});
}

void BattlePassMain::RevealLevels() {
    // This must come before the cells and the focus are updated, as FocusItem reads it.
    Pass().lastShowLv = Pass().CurLv();
    scrollView->UpdateAllCellData();
    scrollView->MoveToCellByTime(FocusItem(), kRevealSeconds);
    isPreviewBtnShow = false;
    // The line still has a place to go only below maxIndex. Otherwise the chain ends here, so the
    // shield must be lowered here too.
    if (Pass().CurLv() < maxIndex) return After(kRevealSeconds, {this, &BattlePassMain::CloseLockLine});
    tranLockLine->SetActive(false);
    unlockShield.Lower();
}

void BattlePassMain::CloseLockLine() {
    PlaceLockLine();
    tranLockLine->Require<Animator>(".")->Play("locklineClose");
    After(kLockSeconds, {this, [this] {
                             unlockShield.Lower();
                             isPreviewBtnShow = true;
                         }});
}

void BattlePassMain::After(float seconds, Action step) {
    unlockStep = TimerMgr::Instance().AddTimer(seconds, std::move(step), false);
}

void BattlePassMain::Update() {
    // Null until the first Show has cached the components.
    if (!scrollContent) return;
    // Cells made since would cover it.
    if (tranLockLine->Parent() == scrollContent) tranLockLine->SetAsLastSibling();
    const float x = scrollContent->LocalPosition().x;
    // The position is not recorded until the list is filled, and lastContentX starts empty, so the
    // first pass after the fill always updates the buttons.
    if (!isPreviewDataInit || std::exchange(lastContentX, x) == x) return;
    UpdateLevelButtons();
    UpdateRightItem();
}

// They appear at the side on which the lock line has left the view.
void BattlePassMain::UpdateLevelButtons() {
    const int lv = Pass().CurLv();
    // A higher level would ask for a fifth badge, which kBadges does not have. CloseLockLine may
    // set the flag again, so it is cleared on each pass.
    if (lv > kLastBadgedLv) isPreviewBtnShow = false;
    if (!isPreviewBtnShow) return;
    for (const auto& [path, side] : {std::pair("content/btnLeft", -1.0f), std::pair("content/btnRight", 1.0f)}) {
        Object* button = Require(path);
        // For the right button at 5 with a width of 1, a line at 7 is 2 beyond it, so the button
        // shows; for the left one at -5 the same line gives -12, so it does not.
        button->SetActive(side * (tranLockLine->Position().x - button->Position().x) > button->Size().x);
        button->Require<Text>("Text")->SetText(lv > 0 ? std::to_string(lv) : "");
        // Rounds up to tens: level 0 takes badge 0, levels 1 to 10 badge 1, 11 to 20 badge 2 and
        // 21 to 30 badge 3.
        for (int badge = 0; badge < std::ssize(kBadges); ++badge)
            button->Require(kBadges[badge])->SetActive(badge == (lv + 9) / 10);
    }
}

// It points ahead to the first special paid gift that has not come into view.
void BattlePassMain::UpdateRightItem() {
    const std::vector<int>& levels = Pass().greenNumList;
    if (levels.empty()) return;
    int& seen = Pass().curShowRightItem;
    const VScrollCacheCell* slot = scrollView->GetCellByIndex(seen);
    const auto place = std::ranges::find(levels, seen);
    // When the item has no cell at the moment, the mark goes back one gift per pass: with gifts at
    // 5, 10 and 15 it goes from 10 to 5, and the button then offers 10 again.
    if (slot && !slot->cacheCell && place != levels.begin() && place != levels.end()) seen = *(place - 1);

    // Hidden while the mark is below the player's level, and at the last gift, after which nothing
    // is left to point to.
    SetShown("content/btnRightItem", seen >= Pass().CurLv() && seen != levels.back());
    if (seen != Pass().lastShowRightItem || seen == Pass().CurLv()) ShowNextSpecialGift();
}

void BattlePassMain::ShowNextSpecialGift() {
    if (const auto next = NextSpecialGift())
        SetSprite("content/btnRightItem/VImage", Pass().greenItemList[*next]->icon);
    Pass().lastShowRightItem = Pass().curShowRightItem;
}

std::optional<size_t> BattlePassMain::NextSpecialGift() const {
    const std::vector<int>& levels = Pass().greenNumList;
    if (levels.empty()) return std::nullopt;
    const size_t place = std::ranges::find(levels, Pass().curShowRightItem) - levels.begin();
    // With gifts at 5, 10 and 15, a mark of 0 is not in the list and gives the first, 5 gives the
    // second, and 15 stays at the last.
    return place == levels.size() ? 0 : std::min(place + 1, levels.size() - 1);
}

}  // namespace bellhop
