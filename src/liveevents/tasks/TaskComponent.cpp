/*
 * Counts progress for two kinds of tasks, the lasting achievements in mainTask and the few daily
 * ones in todayTasks, and pays their rewards. Game events arrive through TaskComplate, which
 * raises the matching counters in both lists and saves them at once. Claims go through OnReceived
 * or OnReceivedTodayTask, which save the claim, announce it and have the badge checked. InitData
 * must run first: it restores the achievements and either restores the daily tasks or draws new
 * ones. Completing a day also moves the weekly gifts one step on.
 */
#include "liveevents/tasks/TaskComponent.h"

#include <algorithm>
#include <climits>

#include "core/events/EvtManager.h"
#include "core/save/DataUtils.h"
#include "core/tables/GlobalConfMgr.h"
#include "core/timers/TimeUtils.h"
#include "core/util/StringUtils.h"
#include "core/util/VUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "host/analytics/DataCollectMgr.h"
#include "liveevents/tasks/TaskConf.h"
#include "progression/features/FunctionOpenCompontents.h"
#include "progression/features/RedPointCompontents.h"
#include "progression/items/ItemComponent.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/player/GlobCompontents.h"
#include "progression/rewards/GiftPackConf.h"
#include "progression/rewards/Rewards.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

// Claims are kept as decimal digits of one number, the lowest for the first stage: 11 means that
// the first two stages are claimed.
constexpr int kStageDigit[TaskConf::kStages] = {1, 10, 100};

bool DailyTasksAreOpen() {
    return FunctionOpenCompontents::Instance().CheckFunctiongIsOpen(FunctionOpenType::TODAYTASK);
}

void CheckBadge(RedPointEvt badge) {
    RedPointCompontents::Instance().CheckRedPoinTrigger(badge);
}

void ReportClaim(std::string_view kind, const std::string& value) {
    DataCollectMgr::Instance().CollectCustomize(DataCollectKey::ChangGuiGongNeng,
                                                Format(DataCollectKey::RenWuLinQu, kind), value);
}

int DisplayGroup(const Task& task) {
    // Claimable tasks come first, then those begun, then the untouched, and finished ones last.
    // The finished must be tested first, as they also have a count above 0.
    if (task.CurrentStage() == TaskConf::kStages) return 3;
    return task.CanClaim() ? 0 : task.num > 0 ? 1 : 2;
}

const TaskConf* DrawByWeight(const std::vector<const TaskConf*>& candidates) {
    int total = 0;
    for (const TaskConf* candidate : candidates) total += candidate->weight;
    // The roll is lowered by each weight in turn until it reaches 0 or less. With weights 2 and 3,
    // a roll of 3 is still 1 after the first candidate and -2 after the second, which is drawn. An
    // empty list gives null.
    int roll = Random::Range(0, total);
    for (const TaskConf* candidate : candidates) {
        if ((roll -= candidate->weight) <= 0) return candidate;
    }
    return nullptr;
}

}  // namespace

bool Task::IsStageClaimed(int stage) const {
    return received / kStageDigit[stage] % 10 == 1;
}

int Task::CurrentStage() const {
    // The first stage not yet claimed, or kStages when none is left. Callers must rule out kStages
    // before they use it as an index.
    int stage = 0;
    while (stage < TaskConf::kStages && IsStageClaimed(stage)) ++stage;
    return stage;
}

bool Task::CanClaim() const {
    const int stage = CurrentStage();
    // A daily task has a single stage, so once that is claimed its stage is 1 and it can never be
    // claimed again. The limit is tested before the index is used.
    return stage < (conf->type == TaskConf::kMain ? TaskConf::kStages : 1) && num >= conf->num[stage];
}

void TaskComponent::InitData() {
    InitDailyTask();
    UpdateMainTask();
}

void TaskComponent::TaskComplate(TaskType taskType, int data, int num) {
    if (MatchTask(mainTask, taskType, data, num)) CheckBadge(RedPointEvt::Achievement);
    if (MatchTask(todayTasks, taskType, data, num)) CheckBadge(RedPointEvt::TodayTask);
}

bool TaskComponent::MatchTask(std::vector<Task>& tasks, TaskType taskType, int data, int num) {
    bool matched = false;
    for (Task& task : tasks) {
        if (task.conf->mathtype != taskType || !MatchTask(*task.conf, data)) continue;
        // Added in 64 bits and clamped, so a counter at its limit stays there instead of
        // overflowing.
        task.num = static_cast<int>(std::clamp<int64_t>(int64_t{task.num} + num, INT_MIN, INT_MAX));
        DataUtils::SaveData(PlayerPrefsKey::MAINTASKNUM, task.id, task.num);
        // Says that a counter moved, not that a task was completed; the caller then has the badge
        // checked.
        matched = true;
    }
    return matched;
}

bool TaskComponent::MatchTask(const TaskConf& taskConf, int data) {
    switch (taskConf.mathtype) {
        using enum TaskType;
        case None: return false;
        case Task1:
        case Task4:
        case Task5:
        case Task9:
        case Task14:
        // These types count only for one particular subject, the first parameter of the row. A row
        // without parameters never matches; the other types ignore data.
        case Task16: return !taskConf.param.empty() && taskConf.param[0] == data;
        default: return true;
    }
}

