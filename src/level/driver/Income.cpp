// What guests pay.
#include "core/sound/SoundMgr.h"
#include "level/driver/FightLogic.h"
#include "level/facilities/HotelInstallation.h"
#include "level/guests/Guest.h"
#include "level/scene/AttachControl.h"
#include "liveevents/tasks/TaskComponent.h"
#include "progression/hotels/HotelConfigHepler.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/outfits/DressedCompontents.h"
#include "progression/upgrades/UpgradeCompontents.h"

namespace bellhop {

namespace {

// Many installations have no price at all.
int PriceOf(int installation) {
    // An id without a row, an installation at level 0 and a level beyond the price list all give
    // 0. With golds {5, 8}, level 2 pays 8 and level 3 pays nothing. A missing row forces level 0,
    // so the range check stops before the row is read again.
    const HotelInstallationConf* row = HotelConfigHepler::Instance().GetHotelInstallationConf(installation);
    const int level = row ? UpgradeCompontents::Instance().GetHotelInstallationLevel(row->id) : 0;
    return level >= 1 && level <= std::ssize(row->golds) ? row->golds[level - 1] : 0;
}

// A food id is either an installation, priced directly, or a need, whose parts are added up. An id
// that is neither yields 0.
int PriceOfFood(int food) {
    if (IsInstallationId(food)) return PriceOf(food);
    int gold = 0;
    if (const NeedConf* need = HotelConfigHepler::Instance().GetNeedConf(food)) {
        for (int part : need->foods) gold += PriceOf(part);
    }
    return gold;
}

}  // namespace

void FightLogic::CalculateRoomInCome(const HotelInstallation& room, Guest& guest, bool checkIn) {
    int gold = room.GetCheckGold(checkIn);
    // The bonus joins the price before patience and the gold rate are applied, so both act on it
    // too.
    if (checkIn && room.ThingId() == guest.CurNeedId()) gold += HotelConfigHepler::Instance().GetHotelMatchKeyGold();
    CalculatePatienceGold(gold, guest);
    SoundMgr::Instance().PlaySound(SoundId::GuestPays);
    if (!checkIn) TaskComponent::Instance().TaskComplate(TaskType::Task2, 1, 1);
}

void FightLogic::CalculateFoodInCome(int food, Guest& guest) {
    if (guest.WantsBath()) return;
    int gold = PriceOfFood(food);
    // The place where it is served earns too.
    const HotelInstallation* place = guest.TargetAttach() ? guest.TargetAttach()->Facility() : nullptr;
    // When the place is itself the food, its price is in the sum already and would count twice.
    if (place && place->ThingId() != food) gold += PriceOf(place->ThingId());
    // Without a price the whole payment is skipped, including the outfit's tip.
    if (gold != 0) CalculatePatienceGold(gold, guest);
}

void FightLogic::CalculatePatienceGold(int gold, Guest& guest) {
    LevelCompontents& level = LevelCompontents::Instance();
    const float tip = DressedCompontents::Instance().GetDressedAttribute(FightAttribute::AddOrderGold);
    // The tip is added after the rate, so the rate does not multiply it, and its fraction is cut
    // off. A patience gold of 10 at rate 2 with a tip of 3.7 gives 10 * 2 + 3 = 23.
    const int total = guest.GetPatienceGold(gold) * level.GoldRate + static_cast<int>(tip);
    guest.ShowGold(total);
    level.AddGolds(total);
}

}  // namespace bellhop
