#pragma once

namespace bellhop {

void RegisterLevelTypes();

}  // namespace bellhop
