/*
 * Walks an actor through a list of scene nodes, one leg at a time. Move stores the path and
 * chooses the first node to aim at, HeadForNode sets the target and the facing, and Update steps
 * towards it until the position equals the target. OnArrivedSomePos then tells the owner which
 * node it reached, and either starts the next leg or ends the walk with the callback.
 */
#include "level/entities/MoveControl.h"

#include "core/util/VLogger.h"
#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "level/guests/Guest.h"
#include "level/scene/LevelMgr.h"
#include "level/scene/StandPosMap.h"

namespace bellhop {

namespace {

constexpr float kOnCourseDegrees = 3;
constexpr float kStopShortBy = 1;

Vec2 NodePos(int node) {
    return LevelMgr::Instance().GetPosByIndex(node);
}

}  // namespace

void MoveControl::Init(Actor& actor) {
    owner = &actor;
    Recycle();
}

void MoveControl::Move(std::vector<int> path, Action back, bool stopShort) {
    posDatas = std::move(path);
    arriveBack = std::move(back);
    advance = stopShort;
    // Index 0 first walks back to the path's start; index 1 skips it, as the actor stands there or
    // is already on the first leg.
    moveIndex = MustTurnBack() ? 0 : 1;
    HeadForNode();
}

// An actor caught between two nodes goes back to the last one, unless it is already on the new path's first leg.
bool MoveControl::MustTurnBack() const {
    if (toIndex == -1 || toIndex == posDatas[1]) return false;
    const Vec2 start = NodePos(posDatas[0]);
    // Both directions are taken from the start node. With a first leg from (0,0) to (10,0), an
    // actor at (4,0) is 0 degrees off and walks on, while one at (0,4) is 90 degrees off and turns
    // back.
    return AngleBetween(NodePos(posDatas[1]) - start, GetObject()->Position() - start) >= kOnCourseDegrees;
}

void MoveControl::HeadForNode() {
    toIndex = posDatas[moveIndex];
    tPos = NodePos(toIndex);
    const bool leftwards = GetObject()->Position().x > tPos.x;
    owner->Face(leftwards ? StandDir::Left : StandDir::Right);
    // The last target moves towards the actor: a node at x 10 becomes 9 when approached from the
    // left and 11 from the right.
    if (advance && OnLastLeg()) tPos.x += leftwards ? kStopShortBy : -kStopShortBy;
    move = true;
}

void MoveControl::Update() {
    if (!move || pause || !owner) return;
    const Vec2 next = MoveTowards(GetObject()->Position(), tPos, owner->GetSpeed() * Time::Delta());
    GetObject()->SetPosition(next);
    if (next == tPos) OnArrivedSomePos();
}

void MoveControl::OnArrivedSomePos() {
    const int reached = std::exchange(toIndex, -1);
    owner->ChangePosIndex(reached);
    if (const StandPosData* node = LevelMgr::Instance().GetPosData(reached)) {
        if (owner->actorType == ActorType::Waiter && !node->waiterAni.empty()) owner->PlayAni(node->waiterAni);
        if (owner->actorType == ActorType::Guest && !node->guestAni.empty()) owner->PlayAni(node->guestAni);
        owner->Face(node->dir);
        owner->ChangeSortOrder(node->renderOrder, OnLastLeg());
    }
    if (!OnLastLeg()) {
        ++moveIndex;
        return HeadForNode();
    }
    // Having stopped short, it still counts as being on its way there.
    if (advance) toIndex = reached;
    move = false;
    owner->behaviorStatus = BehaviorStatus::Idle;
    // Runs last, so that a Move started by the callback is not undone by the two lines above.
    arriveBack();
}

void MoveControl::Stop() {
    // toIndex is left as it is, so a Move after a stop between two nodes can still turn back.
    // Recycle clears it too.
    arriveBack = nullptr;
    posDatas.clear();
    move = false;
}

void MoveControl::Recycle() {
    Stop();
    ResetToIndex();
}

float MoveControl::GetPathDis() const {
    float length = 0;
    Vec2 from = GetObject()->Position();
    // From x 2 with nodes at 5 and 9 still ahead, this adds 3 and 4 to give 7.
    for (size_t i = moveIndex; i < posDatas.size(); ++i) {
        const Vec2 to = NodePos(posDatas[i]);
        length += Distance(std::exchange(from, to), to);
    }
    return length;
}

void MoveControl::PrintPath() const {
    const auto* guest = dynamic_cast<const Guest*>(owner.Get());
    std::string path;
    for (int node : posDatas) path += Format("+{}", node);
    VLogger::Log(Format("客人 {} 路径{}", guest ? std::to_string(guest->id) : "", path));
}

}  // namespace bellhop
