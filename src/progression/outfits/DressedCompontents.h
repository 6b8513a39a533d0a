#pragma once

#include "progression/outfits/DressedConf.h"

namespace bellhop {

// What the waiter and the receptionist wear, and the bonuses that it gives in a level. An outfit is owned as an item.
class DressedCompontents final : public Singleton<DressedCompontents> {
public:
    void InitData();

    bool IsUnLock(int key) const;
    // In the list of the selected occupation; null past its end.
    const DressedConf* GetDressedConfByIndex(int index) const;
    // Puts the outfit on.
    void UpdateDressId(int key);

    // Of one outfit, or without one of both that are worn, with their suit's bonus.
    float GetDressedAttribute(FightAttribute tp, int dressid = 0) const;
    // What the worn outfits add to a level's gold at its end.
    int ResultBonus(int gold) const {
        return static_cast<int>(GetDressedAttribute(FightAttribute::AddResultGold) * static_cast<float>(gold));
    }
    static float GetAttribute(FightAttribute tp, const DressedConf::Bonuses& attribute,
                              const std::vector<int>& targetmap);

    std::vector<const DressedConf*> waiterDress;
    std::vector<const DressedConf*> receptionistDress;
    int waiterId = 0;
    int receptionistId = 0;

    // The state of the outfit window.
    int selectOccupation = Occupation::Waiter;
    int selectId = 1;
    int selectWaiterId = 1;
    int selectReceptionistId = 1;
};

}  // namespace bellhop
