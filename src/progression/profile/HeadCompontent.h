#pragma once

#include "core/events/VProperty.h"
#include "progression/profile/HeadConf.h"

namespace bellhop {

// The avatars and their frames: which there are, and which of them the player has unlocked. What the player wears is
// in PlayerBaseData.
class HeadCompontent final : public Singleton<HeadCompontent> {
public:
    static constexpr int kNone = -1;

    void InitData();

    // The list of the selected tab, and a row of it; null past its end.
    const std::vector<const HeadConf*>& SelectedConfs() const;
    const HeadConf* GetHeadConfByIndex(int idx) const;
    bool CheckHeadUnLock(int id) const;

    // Ids; 0 when the table has none of that kind.
    int FirstHead() const { return HeadConfs.empty() ? 0 : HeadConfs.front()->id; }
    int FirstHeadBox() const { return HeadBoxConfs.empty() ? 0 : HeadBoxConfs.front()->id; }
    int RandomHead() const;
    int RandomHeadBox() const;

    // Sprites. An id without a row is logged and shows the first of its kind.
    std::string HeadSprite(int id) const;
    std::string HeadBoxSprite(int id) const;

    std::vector<const HeadConf*> HeadConfs;
    std::vector<const HeadConf*> HeadBoxConfs;

    // The state of the profile window: its tab, and the cell that was picked last.
    int curSelectedTp = HeadType::Avatar;
    VProperty<int> curSelectedIndex;
};

}  // namespace bellhop
