#pragma once

#include "engine/scene/Component.h"
#include "progression/hotels/Kinds.h"

namespace bellhop {

class SpriteRenderer;

enum class CharacterTipType { NoItem, NoHand, Makeing };

// The bubble in which a staff member shows why an order cannot be carried out.
class CharacterTip final : public Component {
public:
    void Describe(Fields& fields) override;
    // The missing item and the place that wants it matter only for NoItem.
    void Show(CharacterTipType type, int id, OrderType orderType);
    void Hide() { SetActive(false); }

private:
    Ref<SpriteRenderer> itemRoot;
};

}  // namespace bellhop
