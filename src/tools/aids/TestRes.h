#pragma once

#include <string>
#include <vector>

#include "core/assets/AtlasMgr.h"

namespace bellhop {

// A row of an atlas table: an atlas, and what it depends on.
struct AtlasConf {
    bool operator==(const AtlasConf&) const = default;

    std::string name;
    std::string dep;
};

// Trials of the asset system.
namespace TestRes {

// Loads the atlas map and the tables, as a start-up does, logs how long that took, and calls `done`.
void InitRes(Action done);
// An empty cell ends the reading.
std::vector<AtlasConf> ConvertCSV(const TextAsset& file);
AtlasMgr::AtlasMap ConvertJson(const TextAsset& file);

}  // namespace TestRes
}  // namespace bellhop
