#pragma once

#include <string>

#include "core/timers/TimerMgr.h"
#include "ui/controls/LoadedChild.h"

namespace bellhop {

struct LevelItemConf;

// The slot of one booster. On the level screen a tap uses it at once; in any other window a tap selects it, and it is
// taken when the window confirms. While its timed free use runs it is selected, and costs nothing.
class LevelItem final : public Component {
public:
    void Describe(Fields& fields) override;

    // For the window of that name, each time it shows.
    void UpdateData(std::string_view pn);
    void AddUesItem();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnSelect();
    void Take(bool fromStock);
    void DoFoGuide();
    bool StartFreeUse();
    void UpdateTime();
    void UpdateNum();
    void UpdateSelectStatus(bool select);
    void UpdateReconmendTip();
    void PlaySpine();
    void Show(std::string_view child, bool shown);
    bool IsOnLevelScreen() const;

    int itemId = 0;
    int timeItem = 0;  // the item whose saved end time means a free use
    const LevelItemConf* conf = nullptr;
    LoadedChild figure;
    std::string parentName;
    TimerData timerData;
    int surplusTime = 0;
    int num = 0;
    bool selected = false;
    bool unlock = false;
};

// The slots of a window.
class LevelItems {
public:
    void Collect(const Object& window);
    void UpdateData(std::string_view winName) const;
    void AddUesItems() const;

private:
    std::vector<Ref<LevelItem>> slots;
};

}  // namespace bellhop
