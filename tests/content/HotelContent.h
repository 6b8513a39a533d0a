#pragma once

#include <gmock/gmock.h>

#include "app/Game.h"
#include "core/tables/ConfigsMgr.h"
#include "engine/base/Log.h"
#include "progression/hotels/HotelConfigHepler.h"
#include "support/Frames.h"

namespace bellhop {

inline constexpr int kLastHotel = 15;

// The shipped tables of one hotel. A malformed cell or a missing row is logged, so any logged error fails the test.
class HotelContent : public testing::TestWithParam<int> {
protected:
    HotelContent() {
        Game::RegisterTypes();
        ConfigsMgr::Instance().InitConfigs({});
        RunFrames(2);
    }
    void TearDown() override { EXPECT_EQ(Log::ErrorCount(), 0); }

    const HotelsConf& Hotel() const { return HotelsConfMgr::Instance().GetAllModel().at(hotel - kFirstHotel); }
    const std::map<int, LevelConf>& Levels() const { return tables.GetLevelConfs(hotel); }
    const std::vector<HotelInstallationConf>& Installations() const {
        return tables.GetHotelInstallationConfByChapterId(hotel);
    }
    const HotelInstallationConf& Installation(int id) const {
        const HotelInstallationConf* row = tables.GetHotelInstallationConf(id);
        if (!row) throw std::out_of_range(Format("no installation {}", id));
        return *row;
    }
    // With the side track's extension.
    size_t LevelCount(const HotelInstallationConf& row) const {
        return (row.belong > 0 ? Installation(row.belong) : row).upgradePrices.size() + 1;
    }

    const int hotel = GetParam();
    HotelConfigHepler& tables = HotelConfigHepler::Instance();
};

inline auto EveryHotel() {
    return testing::Range(kFirstHotel, kLastHotel + 1);
}

}  // namespace bellhop
