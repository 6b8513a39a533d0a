#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "progression/hotels/Kinds.h"

namespace bellhop {

class HotelInstallation;
class SpineAniHandle;
class SpriteRenderer;

// What a facility takes (0 for nothing) and what it gives for it.
struct NeedAndOut {
    void Describe(Fields& fields);

    int needId = 0;
    int outId = 0;
};

// A picture with a sprite for each upgrade level. One named "food-ID" follows the level of that food.
struct SRForLv {
    void Describe(Fields& fields);

    Ref<SpriteRenderer> node;
    std::vector<std::string> sprites;
};

// A facility as the scene describes it, and its looks. The rules are in its owner.
class HotelInstallationModel final : public Component {
public:
    void Describe(Fields& fields) override;
    // Has its facility made, at the scene's first frame.
    void SetUp();

    // Shows the look of its owner's level, with or without the effect of an upgrade.
    void UnLock(bool unlock) { unlock ? UpLv() : UpdateLook(); }
    void UpLv();
    void UpdateSprite();

    // Each answers 0 when there is no such pair.
    int GetNeedIdByIndex(int index) const;
    int GetOutIdByIndex(int index) const;
    int GetOutIdByOutId(int outid) const;
    int GetOutIdByNeedId(int needId) const;
    bool IsNeedFood() const;
    SpineAniHandle* GetDefaultAni() const;

    int thingId = 0;  // its installation
    ActorType characterType = ActorType::Waiter;
    bool autoMake = false;
    bool handMake = false;
    bool needGuestForMove = false;  // taps count only while a guest is there
    bool showItem = false;          // a guest served here carries the item
    bool itemBindBody = false;      // and keeps it
    int workSoundId = 0;
    std::vector<NeedAndOut> needAndOutList;
    std::vector<Ref<Object>> putPlace;
    Ref<SpineAniHandle> spineAniHandle;
    Ref<HotelInstallation> owner;

private:
    void UpdateLook();

    std::vector<SRForLv> sRForLvs;
    Ref<Object> objUnlock;
    Ref<Object> objLock;
};

}  // namespace bellhop
