#pragma once

#include "level/entities/Actor.h"

namespace bellhop {

// The bath house's attendant, who comes down from his perch when a guest wants the bath.
class Monkey final : public Actor {
public:
    Monkey() : Actor(ActorType::Monkey) {}
    void Init();

    // Each replaces the other at once. `showNeed` runs when he is in place.
    void MoveDown(Action showNeed);
    void MoveUp();
    void ResetData() override;

private:
    void OnResLoaded(Object* obj) override;
    void OnArrived() override;
    void Climb(int node) { Move(node, {}, {.playMoveAni = false}); }

    Action onMoveDown;
    bool goingDown = false;
};

}  // namespace bellhop