bool TaskComponent::CheckTaskUnLock(const TaskConf& taskConf) {
    return taskConf.unlockmission == 0 || LevelCompontents::Instance().IsUnlockLevel(taskConf.unlockmission);
}

Task TaskComponent::SetTaskData(const TaskConf& taskConf, bool rest) {
    // With rest set, the saved progress and claim are wiped before they are read back. A daily
    // task may have been drawn on an earlier day, and would otherwise return with its old count or
    // already claimed.
    if (rest) {
        DataUtils::SaveData(PlayerPrefsKey::MAINTASKNUM, taskConf.id, 0);
        DataUtils::SaveData(PlayerPrefsKey::MAINTASKRECEVED, taskConf.id, 0);
    }
    return {taskConf.id, &taskConf, DataUtils::GetIntDataWithParam(PlayerPrefsKey::MAINTASKNUM, taskConf.id),
            DataUtils::GetIntDataWithParam(PlayerPrefsKey::MAINTASKRECEVED, taskConf.id)};
}

void TaskComponent::UpdateMainTask() {
    // Rebuilt from the save, which loses nothing because counters and claims are saved as they
    // change. Pointers into the list become invalid, and it is in table order until MainTaskSort
    // runs.
    mainTask.clear();
    for (const TaskConf* row : TaskConfMgr::Instance().MainConfs()) {
        if (CheckTaskUnLock(*row)) mainTask.push_back(SetTaskData(*row, false));
    }
}

void TaskComponent::MainTaskSort() {
    // The sort is stable, so tasks of the same group do not change places among themselves.
    std::ranges::stable_sort(mainTask, {}, DisplayGroup);
    EvtManager::Instance().DispatchEvent(EvtName::OnUpdateAchievement);
}

void TaskComponent::OnReceived(int id) {
    // Looked up by id, not position, since the list may have been sorted since the tap. An unknown
    // id is ignored.
    const auto task = std::ranges::find(mainTask, id, &Task::id);
    if (task == mainTask.end()) return;
    if (task->CanClaim()) {
        const TaskConf& row = *task->conf;
        const int stage = task->CurrentStage();
        // A damaged digit is replaced rather than added to, or the stage would pay again.
        const int received = task->received += (1 - task->received / kStageDigit[stage] % 10) * kStageDigit[stage];
        if (row.reward[stage] != 0) ItemComponent::Instance().AddItemNum(row.reward[stage], row.rewardnum[stage]);
        DataUtils::SaveData(PlayerPrefsKey::MAINTASKRECEVED, id, received);
        // Sent before the sort, while the cells' indexes still fit the list.
        EvtManager::Instance().DispatchEvent(EvtName::OnReceivedTaskReward, {id});
        // The sort moves the tasks, so from here on the iterator may point at another one. The
        // report therefore uses id and the copied value.
        MainTaskSort();
        ReportClaim(DataCollectKey::ChengJiu, Format("{}_{}", id, received));
    }
    CheckBadge(RedPointEvt::Achievement);
}

bool TaskComponent::HasMainTaskReward() const {
    return std::ranges::any_of(mainTask, &Task::CanClaim);
}

void TaskComponent::InitDailyTask() {
    if (!DailyTasksAreOpen()) return;
    const std::string savedTime = DataUtils::GetStringData(PlayerPrefsKey::TodayTaskNextTime);
    const std::string savedIds = DataUtils::GetStringData(PlayerPrefsKey::TodayTaskIds);
    // A missing or unreadable time becomes the earliest date, which lies in the past and so leads
    // to a new draw.
    nexttime = DateTime::FromStamp(savedTime).value_or(DateTime());
    if (nexttime < TimeUtils::GetCurrentTime() || savedIds.empty()) {
        UpdateAllDailyTask();
    } else {
        LoadDailyTasks(StringUtils::ConvertStrToIntList(savedIds, '-'));
    }
    weekday = DataUtils::GetIntData(PlayerPrefsKey::TodayTaskDayReward);
    // The step is used as an index into the weekly gifts, so one outside the range starts again
    // from the first.
    if (weekday < 0 || weekday >= kWeekSteps) {
        Log::Error("the saved step {} of the weekly gifts does not exist", weekday);
        weekday = 0;
    }
}

void TaskComponent::LoadDailyTasks(const std::vector<int>& ids) {
    for (const int id : ids) {
        const TaskConf* row = TaskConfMgr::Instance().GetModel(id);
        // A saved id is taken only if its row exists, is a daily one, is not held already and
        // still finds room. From "4-4-9" the second 4 is dropped, and the loop below draws a task
        // for the free slot.
        if (row && row->type == TaskConf::kDaily && !HoldsDailyTask(id) && todayTasks.size() < kDailyTasks) {
            todayTasks.push_back(SetTaskData(*row, false));
        } else {
            Log::Error("the saved daily task {} cannot be used", id);
        }
    }
    for (int index = static_cast<int>(todayTasks.size()); index < kDailyTasks; ++index) UpdateDailyTask(index);
}

