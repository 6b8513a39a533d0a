/*
 * Puts clip names through the entity's own mapping on their way to the skeleton, and finishes a
 * held-back load when a pause ends.
 */
#include "level/entities/Entity.h"

#include "core/assets/ResMgr.h"

namespace bellhop {

void Entity::OnResume() {
    if (std::exchange(loadBack, false)) LoadBackWhenPause();
}

void Entity::PlayAni(std::string_view aniName, bool loop, Action onEnd, int layer) {
    if (!aniCtl) return;
    curAniName = std::string(aniName);
    // GetAniName may turn `loop` on, so it has to finish before `loop` is passed along.
    const std::string clip = GetAniName(curAniName, loop);
    aniCtl.PlayAni(clip, loop, std::move(onEnd), layer);
}

void Entity::AddAni(std::string_view aniName, bool loop, Action onEnd, int layer, float mixdur) {
    const std::string clip = GetAniName(aniName, loop);
    aniCtl.AddAni(clip, loop, std::move(onEnd), layer, mixdur);
}

void Entity::Destory() {
    ResMgr::Instance().UnLoadInstance(gameObject);
}

}  // namespace bellhop
