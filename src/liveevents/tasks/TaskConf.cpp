/*
 * Reads the rows of the task table, takes those with too short lists out of use, and picks rows by
 * type.
 */
#include "liveevents/tasks/TaskConf.h"

#include "core/tables/StringConfMgr.h"

namespace bellhop {

void TaskConf::SetProperty(Cells& cells) {
    std::string nameId;
    cells.Read(id, nameId, des, type, mathtype, param, num, reward, rewardnum, unlockmission, icon, weight);
    // A name cell that is not a number leaves the name empty.
    if (const std::optional<int> stringId = TryParse<int>(nameId)) name = Localized(*stringId);

    const size_t needed = type == kMain ? kStages : type == kDaily ? 1 : 0;
    if (num.size() >= needed && reward.size() >= needed && rewardnum.size() == reward.size()) return;
    cells.Report("it lacks a target, a reward or a count");
    // Zero equals neither kMain nor kDaily, so OfType passes the row over.
    type = 0;
}

std::vector<const TaskConf*> TaskConfMgr::OfType(int type) {
    std::vector<const TaskConf*> found;
    for (const TaskConf& row : GetAllModel()) {
        if (row.type == type) found.push_back(&row);
    }
    return found;
}

}  // namespace bellhop
