#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "level/queue/AutoWindowQueue.h"
#include "level/scene/AttachControl.h"

namespace bellhop {

// The root of a hotel's scene. It carries the scene's measures and attach points, plays the way into a level and back,
// and sends taps to the attach points (in a level) or to the staff (in the hotel view).
class SceneControl final : public Component {
public:
    void Describe(Fields& fields) override;

    void EnterLevel();
    void EnterMain();
    void OnEnterLevelAniComplate();
    void OnEnterMainAniComplate();

    bool CheckClick(Vec2 screenPos);
    void CheckCharacterClick(Vec2 screenPos);

    // The first of that type, or the first whose facility hands that item out; null when there is none.
    AttachControl* GetAttachControl(OrderType attachType);
    AttachControl* GetAttachControlByOutId(int outid);
    void HideAllOrderNum(bool clear);
    float FightWidth() const { return sceneFightSize; }

    std::deque<AttachControl> attachCtls;  // taps try them in this order
    int curCleanId = 0;
    int taxiBornIndex = 0;
    int waiterBornIndex = 0;
    AutoWindowQueue* windowQueue = nullptr;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void StartInsideFirstLevel();
    void PlayClip(std::string_view prefix);

    float sceneMainSize = 4000;  // the widths of the two views, in pixels of art
    float sceneFightSize = 2338;
    Vec2 moveMin;
    Vec2 moveMax;
};

}  // namespace bellhop
