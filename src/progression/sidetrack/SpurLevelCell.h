#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace bellhop {

struct GiftPackConf;

// One node of the side track's wheel. Every fifth carries a reward, which it pays when the marker arrives after the
// win.
class SpurLevelCell final : public Tracked {
public:
    // The player is back from winning a reward level, and has not been paid yet.
    static bool IsRewardDue();

    void Init(Object* node);
    void UpdateData(int chapterid, int level);
    int Level() const { return curLevel; }
    // Degrees clockwise from the start of its page.
    float GetAngle() const;
    void ShowCurTip(Object* tip);

private:
    bool IsStart() const { return curLevel % 100 == 0; }
    bool IsRewardNode() const;
    bool IsPassed() const;
    std::string Picture() const;
    const GiftPackConf* Reward() const;
    void PayReward(const GiftPackConf& pack);
    void OnClick();
    void OnClickReward();

    Ref<Object> root;
    Ref<Object> imgReward;
    int curChapter = 0;
    int curLevel = 0;
};

}  // namespace bellhop
