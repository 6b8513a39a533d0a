/*
 * Keeps which outfit each of the two staff members wears and works out the bonuses this gives in a
 * level. InitData has to run first: it sorts the table into two wardrobes and restores the worn
 * outfits from the save. UpdateDressId is the path for later changes and keeps the id, the save
 * and the character in step. GetDressedAttribute reads the worn ids afresh on each call, so a
 * change counts from the next call on.
 */
#include "progression/outfits/DressedCompontents.h"

#include <algorithm>

#include "core/events/EvtManager.h"
#include "core/save/DataUtils.h"
#include "core/tables/GlobalConfMgr.h"
#include "core/util/VUtils.h"
#include "engine/base/Log.h"
#include "level/entities/EntityMgr.h"
#include "level/staff/Character.h"
#include "progression/items/ItemComponent.h"
#include "progression/levels/LevelCompontents.h"
#include "ui/UIUtils.h"

namespace bellhop {
namespace {

constexpr int kOutfitChangedText = 10668;

const DressedConf* RowOf(int key) {
    return DressedConfMgr::Instance().GetModel(key);
}

void Redress(ActorType staff, const DressedConf& outfit) {
    // The character may not exist at the moment; the change then lives only in the id and the
    // save.
    if (Character* wearer = EntityMgr::Instance().GetCharacter(staff)) wearer->ReLoadSpine(outfit.skeletonData);
}

// The saved outfit; failing that the default one, and failing that the first of the wardrobe.
int WornOutfit(const DataKey& savedKey, int initial, const std::vector<const DressedConf*>& wardrobe) {
    // A saved 205 that is not in the wardrobe is logged, and then a default of 201 is tried. A key
    // of 0 ends the search and leads to the first outfit. The result is 0 only for an empty
    // wardrobe.
    for (const int key : {DataUtils::GetIntData(savedKey, initial), initial}) {
        if (key == 0) break;
        if (std::ranges::count(wardrobe, key, &DressedConf::Key) > 0) return key;
        Log::Error("{}: table dressed has no outfit {} for this staff member", savedKey.key, key);
    }
    return wardrobe.empty() ? 0 : wardrobe.front()->Key();
}

}  // namespace

void DressedCompontents::InitData() {
    // Cleared first, so that a second call does not list every outfit twice.
    waiterDress.clear();
    receptionistDress.clear();
    for (const DressedConf& row : DressedConfMgr::Instance().GetAllModel()) {
        // The lists hold pointers to the table's rows, not copies. Any occupation other than
        // Waiter lands in the receptionist's list.
        if (row.IsInUse()) (row.occupation == Occupation::Waiter ? waiterDress : receptionistDress).push_back(&row);
    }
    const auto& initial = GlobalConfMgr::Instance().GetInitialDress();
    selectWaiterId = waiterId = WornOutfit(PlayerPrefsKey::WaiterDressed, initial[0], waiterDress);
    selectReceptionistId = receptionistId =
        WornOutfit(PlayerPrefsKey::ReceptionistDressed, initial[1], receptionistDress);
}

bool DressedCompontents::IsUnLock(int key) const {
    const DressedConf* row = RowOf(key);
    // An outfit without an unlock method belongs to everyone; any other counts as owned once its
    // item is held.
    return row && (row->unlockMethod == DressedUnLockPath::None || ItemComponent::Instance().GetItemNum(key) > 0);
}

const DressedConf* DressedCompontents::GetDressedConfByIndex(int index) const {
    return EntryOf(selectOccupation == Occupation::Waiter ? waiterDress : receptionistDress, index, "table dressed");
}

void DressedCompontents::UpdateDressId(int key) {
    const DressedConf* row = RowOf(key);
    if (!row) return;
    if (row->occupation == Occupation::Waiter) {
        // exchange stores the new key and returns the old one. If the two are equal the outfit is
        // already worn, and nothing is saved, redrawn or announced.
        if (std::exchange(waiterId, key) == key) return;
        DataUtils::SaveData(PlayerPrefsKey::WaiterDressed, key);
        Redress(ActorType::Waiter, *row);
    } else if (row->occupation == Occupation::Receptionist) {
        if (std::exchange(receptionistId, key) == key) return;
        DataUtils::SaveData(PlayerPrefsKey::ReceptionistDressed, key);
        Redress(ActorType::Receptionist, *row);
    }
    // Sent after the id and the save are updated, so listeners that ask for the worn outfit get
    // the new one.
    EvtManager::Instance().DispatchEvent(EvtName::OnDressChanged, {key});
    UIUtils::ShowPopAlert(kOutfitChangedText);
}

float DressedCompontents::GetAttribute(FightAttribute tp, const DressedConf::Bonuses& attribute,
                                       const std::vector<int>& targetmap) {
    // An empty targetmap means the bonus holds in every hotel; otherwise curChapter must be listed
    // in it.
    if (!targetmap.empty() && !Contains(targetmap, LevelCompontents::Instance().curChapter)) return 0;
    return attribute.Get(static_cast<int>(tp));
}

float DressedCompontents::GetDressedAttribute(FightAttribute tp, int dressid) const {
    const auto bonusOf = [tp](const DressedConf* row) {
        return row ? GetAttribute(tp, row->attribute, row->targetmap) : 0;
    };
    // A dressid other than 0 asks about that outfit alone, without a suit bonus. 0 asks about what
    // both staff members wear.
    if (dressid != 0) return bonusOf(RowOf(dressid));

    const DressedConf* waiter = RowOf(waiterId);
    const DressedConf* receptionist = RowOf(receptionistId);
    // The suit bonus is taken once, from the waiter's row and under that row's targetmap. Bonuses
    // of 5 and 3 with a suit bonus of 2 give 10 for a matching pair and 8 otherwise.
    const bool isSuit = waiter && receptionist && waiter->suit == receptionist->suit;
    return bonusOf(waiter) + bonusOf(receptionist) +
           (isSuit ? GetAttribute(tp, waiter->suitattribute, waiter->targetmap) : 0);
}

}  // namespace bellhop
