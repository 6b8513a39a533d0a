#pragma once

#include "engine/base/Math.h"
#include "level/entities/AniName.h"
#include "level/entities/Entity.h"
#include "progression/hotels/Kinds.h"

namespace bellhop {

class MoveControl;
class SortingGroup;
class SpriteRenderer;
enum class StandDir;

enum class BehaviorStatus {
    Idle,
    Move,
    Wait,   // a guest wants something
    Make,   // a staff member works, or shows why it cannot
    WakeUp  // a guest is ready to order food
};

// How a walk differs from the plain one.
struct Gait {
    bool stopShort = false;  // ends a unit before the last node, to stand beside whoever is on it
    bool playMoveAni = true;
};

// The column of a table row that holds the clip for a name that an actor is asked for.
template <class Row>
struct ClipColumn {
    std::string_view asked;
    std::string Row::*clip;
    bool loops = false;  // whatever the caller asks
};

template <class Row, size_t N>
std::string LookUpClip(const Row& row, const ClipColumn<Row> (&columns)[N], std::string_view asked, bool& loop,
                       std::string_view otherwise) {
    for (const ClipColumn<Row>& column : columns) {
        if (column.asked != asked) continue;
        loop = loop || column.loops;
        return row.*column.clip;
    }
    return std::string(otherwise);
}

// A figure that moves over the scene's graph. Its object is made from a template, and arrives a frame or more after
// the actor is made; its art faces left.
class Actor : public Entity {
public:
    explicit Actor(ActorType type) : actorType(type) {}

    bool IsLoaded() const { return isLoaded; }
    bool IsWalking() const { return behaviorStatus == BehaviorStatus::Move; }
    virtual float GetSpeed() const { return speed * guideAddSpeed; }
    float Scale() const { return scale; }

    // Replaces any walk under way. Without `arrivedback` the walk ends in OnArrived.
    virtual void Move(int tIndex, Action arrivedback = {}, Gait gait = {});
    // The node at which the last walk ends or ended; -1 once it has been stopped.
    int GetTargetIndex() const;
    float GetCurMovePathDis() const;
    void StopMove();
    void PauseMove();
    void ResumeMove();
    void ChangePosIndex(int tindex) { curPosIndex = tindex; }
    // Puts it on its node, or on another, without a walk.
    void ChangePos();
    void PlaceOn(int node);
    void Face(StandDir dir);
    void ChangeSortOrder(int posOrder, bool ignorBase = false);
    int SortOrder() const;
    // While it drives, it shows only through the car's window.
    void SetMasked(bool masked);

    virtual void ReLoadSpine(const std::string& path);
    void OnPause() override;
    void OnResume() override;
    virtual void OnAngry() {}
    virtual void Recycle();

    const ActorType actorType;
    BehaviorStatus behaviorStatus = BehaviorStatus::Idle;
    int curPosIndex = 0;  // the node that it last reached
    float speed = 0;

protected:
    void LoadRes(std::string_view resPath);
    void TakeObject(Object* obj);
    virtual void OnResLoaded(Object* obj);
    virtual void ChangeScale();
    virtual std::string GetSpinePath() { return curSpinePath; }
    virtual void ReLoadShineConf() {}
    virtual void OnReLoad();
    virtual void OnArrived();
    // Shows the icon of an item in a renderer that the actor carries; id 0 takes it away.
    static void ShowCarried(SpriteRenderer* renderer, int id);

    Ref<MoveControl> moveCtl;
    Ref<SortingGroup> sortingGroup;
    Ref<Object> spine;
    std::string curSpinePath;
    int baseSortOrder = 0;
    float scale = 1;
    bool isLoaded = false;
    bool isDestroyed = false;  // it is in its pool
    bool keepAniMove = false;  // it sits in a car
};

}  // namespace bellhop
