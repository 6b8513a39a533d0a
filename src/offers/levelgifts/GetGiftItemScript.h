#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace bellhop {

struct ItemConf;

// One item in the level-gift window. For fragments it replays the grant: its bar fills once for every set that they
// completed, and then up to what the player has left.
class GetGiftItemScript final : public Component {
public:
    void SetData(const ItemConf& item, int count);
    void PlayAnimation();
    void PlayFlyItem();

private:
    void OnCreate() override;
    void OnDisable() override { tweener.Kill(); }

    // The events of its clips.
    void OnAniComplate();
    void StartToGrow();
    void OnAniUpdataComplate();

    void Play(std::string_view clip);
    void Grow(int from, int to, float seconds, std::string_view nextClip);
    void ShowGrowth(int from, float value);

    const ItemConf* itemConf = nullptr;
    int num = 0;
    int max = 0;         // fragments in a set
    int start = 0;       // held before the grant
    int have = 0;        // and after it
    int lvUpCont = 0;    // sets that the grant completed
    int lvUpedCont = 0;  // of which the bar has shown so many
    int surplusNum = 0;  // fragments not yet on the bar
    int tempAddNum = 0;  // those that earlier fillings put there
    Tween tweener;
};

}  // namespace bellhop
