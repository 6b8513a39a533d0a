#pragma once

#include <string>
#include <vector>

#include "bake/Source.h"

namespace bellhop::bake {

// One table from the files of its name. A single file keeps its order; the rows of several are sorted by key.
std::string JoinTable(const std::vector<const Source*>& files);

}  // namespace bellhop::bake
