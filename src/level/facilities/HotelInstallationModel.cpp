/*
 * Binds a facility's scene data to its fields, has EntityMgr make the live facility, and draws the
 * locked or unlocked look. SetUp draws at once from the owner's state, while an upgrade goes
 * through UpLv, which plays an effect and redraws on a timer. The lookups at the end walk the
 * needId and outId pairs in list order, so the first match decides.
 */
#include "level/facilities/HotelInstallationModel.h"

#include "core/sound/SoundId.h"
#include "core/util/VLogger.h"
#include "engine/base/Format.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "level/entities/Effects.h"
#include "level/entities/EntityMgr.h"
#include "level/facilities/HotelInstallation.h"
#include "progression/upgrades/UpgradeCompontents.h"
#include "ui/UIExp.h"
#include "ui/animation/SpineAniHandle.h"

namespace bellhop {

void NeedAndOut::Describe(Fields& fields) {
    fields("needId", needId);
    fields("outId", outId);
}

void SRForLv::Describe(Fields& fields) {
    fields("node", node);
    fields("sprites", sprites);
}

void HotelInstallationModel::Describe(Fields& fields) {
    fields("thingId", thingId);
    fields("characterType", characterType);
    fields("autoMake", autoMake);
    fields("handMake", handMake);
    fields("needGuestForMove", needGuestForMove);
    fields("showItem", showItem);
    fields("itemBindBody", itemBindBody);
    fields("workSoundId", workSoundId);
    fields("putPlace", putPlace);
    fields("spineAniHandle", spineAniHandle);
    fields("objUnlock", objUnlock);
    fields("objLock", objLock);
    fields.Records("needAndOut", needAndOutList);
    fields.Records("sRForLv", sRForLvs);
}

void HotelInstallationModel::SetUp() {
    if (workSoundId == 0) workSoundId = SoundId::MachineWork;
    EntityMgr::Instance().CreateSceneThing(*this);
    // Comes after the creation because the look is read from owner. With false it takes the path
    // without an effect.
    UnLock(false);
}

void HotelInstallationModel::UpLv() {
    // Both timers start in this callback, so the new look is timed from the moment the effect is
    // handed over.
    const auto play = [this](Object* effect) {
        Effects::Play(effect, "animation", false);
        TimerMgr::Instance().AddTimer(HotelInstallation::kUpgradeSeconds, Effects::Recycling(effect));
        TimerMgr::Instance().AddTimer(HotelInstallation::kNewLookSeconds, {this, &HotelInstallationModel::UpdateLook});
    };
    Effects::Spawn("Assets/Prefabs/Effects/Scence/UpLv.prefab", GetObject(), {this, play});
}

void HotelInstallationModel::UpdateLook() {
    // A missing owner counts as locked. The return below therefore also keeps UpdateSprite and
    // PlayIdle from using a null owner.
    const bool unlocked = owner && owner->IsUnLock();
    if (objLock) objLock->SetActive(!unlocked);
    if (objUnlock) objUnlock->SetActive(unlocked);
    if (!unlocked) return;
    UpdateSprite();
    owner->PlayIdle();
}

void HotelInstallationModel::UpdateSprite() {
    for (const SRForLv& picture : sRForLvs) {
        if (!picture.node || picture.sprites.empty()) continue;
        int id = thingId;
        int level = owner->CurLv();
        // A node named "food-12" gives id 12 and takes that food's level instead of the owner's.
        // If the part after the dash is no number, the picture keeps its sprite.
        if (const std::string& name = picture.node->GetObject()->Name(); name.find("food") != std::string::npos) {
            if (!ParseValue(name.substr(name.find('-') + 1), id)) continue;
            level = UpgradeCompontents::Instance().GetHotelInstallationLevel(id);
        }
        // Levels count from 1 and sprites from 0, so level 3 shows sprites[2]. With only two
        // sprites, level 3 logs the warning and leaves the picture unchanged.
        if (level >= 1 && level <= std::ssize(picture.sprites)) {
            UIExp::SetSRSprite(picture.node, picture.sprites[level - 1]);
        } else {
            VLogger::LogWarning(Format("{}图片等级不足{}", id, level));
        }
    }
}

int HotelInstallationModel::GetNeedIdByIndex(int index) const {
    return index >= 0 && index < std::ssize(needAndOutList) ? needAndOutList[index].needId : 0;
}

int HotelInstallationModel::GetOutIdByIndex(int index) const {
    return index >= 0 && index < std::ssize(needAndOutList) ? needAndOutList[index].outId : 0;
}

// Hands back its own argument, so it serves as a test of whether the facility gives that item.
int HotelInstallationModel::GetOutIdByOutId(int outid) const {
    for (const NeedAndOut& pair : needAndOutList) {
        if (pair.outId == outid) return outid;
    }
    return 0;
}

// Asking with 0 finds what is given for nothing: a pair {0, 7} answers 7.
int HotelInstallationModel::GetOutIdByNeedId(int needId) const {
    for (const NeedAndOut& pair : needAndOutList) {
        if (pair.needId == needId) return pair.outId;
    }
    return 0;
}

bool HotelInstallationModel::IsNeedFood() const {
    for (const NeedAndOut& pair : needAndOutList) {
        if (pair.needId > 0) return true;
    }
    return false;
}

SpineAniHandle* HotelInstallationModel::GetDefaultAni() const {
    return Find<SpineAniHandle>("unlock/SpineDefaultAni");
}

}  // namespace bellhop
