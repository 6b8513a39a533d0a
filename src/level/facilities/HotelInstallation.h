#pragma once

#include "level/entities/Clocks.h"
#include "level/entities/Entity.h"
#include "level/facilities/HotelInstallationModel.h"

namespace bellhop {

class AttachControl;
class Character;
class Guest;
struct HotelInstallationConf;

// The base of every facility: its upgrade level and what follows from it, the tap that gives the staff an order, and
// the clock of the work that it does.
class HotelInstallation : public Entity {
public:
    // The effect of an unlock or an upgrade lasts this long, and hides the change of look that comes early in it.
    static constexpr float kUpgradeSeconds = 2;
    static constexpr float kNewLookSeconds = 0.5f;

    void Init(HotelInstallationModel& model, const HotelInstallationConf& row);

    HotelInstallationType InstallationType() const;
    int ThingId() const;
    int CurLv() const { return curLv; }
    bool IsUnLock() const { return unLock; }
    bool IsWorking() const { return working; }
    // With the outfits' bonuses and the boosters.
    float GetWaitTime() const;
    float GetWorkTime() const;
    int GetCheckGold(bool checkIn) const;

    // Unlocks and upgrades bought since the last level show now.
    virtual void OnFightStart();
    virtual void PlayIdle();
    virtual void OnClick(AttachControl& attacher);
    // The waiter is here. Unless the facility sets him to work, it has to send him on.
    virtual void OnCharacterArrived(Character& character, AttachControl& attach);
    virtual void OnGuestArrived(Guest& /*guest*/) {}
    virtual void OnGuestLeave() {}
    virtual void OnGuestShowNeed(bool /*first*/) {}
    virtual void OnGuestReEnter() {}
    virtual void MakeFood(Action action = {});
    virtual void OnDestory() {}

    void ChangeGuideSpeed(float sc) override;
    void ResetData() override;

protected:
    // Its level's entry in a column of its row.
    template <class T>
    T AtLevel(const std::vector<T>& column, std::string_view name) const {
        if (curLv >= 1 && curLv <= std::ssize(column)) return column[curLv - 1];
        ReportShortColumn(name);
        return {};
    }

    // The end of Init, for a kind's own parts.
    virtual void OnCreate() {}
    // Each answers whether something changed, and then plays the effect.
    bool TryUnLock();
    bool UpLv();
    virtual void PlayWork();
    virtual void OnThingMakeEnd();
    void AddCharacterMoveEvent(AttachControl& attacher);
    // Gives the guest what it wants if a hand holds it, or else shows what is missing.
    static void HandOver(Character& character, Guest& guest, const AttachControl& attach);

    Ref<HotelInstallationModel> thingModel;
    const HotelInstallationConf* curConf = nullptr;
    MakeProgress makeProgress;
    Action onMakeEnd;
    TimerData timerData;  // work that waits for the upgrade effect
    int curLv = 1;
    bool unLock = false;
    bool working = false;

private:
    float BaseWorkTime() const;
    void ShowMakeProGress();
    void ReportShortColumn(std::string_view column) const;
};

}  // namespace bellhop
