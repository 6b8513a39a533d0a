#pragma once

namespace bellhop {

// Makes this folder's windows and components known by their names.
void RegisterLiveEventTypes();

}  // namespace bellhop
