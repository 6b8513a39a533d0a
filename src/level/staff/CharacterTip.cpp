/*
 * Fills a bubble with a single icon, looked up by item and order type when something is missing
 * and otherwise one of two fixed names, and switches it on once the icon is set.
 */
#include "level/staff/CharacterTip.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "level/guests/GuestPatience.h"
#include "progression/hotels/HotelConfigHepler.h"

namespace bellhop {

void CharacterTip::Describe(Fields& fields) {
    fields("itemRoot", itemRoot);
}

void CharacterTip::Show(CharacterTipType type, int id, OrderType orderType) {
    if (type == CharacterTipType::NoItem) {
        ShowCentredIcon(itemRoot, HotelConfigHepler::Instance().GetNeedResPath(id, orderType));
    } else {
        ShowCentredIcon(itemRoot, type == CharacterTipType::NoHand ? "hand" : "gear");
    }
    SetActive(true);
}

}  // namespace bellhop
