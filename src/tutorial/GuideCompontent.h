#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "tutorial/GuideCondition.h"

namespace bellhop {

class GuideGroupModel;
struct TextAsset;

// The tutorial's bookkeeper: reads the list of guide groups, hears what the game reports, starts the group that is
// due and records those that are finished. The main line runs in file order; a free group whenever its condition comes.
class GuideCompontent final : public Singleton<GuideCompontent> {
public:
    void InitGuideConfig(Action done = nullptr);
    // Sorts the list against the saved progress, now or when it has arrived.
    void InitData();
    // For the rest of this run.
    void SwitchOff() { swith = false; }

    // A report that comes while a group loads is kept and replayed.
    void AttachCondition(GuideCondition condition, std::string_view param = {}, bool lastwait = false);
    void AttachCondition(GuideCondition condition, int param) { AttachCondition(condition, std::to_string(param)); }

    // A group is loading or running.
    bool Guideing() const { return loads > 0 || curGroup; }
    // A report of this, made now, would start a group.
    bool WouldStart(GuideCondition condition, std::string_view param) const;
    GuideGroupModel* CurGroup() const { return curGroup; }
    bool HasComplate(std::string_view groupname) const;
    // Records every group of the main line before the one of that name.
    void SkipTo(std::string_view guide);

    // For the running group.
    void SaveGroup(const std::string& name);
    void OnGroupEnd();

private:
    struct GuideJsonInfo {
        bool StartsOn(GuideCondition condition, std::string_view param) const;
        bool IsBehind(int level) const;

        std::string name;
        GuideConditionData showCondition;
        GuideConditionData orShowCondition;
        bool free = false;
    };

    const GuideJsonInfo* GroupStartingOn(GuideCondition condition, std::string_view param) const;
    void ReadList(const TextAsset* file);
    void SortList();
    void StartGroup(const std::string& name);
    void OnGuideLoaded(Object* group, const std::string& name);
    void ScheduleReplay();
    void AttachWaitCondition();

    bool swith = true;
    bool progressLoaded = false;
    bool sorted = false;
    bool replayScheduled = false;
    int loads = 0;
    std::optional<std::vector<GuideJsonInfo>> guideinofs;
    std::vector<GuideJsonInfo> totalGuideSteps;
    std::vector<GuideJsonInfo> totalFreeGuideSteps;
    std::vector<std::string> guiderecords;
    std::deque<GuideConditionData> waitGuideConditions;
    Ref<GuideGroupModel> curGroup;
};

}  // namespace bellhop
