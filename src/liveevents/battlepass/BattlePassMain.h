#pragma once

#include <map>
#include <optional>

#include "liveevents/battlepass/BattlePassPanels.h"
#include "ui/controls/LoadedChild.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {

class VScrollView;

// The pass's main panel: level, score and the two tracks. The list begins with a head item, so item i is level i - 1,
// and ends with the repeating gift. A lock line stands behind the last level presented as reached, and moves on, with
// the input shielded, when levels have been gained since.
class BattlePassMain final : public BattlePassChildBase {
public:
    void Show() override;
    // Back from a side panel.
    void Refresh();
    // A side panel, or the paid track's window.
    void ShowChild(std::string_view childName);
    void Destory();

private:
    void CacheComponent() override;
    void OnClickClose() override;
    void OnBuyGold(const EventArgs&) override;
    void Update() override;

    void LoadChild(std::string_view name);
    void SetBaseData();
    void TickCountdown();
    int FocusItem() const;

    void PlaceLockLine();
    void PlayUnlock();
    void RevealLevels();
    void CloseLockLine();
    void After(float seconds, Action step);

    void UpdateLevelButtons();
    void UpdateRightItem();
    void ShowNextSpecialGift();
    std::optional<size_t> NextSpecialGift() const;

    Ref<VScrollView> scrollView;
    Ref<Object> scrollContent;
    Ref<Object> tranLockLine;
    std::map<std::string, LoadedChild, std::less<>> sidePanels;
    InputShield loadShield;
    InputShield unlockShield;
    TimerData timerData;
    TimerData unlockStep;
    int maxIndex = 0;  // the last level with a cell of its own
    float overTime = 0;
    std::optional<float> lastContentX;
    bool isPreviewDataInit = false;
    bool isPreviewBtnShow = true;
};

}  // namespace bellhop
