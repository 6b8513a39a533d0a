/*
 * Times a start-up load and turns asset texts into rows or an atlas map. The tables report back
 * through a callback, so the time is taken there and covers both loads.
 */
#include "tools/aids/TestRes.h"

#include "core/tables/ConfigsMgr.h"
#include "core/tables/TableParser.h"
#include "engine/platform/Clock.h"

namespace bellhop::TestRes {

void InitRes(Action done) {
    const double start = Clock::RealTime();
    AtlasMgr::Instance().InitRes();
    ConfigsMgr::Instance().InitConfigs([start, done] {
        // RealTime is in seconds: a difference of 1.25 is logged as 1250ms.
        Log::Error("资源文件初始化时间：{}ms", std::lround((Clock::RealTime() - start) * 1000));
        done();
    });
}

std::vector<AtlasConf> ConvertCSV(const TextAsset& file) {
    std::vector<AtlasConf> rows;
    for (const std::vector<std::string>& cells : TableParser::SplitCsv(file.text)) {
        // A row with fewer than two cells ends the reading as well, so full rows after it are left
        // out.
        if (cells.size() < 2 || cells[0].empty() || cells[1].empty()) break;
        rows.push_back({cells[0], cells[1]});
    }
    return rows;
}

AtlasMgr::AtlasMap ConvertJson(const TextAsset& file) {
    return AtlasMgr::ParseAtlasJson(file);
}

}  // namespace bellhop::TestRes
