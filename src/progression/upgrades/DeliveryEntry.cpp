/*
 * Shows the countdown to the soonest delivery, or hides it and parks its truck, going by what
 * UpgradeCompontents holds at each Tick.
 */
#include "progression/upgrades/DeliveryEntry.h"

#include "core/timers/TimeUtils.h"
#include "engine/widgets/Text.h"
#include "progression/upgrades/UpgradeCompontents.h"
#include "ui/UIExp.h"

namespace bellhop {

void DeliveryEntry::Tick() {
    UpgradeCompontents& upgrades = UpgradeCompontents::Instance();
    if (upgrades.minTimeExpressId <= 0) return Park();

    SetActive(true);
    truck.Load("Assets/Prefabs/Windows/UpgradeCarSpine.prefab", GetObject(),
               [](Object* loaded) { loaded->SetSiblingIndex(0); });
    const float seconds = upgrades.GetMiniOverTime();
    UIExp::setText(Require<Text>("txtUpgradeCountDown"), TimeUtils::ConvertTime(seconds));
    // Asked again on later ticks for as long as the time is up and the id stays set.
    if (seconds <= 0) upgrades.OpenExpressWinFormMain();
}

void DeliveryEntry::Park() {
    SetActive(false);
    truck.Recycle();
}

}  // namespace bellhop
