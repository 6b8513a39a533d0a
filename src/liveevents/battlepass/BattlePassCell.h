#pragma once

#include "liveevents/EventViews.h"
#include "ui/lists/VScrollView.h"

namespace bellhop {

enum class PassTrack;

// An item of the pass's list: its head, a level with its two rewards, or the place of the repeating gift.
class BattlePassCell final : public WithViews<VScrollCell> {
public:
    void OnShow(int idx) override;

private:
    void CacheComponents() override;
    void AddListens() override;
    void RemoveListens() override;
    int Level() const { return index - 1; }
    void UpdateSide(PassTrack track);
    void OnClickSide(PassTrack track);
    void OnPayEnd(const EventArgs& values);
};

// The repeating gift, with the copies of it that wait.
class BattlePassEndCell final : public EventView {
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void OnClickBuy();
};

}  // namespace bellhop
