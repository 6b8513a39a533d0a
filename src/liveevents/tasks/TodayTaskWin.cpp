/*
 * Runs the daily task window, with its cards, the weekly chain and the icons that fly to the
 * currency bar, as well as the windows for swapping a task and for the hint. A showing first
 * brings the day's set up to date, then draws cards and chain, at once or as their prefabs arrive.
 * A claim comes back as an event that starts the flight. The landing moves the chain's bar, which
 * leads on to the day's gift, or shows the gift directly when the window is closed. A watched ad
 * replaces one slot's task and tells its card by event.
 */
#include "liveevents/tasks/TodayTaskWin.h"

#include "core/events/EvtManager.h"
#include "core/sound/SoundMgr.h"
#include "engine/platform/Random.h"
#include "host/ads/AdMgr.h"
#include "liveevents/tasks/TodayTaskNode.h"
#include "progression/items/ItemId.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr std::string_view kCoins = "content/objGetGoldAni";
constexpr std::string_view kDiamonds = "content/objGetGotAni";
constexpr float kCardTurnDelay = 0.23f;

TaskComponent& Tasks() {
    return TaskComponent::Instance();
}

}  // namespace

void TodayTaskWin::CacheComponent() {
    WindowBase::CacheComponent();
    HookClose("content/close");
    OnClick("content/hint", &TodayTaskWin::Hint);
}

void TodayTaskWin::Hint() {
    WindowMgr::Instance().OpenWin(WinName::TodayTaskHint);
}

void TodayTaskWin::AddListener() {
    AddListen(EvtName::OnRecivedDailyTask, {this, &TodayTaskWin::OnRecved});
}

void TodayTaskWin::OnShow() {
    WindowBase::OnShow();
    // This may replace the whole set, so it comes before anything that reads the tasks or the
    // weekday.
    Tasks().CheckDailyTaskOverTime();
    ShowTasksLeft();
    curDay = Tasks().Weekday();
    // Seven steps have six gaps between them: step 0 leaves the line empty, step 3 fills half of
    // it and step 6 all.
    SetFill("content/progressbg/progress", Share(curDay, TaskComponent::kWeekSteps - 1));
    for (int slot = 0; slot < TaskComponent::kDailyTasks; ++slot) {
        todayTaskNodes[slot].Load("Assets/Prefabs/Windows/TodayTaskNode.prefab", Require("content/TaskNode"),
                                  {this, [this, slot] { UpdateNode(slot); }});
    }
    objWeekNodes.Load("Assets/Prefabs/Windows/TaskWeekNodes.prefab", Require("content"),
                      {this, &TodayTaskWin::UpdateChain});
    // Fills the nodes that are loaded already. The others are passed over here and filled by their
    // callbacks.
    UpdateTaskData();
    AddSecondsUpdateTimer();
}

void TodayTaskWin::OnHideAniComplate() {
    WindowBase::OnHideAniComplate();
    if (Tasks().IsDayComplete()) Dispose();
    // After midnight a video would only swap one of yesterday's tasks.
    WindowMgr& windows = WindowMgr::Instance();
    if (windows.HasShow(WinName::TodayTaskRefresh)) windows.CloseWin(WinName::TodayTaskRefresh);
    windows.DisposWin(WinName::TodayTaskRefresh);
}

void TodayTaskWin::SecondsUpdate() {
    SetCountdown("content/Time/txtTime", static_cast<float>(Tasks().GetOverTime()));
    // Nothing else happens at zero; the next OnShow replaces the set.
    if (Tasks().GetOverTime() <= 0) Hide();
}

void TodayTaskWin::ShowTasksLeft() {
    SetText("content/Bg/Title/taskCompleteText", TaskComponent::kDailyTasks - Tasks().GetCompleteProgress());
}

// The cards and the chain stay loaded from one showing to the next.
void TodayTaskWin::UpdateTaskData() {
    for (int slot = 0; slot < TaskComponent::kDailyTasks; ++slot) UpdateNode(slot);
    UpdateChain();
}

void TodayTaskWin::UpdateNode(int slot) {
    Object* node = todayTaskNodes[slot].Get();
    if (!node) return;
    // The prefabs may arrive in any order, and the sibling index keeps the cards in the order of
    // their slots.
    node->SetSiblingIndex(slot);
    node->Require<TodayTaskNode>(".")->SetData(slot);
}

void TodayTaskWin::UpdateChain() {
    if (!objWeekNodes.Get()) return;
    // Starting from true on each pass gives every step the same picture at each redraw.
    bool redicon = true;
    int step = 0;
    // A step's number is its place among the children, counted from 0 as Weekday is.
    for (TodayTaskWeekNode* node : objWeekNodes.Get()->GetComponentsInChildren<TodayTaskWeekNode>())
        node->SetData(step++, redicon);
}

