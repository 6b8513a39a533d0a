#pragma once

#include <deque>

#include "ui/windows/WindowMgr.h"

namespace bellhop {

// One gift on the bar.
class PassLevelReward final : public Tracked {
public:
    explicit PassLevelReward(Object* node);

    void Show(Vec2 place, float figureScale, int level, bool earned);
    void PlayOpening();
    void MarkReceived() { received->SetActive(true); }
    Object* GetObject() const { return transform; }

private:
    void OnClick();

    Ref<Object> transform;
    Ref<Object> received;
    int curLevel = 0;  // the number of the level that earns it
};

// The main screen's bar of level gifts. It stays behind the player's progress until the window queue asks it, and
// then fills up; on reaching a gift it shields input until the gift window opens.
class PassLevelRewardProgress final : public Component {
public:
    // Catches up. True when that has reached a gift, whose window follows.
    bool HasComplateProgress();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void LoadGroup();
    void UpdateGiftBags();
    void ShowCount();
    void ShowAtRest();
    void OpenBag();
    void OnBagOpened(int bag);
    void FinishStep();

    std::deque<PassLevelReward> giftBags;  // from the right, so the big one is first
    int lastHotelId = 0;
    int lastProgress = 0;  // the levels passed in the group that is shown
    int lastMaxNum = 0;    // its length
    int curMaxLevel = 0;   // its last level
    float progressChangeTime = 0;
    bool stepReached = false;  // from then until the bar has moved on
    InputShield shield;
    TimerData openTimer;
    TimerData finishTimer;
};

}  // namespace bellhop