bool TaskComponent::HoldsDailyTask(int id) const {
    return std::ranges::find(todayTasks, id, &Task::id) != todayTasks.end();
}

void TaskComponent::CheckDailyTaskOverTime() {
    if (nexttime <= TimeUtils::GetCurrentTime()) UpdateAllDailyTask();
}

void TaskComponent::UpdateAllDailyTask() {
    for (int index = 0; index < kDailyTasks; ++index) UpdateDailyTask(index);
    SetNexttime(TimeUtils::GetDay(1));
}

void TaskComponent::UpdateDailyTask(int index) {
    // The filter works on a list of its own, so the table's rows stay complete. Tasks held now are
    // left out, the one being replaced included: with 4, 5 and 6 held, slot 0 gets none of these,
    // but after that 4 is free for slot 1.
    std::vector<const TaskConf*> candidates = TaskConfMgr::Instance().DailyConfs();
    std::erase_if(candidates,
                  [this](const TaskConf* row) { return !CheckTaskUnLock(*row) || HoldsDailyTask(row->id); });
    const TaskConf* drawn = DrawByWeight(candidates);
    // Leaves before anything is changed, so a slot that had a task keeps it.
    if (!drawn) return Log::Error("table task has no daily task left for slot {}", index);

    (GetTodayTasks(index) ? todayTasks[index] : todayTasks.emplace_back()) = SetTaskData(*drawn, true);
    // The ids are saved only once all slots are filled, as the line below reads three entries.
    if (todayTasks.size() < kDailyTasks) return;
    DataUtils::SaveData(PlayerPrefsKey::TodayTaskIds,
                        Format("{}-{}-{}", todayTasks[0].id, todayTasks[1].id, todayTasks[2].id));
}

int TaskComponent::GetOverTime() const {
    // Negative once the time has passed. It is clamped as a double, because converting one that
    // does not fit into an int is undefined.
    return static_cast<int>(std::clamp<double>(nexttime.SecondsSince(TimeUtils::GetCurrentTime()), INT_MIN, INT_MAX));
}

const Task* TaskComponent::GetTodayTasks(int index) const {
    // The pointer leads into todayTasks and should not be kept, since adding a task can move them.
    return index >= 0 && index < std::ssize(todayTasks) ? &todayTasks[index] : nullptr;
}

int TaskComponent::GetCompleteProgress() const {
    return static_cast<int>(std::ranges::count_if(todayTasks, [](const Task& task) { return task.IsStageClaimed(0); }));
}

void TaskComponent::OnReceivedTodayTask(int index) {
    if (!GetTodayTasks(index) || !todayTasks[index].CanClaim()) return;
    const TaskConf& row = *todayTasks[index].conf;
    // Marked before IsDayComplete() is asked, so that the last claim of the day counts too.
    todayTasks[index].received = 1;
    Rewards::Grant(row.reward, row.rewardnum);
    DataUtils::SaveData(PlayerPrefsKey::MAINTASKRECEVED, row.id, 1);
    ReportClaim(DataCollectKey::RiChang, std::to_string(row.id));
    if (IsDayComplete()) {
        if (const GiftPackConf* gift = GetWeekGift(weekday)) Rewards::Grant(gift->itemid, gift->num);
        // The step moves on even if no gift was found, so a gap in the table does not hold up the
        // week.
        SetWeekday(weekday + 1);
    }
    // Takes the first reward item, so a daily row needs at least one.
    EvtManager::Instance().DispatchEvent(EvtName::OnRecivedDailyTask, {index, row.reward[0]});
    CheckBadge(RedPointEvt::TodayTask);
}

bool TaskComponent::CheckDailyComplateStatus() const {
    return std::ranges::any_of(todayTasks, &Task::CanClaim);
}

bool TaskComponent::AutoOpenDailyTask() {
    GlobCompontents& glob = GlobCompontents::Instance();
    if (!DailyTasksAreOpen() || glob.CheckTodayComplate(WinName::TodayTask) || IsDayComplete()) return false;
    WindowMgr::Instance().OpenWin(WinName::TodayTask);
    // Noted on opening, whether or not a task gets done, for the check above to find.
    glob.SaveTodayComplateTime(WinName::TodayTask);
    return true;
}

void TaskComponent::SetWeekday(int step) {
    // Wraps round: after the last step, kWeekSteps - 1, comes 0 again.
    weekday = step % kWeekSteps;
    DataUtils::SaveData(PlayerPrefsKey::TodayTaskDayReward, weekday);
}

const GiftPackConf* TaskComponent::GetWeekGift(int step) {
    return GiftPackConfMgr::Instance().GetModel(
        EntryOf(GlobalConfMgr::Instance().GetWeekDailyReward(), step, "the weekly gifts"));
}

void TaskComponent::SetNexttime(DateTime time) {
    nexttime = time;
    DataUtils::SaveData(PlayerPrefsKey::TodayTaskNextTime, TimeUtils::DateTimeToString(time));
}

}  // namespace bellhop
