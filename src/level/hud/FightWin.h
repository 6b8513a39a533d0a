#pragma once

#include "level/boosters/LevelItem.h"
#include "progression/hotels/Kinds.h"
#include "ui/windows/WindowBase.h"

namespace bellhop {

class Image;
template <class T>
class VProperty;

// The screen over a running level: clock, guests to come, target, conditions, the waiter's hands and the boosters. The
// end of its open clip is the level's official start. It stays up through a retry.
class FightWin final : public WindowBase {
public:
    WinType winType() const override { return WinType::Main; }

    // Flies the target's icon from a point of the scene to the target bar.
    void MoveTarget(Vec2 startPos, TargetTpye targetTpye);

private:
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnShowAniComplate() override;
    void OnHide() override;

    std::vector<std::pair<VProperty<int>*, Callback<int, int>>> Watched();
    void OnTargetNumChanged(int oldValue, int newValue);
    void OnTimeChanged(int oldValue, int newValue);
    void OnGuestNumChanged(int oldValue, int newValue);
    void OnLeftHandIdChanged(int /*oldValue*/, int food) { SetHandImg("Left", food); }
    void OnRightHandIdChanged(int /*oldValue*/, int food) { SetHandImg("Right", food); }
    void SetHandImg(std::string_view side, int food);
    void UpdateTimeProgress();
    void OnClickLeftHand();
    void OnClickRightHand();
    void OnThrow(int hand);
    void OnClickPause();
    void Fly(Object* icon, Vec2 startPos);

    Ref<Image> imgTime;
    LevelItems levelItems;
    float fightTime = 0;
    float totalTime = 0;
};

}  // namespace bellhop
