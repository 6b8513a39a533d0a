/*
 * Runs a souvenir shelf whose rows and places open with the level. OnCreate reads the layout from
 * object names into souvenirsList, and from then on a place's active flag is the only record of
 * its stock. A waiter's delivery fills the open places through Stock, wrapping in MakeFood takes
 * one away, and HasNeedId reads what is left.
 */
#include "level/facilities/MultiSouvenirs.h"

#include "engine/base/Log.h"
#include "engine/base/Reversed.h"
#include "engine/platform/Random.h"
#include "level/guests/Guest.h"
#include "level/scene/AttachControl.h"
#include "level/scene/LevelMgr.h"
#include "level/staff/Character.h"

namespace bellhop {

// A row is named "level-souvenir", and each place on it "level".
void MultiSouvenirs::OnCreate() {
    const Object* shelf = gameObject->Find("unlock/souvenirs");
    if (!shelf) return Log::Error("{} has no unlock/souvenirs", gameObject->Path());
    for (const auto& rowObject : shelf->Children()) {
        SouvenirsRowData row{.root = rowObject.get()};
        const std::vector<std::string_view> name = Split(rowObject->Name(), '-');
        // "2-15" is a row for souvenir 15 that opens at level 2. A row with any other form is
        // logged and left out, and the rest still load.
        if (name.size() != 2 || !ParseValue(name[0], row.lv) || !ParseValue(name[1], row.id)) {
            Log::Error("{} is not named by a level and a souvenir", rowObject->Path());
            continue;
        }
        for (const auto& place : rowObject->Children()) {
            // A place whose name is no number counts as level 1, so it opens together with its
            // row. Places start hidden, which means out of stock.
            row.child.push_back({TryParse<int>(place->Name()).value_or(1), place.get()});
            place->SetActive(false);
        }
        souvenirsList.push_back(std::move(row));
    }
    ShowRows();
}

void MultiSouvenirs::ShowRows() {
    for (const SouvenirsRowData& row : souvenirsList) row.root->SetActive(row.lv <= curLv);
}

void MultiSouvenirs::OnFightStart() {
    // The level is noted first because the base call may raise it. New rows then appear after the
    // same delay as the facility's new look.
    const int shownLevel = curLv;
    HotelInstallation::OnFightStart();
    if (curLv != shownLevel) AddTimer(kNewLookSeconds, {this, &MultiSouvenirs::ShowRows});
}

bool MultiSouvenirs::Stock(bool full) {
    bool changed = false;
    for (const SouvenirsRowData& row : souvenirsList) {
        for (const SouvenirsColData& place : row.child) {
            // At level 2, an open row with places of level 1, 2 and 3 has only the first two
            // filled. Places already in the wanted state don't count as a change.
            if (row.lv > curLv || place.lv > curLv || place.root->IsActiveSelf() == full) continue;
            place.root->SetActive(full);
            changed = true;
        }
    }
    return changed;
}

bool MultiSouvenirs::HasNeedId(int needid) const {
    for (const SouvenirsRowData& row : souvenirsList) {
        for (const SouvenirsColData& place : row.child) {
            if (row.id == needid && place.root->IsActiveSelf()) return true;
        }
    }
    return false;
}

// Looks at levels alone, so a souvenir that is sold out still answers true here but false in
// HasNeedId.
bool MultiSouvenirs::NeedIdIsUnLock(int needid) const {
    for (const SouvenirsRowData& row : souvenirsList) {
        if (row.id == needid && row.lv <= curLv) return true;
    }
    return false;
}

int MultiSouvenirs::GetActiveNeedId() const {
    int candidate = 0;
    for (const SouvenirsRowData& row : souvenirsList) {
        if (row.lv > curLv) continue;
        // Each open row replaces the one before, and an even draw stops there half the time. Three
        // open rows thus get about 1/2, 1/4 and 1/4, and with none open the answer is 0. Stock
        // plays no part.
        candidate = row.id;
        if (Random::Range(0.f, 1.f) > 0.5f) break;
    }
    return candidate;
}

void MultiSouvenirs::OnClick(AttachControl& attacher) {
    // One shelf serves two kinds of staff, so the type is set anew on each tap, before the base
    // class handles it.
    thingModel->characterType =
        attacher.attachType == OrderType::SouvenirsShow ? ActorType::Receptionist : ActorType::Waiter;
    HotelInstallation::OnClick(attacher);
}

void MultiSouvenirs::OnCharacterArrived(Character& character, AttachControl& attach) {
    const int hand = character.MatchHander(attach.GetNeedId(0));
    if (hand == 0) return character.ShowNotItem(attach.GetNeedId(0), attach.attachType);
    // The item leaves the hand only if something was refilled. At a full shelf the character keeps
    // it and shows the tip.
    Stock(true) ? character.ChangeHanderId(0, hand, false) : character.ShowMakeTip();
}

// The souvenir leaves the shelf as the wrapping begins.
void MultiSouvenirs::MakeFood(Action action) {
    HotelInstallation::MakeFood(std::move(action));
    const AttachControl* counter = LevelMgr::Instance().RequireAttachControl(OrderType::SouvenirsShow);
    const Guest* buyer = counter ? counter->GetCurReadyGuest() : nullptr;
    for (const SouvenirsRowData& row : souvenirsList) {
        if (!buyer || row.id != buyer->CurNeedId()) continue;
        // Sells from the back: with the first two of three places stocked, the second is emptied.
        // Without a ready buyer nothing leaves the shelf.
        for (const SouvenirsColData& place : Reversed{row.child}) {
            if (!place.root->IsActiveSelf()) continue;
            place.root->SetActive(false);
            break;
        }
    }
}

void MultiSouvenirs::ResetData() {
    HotelInstallation::ResetData();
    Stock(false);
}

}  // namespace bellhop
