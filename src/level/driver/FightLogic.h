#pragma once

#include <vector>

#include "core/Singleton.h"
#include "core/timers/TimerMgr.h"
#include "engine/base/Math.h"
#include "level/entities/Effects.h"
#include "progression/hotels/Kinds.h"

namespace bellhop {

class Guest;
class HotelInstallation;
struct GuestOrderConf;

enum class ReliveType { Diamond, Ad, Money };

// Drives one level: the way in from the hotel view, the clock, the arrival of guests and of food orders, the pause, the
// end and the way back. It has no step of its own in the frame; the scene, the windows, the guests and its timers call
// it. The counters that the rest of the game reads are in LevelCompontents.
class FightLogic final : public Singleton<FightLogic> {
public:
    bool InFighScene() const { return inFightScene; }  // from entering a level until the way back to the hotel view
    bool Fighting() const { return fighting; }         // from the official start until the level is reset
    bool Pause() const { return pause; }
    bool ReliveGuest() const { return reliveGuest; }
    bool PauseTimer() const { return pauseTimer; }  // the tutorial has stopped the clock
    // The level runs, and no failure awaits the player's answer.
    bool IsUndecided() const { return fighting && !failurePending; }

    // The way in. Inside the level scene EnterLevel is a retry.
    bool EnterLevel();
    bool EnterSpuerLevel();
    void OnEnterFight();
    void OnTargetShowEnd(bool isRetry);
    void OfficiallBegin();

    // The next food of the wave that is being handed out; 0 between waves.
    int GetFoodOrder();
    void OnGuestLeave();
    void UesItem(LevelItemType itemType);
    void MoveTarget(Vec2 startPos, TargetTpye targetTpye);

    void PauseFight();
    void ResumeFight();
    // Only the clock and the arrival of guests.
    void PauseFightTime();
    void ResumeFightTime();

    // The end. Each of these is ignored by a level that is already past it.
    void OnAttachFail(FailCondition condition);
    void OnReLive(ReliveType reliveType);
    void OnCanelReive();
    void OnVictory();
    void OnExit();
    void LeaveFight();

    void CalculateRoomInCome(const HotelInstallation& room, Guest& guest, bool checkIn);
    void CalculateFoodInCome(int food, Guest& guest);
    void CalculatePatienceGold(int gold, Guest& guest);

private:
    void UpdateTime();
    void AddGuestCreatTimer(float lastDelay);
    void CreatGuest();
    void AddOrderInterval();
    void ChangeOrderStatus();
    void ShowDisco();
    void HideDisco();

    void UseReviveBooster(int levelItemId, int freeMinutes = 0);
    void PlayFailAni();
    void PlayVictoryAni();
    void ChangeOutDataOnFail();
    void ChangeOutDataOnVictory();
    void ResetData();
    void ResetTimer();

    TimerData creatTimer;
    TimerData orderTimer;
    TimerData timeTimer;
    TimerData discoTimer;
    EffectSlot disco;
    const GuestOrderConf* nextGuest = nullptr;
    int fightingGuest = 0;  // counted guests who have come and not yet gone
    std::vector<int> curFoodGroup;
    size_t curFoodIndex = 0;
    bool inFightScene = false;
    bool fighting = false;
    bool pause = false;
    bool pauseTimer = false;
    bool reliveGuest = false;
    bool failurePending = false;
};

}  // namespace bellhop
