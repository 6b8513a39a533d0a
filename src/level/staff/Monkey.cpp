/*
 * Moves the bath attendant between perch and working place, one leg per arrival. Going down he
 * passes nodes 49, 47 and 50 and then runs the stored callback; going up he passes 46 and ends at
 * 49.
 */
#include "level/staff/Monkey.h"

#include "progression/hotels/HotelConfigHepler.h"

namespace bellhop {

namespace {

// His round: perch, foot of the way down, working place, foot of the way up.
constexpr int kIdleIndex = 49;
constexpr int kGoIndex = 47;
constexpr int kWorkIndex = 50;
constexpr int kBackIndex = 46;

}  // namespace

void Monkey::Init() {
    curPosIndex = kIdleIndex;
    speed = HotelConfigHepler::Instance().GetMoveSpeed(ActorType::Chef);
    LoadRes("Assets/Prefabs/Scenes/Level_14/Monkey.prefab");
}

void Monkey::OnResLoaded(Object* obj) {
    Actor::OnResLoaded(obj);
    PlayAni("stand");
}

void Monkey::MoveDown(Action showNeed) {
    onMoveDown = std::move(showNeed);
    goingDown = true;
    PlayAni("move", true);
    Climb(kGoIndex);
}

void Monkey::MoveUp() {
    // Without an earlier MoveDown, or on a second call, nothing happens.
    if (std::exchange(goingDown, false)) Climb(kBackIndex);
}

void Monkey::OnArrived() {
    switch (curPosIndex) {
        case kBackIndex: Climb(kIdleIndex); return PlayAni("move", true);
        case kGoIndex: Climb(kWorkIndex); return PlayAni("stand-shower", true);
        case kIdleIndex: return PlayAni("stand", true);
        // The callback is taken out before it runs, so a MoveDown made inside it can store a new
        // one.
        case kWorkIndex: return std::exchange(onMoveDown, nullptr)();
        default: return;
    }
}

void Monkey::ResetData() {
    OnResume();
}

}  // namespace bellhop
