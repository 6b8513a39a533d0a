#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace bellhop {

struct GiftPackConf;

// A gift for every fifth level of a main track. A hotel's gifts come in groups, of which the main screen shows one at
// a time. Nothing is saved: it all follows from the current level.
class PassLevelRewardCompontent final : public Singleton<PassLevelRewardCompontent> {
public:
    static constexpr int kLevelsPerGift = 5;

    void InitData() { hotelPassGift.clear(); }

    // The bundles of the group that the current level lies in; of the last group in a finished hotel. Empty for a
    // level that no group covers.
    const std::vector<std::string>& CurProgressGifts();
    int CurMaxLevel();  // the number of that group's last level
    int CurGroupGiftCount() { return static_cast<int>(CurProgressGifts().size()); }
    int CurMaxLevelNum() { return kLevelsPerGift * CurGroupGiftCount(); }
    int CurRewardGress();  // the levels passed within the group

    // Grants what is due, while the level just won is still the current one.
    void OnPassLevel();

    const GiftPackConf* CurRewardConf = nullptr;  // the gift granted last

private:
    using Groups = std::map<int, std::vector<std::string>>;  // by the number of their last level

    const Groups::value_type& CurGroup();

    std::map<int, Groups> hotelPassGift;
};

}  // namespace bellhop
