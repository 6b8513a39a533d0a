/*
 * Carries a figure from the request for its template to its recycling: loading, placing on a node,
 * walking and pausing. LoadRes starts the load, and OnResLoaded then sets up the object, the
 * sorting group and the MoveControl in turn. Until that has run, a walk is refused, while a node
 * or scale is kept in its field and applied on arrival. Walks go to MoveControl along a path from
 * LevelMgr, and clips go by name through PlayAni.
 */
#include "level/entities/Actor.h"

#include "core/assets/ResMgr.h"
#include "engine/render/SpriteRenderer.h"
#include "level/entities/MoveControl.h"
#include "level/scene/LevelMgr.h"
#include "level/scene/StandPosMap.h"
#include "progression/hotels/HotelConfigHepler.h"
#include "ui/UIExp.h"
#include "ui/animation/SpineAniHandle.h"

namespace bellhop {

void Actor::LoadRes(std::string_view resPath) {
    isLoaded = isDestroyed = false;
    const auto onLoaded = [this](Object* obj) {
        if (obj) OnResLoaded(obj);
    };
    ResMgr::Instance().InstantiateAsync(resPath, {this, onLoaded});
}

void Actor::TakeObject(Object* obj) {
    gameObject = obj;
    isLoaded = true;
    spine = obj->Find("Spine");
    aniCtl.Init(obj->GetComponentInChildren<SpineAniHandle>(true));
    aniCtl.RecycleSpine(curSpinePath);
}

void Actor::OnResLoaded(Object* obj) {
    TakeObject(obj);
    sortingGroup = obj->GetOrAddComponent<SortingGroup>();
    ChangeScale();
    // Comes after the sorting group and the scale, since it writes the node's order to the one and
    // mirrors the figure by the other.
    ChangePos();
    moveCtl = obj->GetOrAddComponent<MoveControl>();
    moveCtl->Init(*this);
    // By default GetSpinePath returns curSpinePath, which counts as no change; only an override
    // that names another path loads a skeleton here.
    ReLoadSpine(GetSpinePath());
}

void Actor::ChangeScale() {
    scale = HotelConfigHepler::Instance().GetCharacterScale(actorType);
    if (gameObject) gameObject->SetLocalScale(scale);
}

void Actor::ChangePos() {
    const StandPosData* node = LevelMgr::Instance().GetPosData(curPosIndex);
    if (!node || !gameObject) return;
    gameObject->SetPosition(node->selfVec);
    Face(node->dir);
    ChangeSortOrder(node->renderOrder);
}

void Actor::PlaceOn(int node) {
    curPosIndex = node;
    ChangePos();
    if (moveCtl) moveCtl->ResetToIndex();
}

void Actor::Face(StandDir dir) {
    // The sign of x turns the figure: at a scale of 0.8, Left gives (0.8, 0.8) and the opposite
    // side (-0.8, 0.8). None keeps the present facing. The object must exist, which ChangePos
    // checks before it calls.
    if (dir != StandDir::None) gameObject->SetLocalScale({dir == StandDir::Left ? scale : -scale, scale});
}

void Actor::ChangeSortOrder(int posOrder, bool ignorBase) {
    if (sortingGroup) sortingGroup->order = posOrder + (ignorBase ? 0 : baseSortOrder);
}

int Actor::SortOrder() const {
    return sortingGroup ? sortingGroup->order : 0;
}

void Actor::SetMasked(bool masked) {
    if (!spine) return;
    for (Graphic* graphic : spine->GetComponentsInChildren<Graphic>(true)) graphic->insideMask = masked;
}

void Actor::ReLoadSpine(const std::string& path) {
    // A path given before the object has arrived is dropped, not kept; OnResLoaded asks
    // GetSpinePath for it again.
    if (path == curSpinePath || !isLoaded) return;
    curSpinePath = path;
    aniCtl.ReLoadSpine(path, {this, &Actor::OnReLoad});
}

void Actor::OnReLoad() {
    ReLoadShineConf();
    PlayAni(curAniName);
}

void Actor::Move(int tIndex, Action arrivedback, Gait gait) {
    if (!moveCtl) return;
    if (!arrivedback) arrivedback = {this, &Actor::OnArrived};
    moveCtl->Move(LevelMgr::Instance().GetMovePosList(curPosIndex, tIndex), std::move(arrivedback), gait.stopShort);
    behaviorStatus = BehaviorStatus::Move;
    // A figure already in its walk clip keeps it when it is sent elsewhere, instead of starting
    // the clip over.
    if (gait.playMoveAni && !keepAniMove && curAniName != AniName::walk) PlayAni(AniName::walk, true);
}

void Actor::OnArrived() {
    PlayAni(AniName::idle, true);
}

int Actor::GetTargetIndex() const {
    return moveCtl ? moveCtl->GetTargetIndex() : -1;
}

float Actor::GetCurMovePathDis() const {
    return moveCtl ? moveCtl->GetPathDis() : 0;
}

void Actor::StopMove() {
    if (moveCtl) moveCtl->Stop();
}

void Actor::PauseMove() {
    if (moveCtl) moveCtl->Pause();
}

void Actor::ResumeMove() {
    if (moveCtl) moveCtl->Resume();
}

void Actor::OnPause() {
    PauseMove();
    PauseAni();
}

void Actor::OnResume() {
    // Runs first, so that work held back by the pause is done before the walk and the clips go on.
    Entity::OnResume();
    ResumeMove();
    ResumeAni();
}

void Actor::Recycle() {
    isDestroyed = true;
    if (!gameObject) return;
    if (moveCtl) moveCtl->Recycle();
    StopAllAni();
    aniCtl.RecycleSpine(curSpinePath);
    // Move compares this name, so a `walk` left over from the last use would keep the next walk
    // from starting its clip.
    curAniName.clear();
    gameObject->SetActive(false);
}

void Actor::ShowCarried(SpriteRenderer* renderer, int id) {
    if (!renderer) return;
    if (id == 0) {
        // An icon that is still loading must not come after this.
        ++renderer->spriteRequest;
        renderer->sprite = nullptr;
        return renderer->SetEnabled(false);
    }
    UIExp::SetSRSprite(renderer, HotelConfigHepler::Instance().GetNeedResPath(id, OrderType::Other),
                       [](SpriteRenderer* shown) { shown->SetEnabled(true); });
}

}  // namespace bellhop
