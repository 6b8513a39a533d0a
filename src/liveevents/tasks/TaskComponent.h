#pragma once

#include <vector>

#include "core/Singleton.h"
#include "engine/platform/DateTime.h"
#include "liveevents/tasks/TaskType.h"

namespace bellhop {

struct GiftPackConf;
struct TaskConf;

// How far one daily task or achievement has come.
struct Task {
    bool IsStageClaimed(int stage) const;
    // An achievement's first unclaimed stage; the number of stages once it is complete.
    int CurrentStage() const;
    // That stage's target is reached. A daily task has only the first.
    bool CanClaim() const;

    int id = 0;
    const TaskConf* conf = nullptr;  // never null
    int num = 0;                     // keeps counting past the target
    int received = 0;                // a decimal digit for each stage, the first in the ones
};

// The achievements and the day's three tasks. Both grow through TaskComplate, which the whole game calls whenever
// something countable happens. A day on which all three tasks are claimed also pays the next gift of a weekly chain.
class TaskComponent final : public Singleton<TaskComponent> {
public:
    static constexpr int kDailyTasks = 3;
    static constexpr int kWeekSteps = 7;

    void InitData();
    void TaskComplate(TaskType taskType, int data, int num);
    static bool MatchTask(const TaskConf& taskConf, int data);
    static bool CheckTaskUnLock(const TaskConf& taskConf);

    // Achievements.
    void UpdateMainTask();
    // Claimable, under way, not begun, complete.
    void MainTaskSort();
    void OnReceived(int id);
    bool HasMainTaskReward() const;

    // Daily tasks. Midnight itself changes nothing: the set is replaced at the next start, or when its window shows.
    void CheckDailyTaskOverTime();
    void UpdateAllDailyTask();
    // Draws a task that no slot holds, not even this one.
    void UpdateDailyTask(int index);
    int GetOverTime() const;
    // Null for an empty slot.
    const Task* GetTodayTasks(int index) const;
    int GetCompleteProgress() const;
    bool IsDayComplete() const { return GetCompleteProgress() == kDailyTasks; }
    void OnReceivedTodayTask(int index);
    bool CheckDailyComplateStatus() const;
    bool AutoOpenDailyTask();

    int Weekday() const { return weekday; }
    void SetWeekday(int step);
    static const GiftPackConf* GetWeekGift(int step);
    DateTime Nexttime() const { return nexttime; }
    void SetNexttime(DateTime time);

    std::vector<Task> mainTask;

private:
    void InitDailyTask();
    void LoadDailyTasks(const std::vector<int>& ids);
    bool HoldsDailyTask(int id) const;
    static bool MatchTask(std::vector<Task>& tasks, TaskType taskType, int data, int num);
    // With `rest` its saved progress and claims are cleared.
    static Task SetTaskData(const TaskConf& taskConf, bool rest);

    std::vector<Task> todayTasks;
    int weekday = 0;
    DateTime nexttime;
};

}  // namespace bellhop
