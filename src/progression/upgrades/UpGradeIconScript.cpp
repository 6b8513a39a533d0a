/*
 * Dresses an installation's loaded icon for its current level: Present finds the script on the
 * icon, and SetData picks a sprite for each part and starts the idle animation of that level.
 */
#include "progression/upgrades/UpGradeIconScript.h"

#include "core/util/VUtils.h"
#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "progression/upgrades/UpgradeCompontents.h"
#include "ui/UIExp.h"
#include "ui/animation/SpineAniHandle.h"

namespace bellhop {

void UpGradeIconScript::Present(Object& icon, const HotelInstallationConf& row) {
    auto* script = icon.GetComponent<UpGradeIconScript>();
    // The icon comes from a path in the table, so a wrong entry is reported with that path.
    if (!script) return Log::Error("{} is not the icon of an installation", row.res);
    icon.SetLocalPosition({});
    script->SetData(UpgradeCompontents::Instance().GetHotelInstallationLevel(row.id));
}

void UpGradeIconScript::ResForLvs::Describe(Fields& fields) {
    fields("node", node);
    fields("sprites", sprites);
}

void UpGradeIconScript::Describe(Fields& fields) {
    fields.Records("resForLv", resForLvs);
}

void UpGradeIconScript::SetData(int newLevel) {
    level = newLevel;
    for (const ResForLvs& part : resForLvs) {
        // Level 1 uses the first sprite. An empty name leaves the part as it is.
        const std::string sprite = EntryOf(part.sprites, level - 1, GetObject()->Name());
        if (!sprite.empty()) UIExp::setSprite(part.node, sprite, true);
    }
    PlayAin();
}

void UpGradeIconScript::PlayAin() {
    if (auto* handle = GetComponent<SpineAniHandle>()) handle->PlayAniByName(Format("idle{}", level));
}

}  // namespace bellhop
