/*
 * Shows the achievements in a scrolling list whose cells read TaskComponent's mainTask by their
 * index. A tap on the claim button lifts and fades the reward icon, and at the end of that the
 * claim is handed to TaskComponent. The claim comes back as two events: OnReceivedTaskReward
 * redraws the cell concerned, and OnUpdateAchievement rebuilds the list after sorting.
 */
#include "liveevents/tasks/AchievementWin.h"

#include "core/events/EvtManager.h"
#include "core/tables/StringConfMgr.h"
#include "liveevents/tasks/TaskComponent.h"
#include "liveevents/tasks/TaskConf.h"
#include "progression/items/ItemConf.h"

namespace bellhop {
namespace {

constexpr std::string_view kRewardIcon = "objNotComplete/RewardIcon/imgRewardIcon";
constexpr float kLiftHeight = 50;
constexpr float kLiftSeconds = 1;

}  // namespace

void AchievementCell::CacheComponents() {
    // Read here, before a lift can have moved the icon, as every later height is reckoned from it.
    starpos = Require(kRewardIcon)->LocalPosition().y;
    OnTap("objNotComplete/btnlq", {this, &AchievementCell::OnClickBtnLq});
    SetText("objNotComplete/btnlq/txtlq", Localized(EventText::Claim));
    EvtManager::Instance().AddListener(EvtName::OnReceivedTaskReward, {this, &AchievementCell::OnReceivedTaskReward});
}

void AchievementCell::OnShow(int idx) {
    VScrollCell::OnShow(idx);
    const std::vector<Task>& tasks = TaskComponent::Instance().mainTask;
    if (idx >= std::ssize(tasks)) return;
    const Task& task = tasks[idx];
    // Kept because the list is sorted again after a claim, so an index does not name the same
    // achievement for long.
    taskId = task.id;
    SetSprite("imgIcon", task.conf->icon);
    SetText("txtName", task.conf->name);
    ShowReward(task);
}

void AchievementCell::ShowReward(const Task& task) {
    const TaskConf& row = *task.conf;
    for (int star = 0; star < TaskConf::kStages; ++star)
        Require("objStart")->Child(star)->SetActive(task.IsStageClaimed(star));
    const int stage = task.CurrentStage();
    const bool complete = stage == TaskConf::kStages;
    // When complete, stage equals kStages and is no longer an index into the row, so the last
    // target is shown instead.
    SetText("txtDes", Localized(row.des, complete ? row.num.back() : row.num[stage]));
    SetSprite("imgProgressState", complete ? "cj-name-bg3" : task.CanClaim() ? "cj-name-bg2" : "cj-name-bg1");
    SetShown("objComplete", complete);
    SetShown("objNotComplete", !complete);
    // All below reads the row at the current stage, which does not exist once all stages are
    // claimed.
    if (complete) return;

    SetShown(kRewardIcon, row.reward[stage] != 0);
    if (row.reward[stage] != 0) SetSprite(kRewardIcon, ItemConfMgr::Instance().IconOf(row.reward[stage]));
    SetText("objNotComplete/RewardNum/txtRewardText", row.rewardnum[stage]);
    SetFill("objNotComplete/objProgress/imgProgress", Share(task.num, row.num[stage]));
    SetText("objNotComplete/objProgress/txtProgress", Format("{}/{}", task.num, row.num[stage]));
    SetShown("objNotComplete/objProgress", !task.CanClaim());
    SetShown("objNotComplete/btnlq", task.CanClaim());
}

void AchievementCell::OnReceivedTaskReward(const EventArgs& data) {
    // The event goes out before the list is sorted, so index still leads to the achievement just
    // claimed. Cells that show others ignore it.
    if (data.Get<int>(0) == taskId) OnShow(index);
}

void AchievementCell::OnClickBtnLq() {
    // Taps during a lift are dropped, or one reward would start several claims.
    if (!lift.IsActive()) MoveimgRewardIcon();
}

void AchievementCell::MoveimgRewardIcon() {
    // By the end of the lift this cell may be showing another achievement.
    const auto claim = [this, id = taskId] {
        // Puts the icon back at rest and opaque before the claim redraws the cell, which may use
        // the same icon for the next stage.
        LiftRewardIcon(0);
        TaskComponent::Instance().OnReceived(id);
    };
    lift = Tween::Value(0, 1, kLiftSeconds, {this, &AchievementCell::LiftRewardIcon});
    lift.OnComplete({this, claim});
}

void AchievementCell::LiftRewardIcon(float share) {
    // A share of 0 is the icon at rest. At 0.5 it is 25 higher and half transparent, at 1 it is 50
    // higher and invisible.
    Object* icon = Require(kRewardIcon);
    icon->SetLocalPosition({icon->LocalPosition().x, starpos + kLiftHeight * share});
    icon->Require<Image>(".")->color.a = 1 - share;
}

void AchievementWin::CacheComponent() {
    WindowBase::CacheComponent();
    HookClose();
}

void AchievementWin::AddListener() {
    AddListen(EvtName::OnUpdateAchievement, {this, &AchievementWin::RefreshWin});
}

void AchievementWin::OnShow() {
    WindowBase::OnShow();
    // Sorted before the list is built, because the cells take their tasks by position.
    TaskComponent::Instance().MainTaskSort();
    RefreshWin();
}

void AchievementWin::RefreshWin() {
    Require<VScrollView>("content/VScrollView")
        ->Init(static_cast<int>(TaskComponent::Instance().mainTask.size()), nullptr, true);
}

}  // namespace bellhop
