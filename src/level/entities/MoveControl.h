#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

namespace bellhop {

class Actor;

// Walks its actor from node to node. It keeps the path after the arrival, since queues ask where a guest was heading.
class MoveControl final : public Component {
public:
    void Init(Actor& actor);
    // A path of two or more nodes, from the one that the actor last reached. Never arrives inside the call.
    void Move(std::vector<int> path, Action back, bool stopShort);
    void Stop();
    void Recycle();
    void ResetToIndex() { toIndex = -1; }
    void Pause() { pause = true; }
    void Resume() { pause = false; }

    int GetTargetIndex() const { return posDatas.empty() ? -1 : posDatas.back(); }
    // What is left to walk.
    float GetPathDis() const;
    void PrintPath() const;

private:
    void Update() override;
    bool MustTurnBack() const;
    bool OnLastLeg() const { return moveIndex + 1 == posDatas.size(); }
    void HeadForNode();
    void OnArrivedSomePos();

    Ref<Actor> owner;
    std::vector<int> posDatas;
    Action arriveBack;
    Vec2 tPos;
    size_t moveIndex = 0;
    int toIndex = -1;  // the node ahead, while the actor is between two
    bool advance = false;
    bool move = false;
    bool pause = false;
};

}  // namespace bellhop