void TodayTaskWin::OnRecved(const EventArgs& data) {
    const int slot = data.Get<int>(0);
    // Any other item flies with the diamond icons.
    const bool gold = data.Get<int>(1) == ItemId::Gold;
    PlayAni(
        Require(gold ? kCoins : kDiamonds), Require(Format("content/tranFlyRoot{}", slot + 1))->Position(),
        Require(gold ? "content/CurrencyMenu/gold/imgGold" : "content/CurrencyMenu/diamond/imgDiamond")->Position());
    // The card turns while the icons are still on their way; a slot whose card has not loaded just
    // skips the turn.
    if (Object* card = todayTaskNodes[slot].Get())
        TimerMgr::Instance().AddTimer(kCardTurnDelay, {card->Require<TodayTaskNode>("."), &TodayTaskNode::PlayAni});
    ShowTasksLeft();
}

// The icons burst out, then fly to the currency bar one after another. A claim during another's flight takes it over.
void TodayTaskWin::PlayAni(Object* icons, Vec2 from, Vec2 target) {
    SoundMgr::Instance().PlaySound(SoundId::CoinsFly);
    aniSequence.Kill();
    SetShown(kCoins, false);
    SetShown(kDiamonds, false);
    icons->SetActive(true);
    icons->SetPosition(from);
    icons->SetAsLastSibling();

    aniSequence = Tween::Sequence();
    for (const auto& icon : icons->Children()) {
        icon->SetLocalPosition({});
        icon->SetLocalScale(0);
        const Vec2 spot{static_cast<float>(Random::Range(-280, -180)), static_cast<float>(Random::Range(-60, 280))};
        // An icon pops up and bursts out within 0.2, but may set off for the bar from 0.1 on,
        // before its burst is over. The latest start of 0.6 and the longest flight of 0.7 put the
        // last landing no later than 1.3 on the sequence's clock.
        aniSequence.Insert(0, Tween::Scale(icon.get(), {1, 1}, 0.1f));
        aniSequence.Insert(0, Tween::MoveLocal(icon.get(), spot, Random::Range(0.1f, 0.2f)));
        const float start = Random::Range(0.1f, 0.6f);
        aniSequence.Insert(start, Tween::Move(icon.get(), target, Random::Range(0.2f, 0.7f)));
    }
    // The tasks own the landing, not the window: a player who closes the window during the flight of the third
    // claim still has to see the day's gift.
    const auto landed = [window = Ref(this), day = curDay] { OnGoldAniEnd(window, day); };
    // The day is captured by value: the third claim has already moved Weekday on, and curDay goes
    // when the window does.
    aniSequence.SetEase(Ease::InQuad).OnComplete({&Tasks(), landed});
}

void TodayTaskWin::OnGoldAniEnd(Ref<TodayTaskWin> window, int day) {
    if (window) {
        window->SetShown(kCoins, false);
        window->SetShown(kDiamonds, false);
    }
    // A closed window's chain no longer moves, so its bar cannot lead on to the gift.
    if (const Object* chain = window && window->IsShow() ? window->objWeekNodes.Get() : nullptr) {
        const std::vector<TodayTaskWeekNode*> steps = chain->GetComponentsInChildren<TodayTaskWeekNode>();
        // The bar grows to the total claimed, so a single landing makes up for two claims when the
        // second took over the flight.
        if (day < std::ssize(steps)) steps[day]->PlayProgressAni();
    } else if (Tasks().IsDayComplete()) {
        // Weekday already points at the next step, so the gift is looked up by the day of the
        // claim.
        ShowWeekGift(TaskComponent::GetWeekGift(day));
    }
}

void TodayTaskRefreshWin::CacheComponent() {
    WindowBase::CacheComponent();
    HookClose("closeBtn");
    OnClick("watchbtn", {this, &TodayTaskRefreshWin::WatchEvent});
}

void TodayTaskRefreshWin::WatchEvent() {
    AdMgr::Instance().ShowRewardAd({this, &TodayTaskRefreshWin::OnRefreshEnd}, "刷新日常任务");
}

void TodayTaskRefreshWin::OnShow() {
    WindowBase::OnShow();
    refreshIndex = winDatas.Get<int>(0);
}

void TodayTaskRefreshWin::OnRefreshEnd(bool rewarded) {
    // Without a reward the window stays open for another try.
    if (!rewarded) return;
    Hide();
    // The card can be tapped for a moment after its claim, and a claimed slot must not pay again.
    const Task* task = Tasks().GetTodayTasks(refreshIndex);
    if (task && task->IsStageClaimed(0)) return;
    Tasks().UpdateDailyTask(refreshIndex);
    // The card of this slot answers by drawing the new task.
    EvtManager::Instance().DispatchEvent(EvtName::OnTaskRefresh, {refreshIndex});
}

void TodayTaskHintWin::CacheComponent() {
    WindowBase::CacheComponent();
    HookClose("Mask");
}

}  // namespace bellhop
