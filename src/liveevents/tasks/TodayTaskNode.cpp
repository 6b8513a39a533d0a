/*
 * Draws the cards of the day's tasks and the steps of the weekly chain from the state in
 * TaskComponent, and keeps no progress of its own. A card passes its taps on with its slot and
 * redraws itself when a refresh event names that slot. A step's bar is set at once by SetData, or
 * grows frame by frame after PlayProgressAni has worked out the distance left. A bar that stops on
 * a complete day hands the step's gift to ShowWeekGift.
 */
#include "liveevents/tasks/TodayTaskNode.h"

#include "core/events/EvtManager.h"
#include "core/tables/StringConfMgr.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "liveevents/tasks/TaskComponent.h"
#include "liveevents/tasks/TaskConf.h"
#include "progression/items/ItemConf.h"
#include "progression/rewards/BaseItem.h"
#include "progression/rewards/GiftItemTip.h"
#include "progression/rewards/GiftPackConf.h"
#include "progression/rewards/Rewards.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr int kTodayText = 10730;
constexpr int kTomorrowText = 10733;
constexpr std::string_view kDayBar = "objProgress/todayProgressImg";

float DayShare() {
    return Share(TaskComponent::Instance().GetCompleteProgress(), TaskComponent::kDailyTasks);
}

}  // namespace

void TodayTaskNode::OnCreate() {
    OnTap("objDoing/btnGet", {this, &TodayTaskNode::OnClickGet});
    OnTap("objDoing/btnRefresh", {this, &TodayTaskNode::OnClickRefresh});
}

void TodayTaskNode::OnEnable() {
    EvtManager::Instance().AddListener(EvtName::OnTaskRefresh, {this, &TodayTaskNode::Refresh});
}

void TodayTaskNode::OnDisable() {
    EvtManager::Instance().RemoveListener(EvtName::OnTaskRefresh, {this, &TodayTaskNode::Refresh});
}

void TodayTaskNode::OnClickGet() {
    TaskComponent::Instance().OnReceivedTodayTask(index);
}

void TodayTaskNode::OnClickRefresh() {
    WindowMgr::Instance().OpenWin(WinName::TodayTaskRefresh, {index});
}

void TodayTaskNode::Refresh(const EventArgs& values) {
    // Each enabled card hears the event, and the slot in it picks the one that redraws.
    if (values.Get<int>(0) == index) SetData(index);
}

void TodayTaskNode::SetData(int slot) {
    index = slot;
    const Task* task = TaskComponent::Instance().GetTodayTasks(index);
    SetActive(task != nullptr);
    if (!task) return;
    const TaskConf& row = *task->conf;
    const int target = row.num[0];
    // A count of 7 against a target of 5 shows as 5/5 with a full bar.
    const int shown = std::min(task->num, target);

    SetShown("objFrame", false);
    SetShown("objComplate", task->IsStageClaimed(0));
    SetShown("objDoing", !task->IsStageClaimed(0));
    // Both sides go back to full size, whatever an earlier run of the card's animation left.
    Require("objComplate")->SetLocalScale(1);
    Require("objDoing")->SetLocalScale(1);
    SetUsable(Require("objDoing/btnGet"), task->num >= target);
    SetText("objDoing/txtProgress", Format("{}/{}", shown, target));
    SetFill("objDoing/progress", Share(shown, target));
    SetSprite("objDoing/taskIcon", row.icon);
    SetText("objComon/txtDes", Localized(row.des, target));
    Require<BaseItem>("objComon/BaseItem")->SetData(row.reward[0], row.rewardnum[0]);
}

void TodayTaskNode::PlayAni() {
    Require<Animator>(".")->Play("GetAni");
}

void TodayTaskWeekNode::SetData(int date, bool& redicon) {
    // Drops what is left of an earlier fill, which Update would otherwise add on top of the bar
    // set below.
    nextFill = 0;
    giftPackConf = TaskComponent::GetWeekGift(date);
    if (giftPackConf && giftPackConf->itemid.size() == 1) {
        const ItemConf* item = ItemConfMgr::Instance().GetModel(giftPackConf->itemid[0]);
        SetSprite("rawardIcon", item ? item->icon : "");
        SetText("rawardIcon/rewardNum", Format("x{}", giftPackConf->num[0]));
    } else {
        // With `redicon` true on entry this step takes the first picture and the next of its kind
        // the second. A step without a gift comes here too and uses up a turn.
        SetSprite("rawardIcon", std::exchange(redicon, !redicon) ? "icon-jiangli1" : "icon-jiangli2");
        SetText("rawardIcon/rewardNum", "");
    }

    // Once the day is complete, the chain has already moved on to tomorrow's step.
    const TaskComponent& tasks = TaskComponent::Instance();
    SetShown("objProgress", date == tasks.Weekday());
    SetShown("objGet", date < tasks.Weekday());
    SetFill(kDayBar, tasks.IsDayComplete() ? 0 : DayShare());
    SetText("objProgress/todayProgressImg/todayText", Localized(tasks.IsDayComplete() ? kTomorrowText : kTodayText));
}

void TodayTaskWeekNode::ShowRewardEvent() {
    if (giftPackConf && giftPackConf->itemid.size() > 1) ShowGiftTip(giftPackConf, GetObject()->Position());
}

void TodayTaskWeekNode::PlayProgressAni() {
    // The bar still stands where it was last drawn, so after the second claim this is 2/3 - 1/3 =
    // 1/3.
    nextFill = DayShare() - Require<Image>(kDayBar)->Fill();
}

void TodayTaskWeekNode::Update() {
    if (nextFill <= 0) return;
    // The last step is cut to what is left, so the bar stops on its mark and nextFill comes to
    // exactly zero.
    const float step = std::min(nextFill, Time::Delta());
    nextFill -= step;
    SetFill(kDayBar, Require<Image>(kDayBar)->Fill() + step);
    // The guard at the top stops later frames, so one fill shows the gift once.
    if (nextFill <= 0 && TaskComponent::Instance().IsDayComplete()) ShowWeekGift(giftPackConf);
}

void TodayTaskWeekNode::OnDisable() {
    // A bar cut short here no longer leads on to the gift.
    nextFill = 0;
    UIUtils::HideItemTip();
}

void ShowWeekGift(const GiftPackConf* gift) {
    if (WindowMgr::Instance().HasShow(WinName::TodayTask)) WindowMgr::Instance().CloseWin(WinName::TodayTask);
    if (gift) Rewards::Show(gift->itemid, gift->num, nullptr, WinName::TodayTask);
}

}  // namespace bellhop
