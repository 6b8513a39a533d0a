#pragma once

#include <map>

#include "core/Singleton.h"
#include "progression/hotels/HotelRows.h"
#include "progression/hotels/HotelsConf.h"

namespace bellhop {

// Reads each hotel's five tables when they are first needed and keeps them, so their rows never move. A table that is
// missing is logged and counts as empty; a row that is missing is logged and answered with null.
class HotelConfigHepler final : public Singleton<HotelConfigHepler> {
public:
    const std::vector<GuestOrderConf>& GetHotelGuestOrderConfs(int hotel);
    const std::map<int, LevelConf>& GetLevelConfs(int hotel);
    const LevelConf* GetLevelConf(int levelId);
    bool HasLevel(int levelId) { return GetLevelConfs(HotelOf(levelId)).contains(levelId); }
    const std::vector<HotelInstallationConf>& GetHotelInstallationConfByChapterId(int hotel);
    const HotelInstallationConf* GetHotelInstallationConf(int id);
    const NeedConf* GetNeedConf(int needId);
    const std::vector<InstallationRecommend>& GetHotelRecommend(int hotel);  // sorted by their order

    int GetSpurHotelCount();
    int GetHotelMainLevelCount(int hotel);

    // In the current hotel.
    float GetCharacterScale(ActorType type);
    float GetMoveSpeed(ActorType type);
    int GetHotelMatchKeyGold();

    // Of the current level.
    std::string GetCurTargetTitle();
    std::string GetCurTargetDes();

    // The sprite of a need or a carried thing, at the present upgrade levels.
    std::string GetNeedResPath(int id, OrderType orderType);

private:
    template <class Row>
    using ByHotel = std::map<int, std::vector<Row>>;

    ByHotel<GuestOrderConf> guests;
    std::map<int, std::map<int, LevelConf>> levels;
    ByHotel<HotelInstallationConf> installations;
    ByHotel<NeedConf> needs;
    ByHotel<InstallationRecommend> recommendations;
};

}  // namespace bellhop
