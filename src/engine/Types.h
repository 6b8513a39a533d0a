#pragma once

namespace bellhop {

// Makes the engine's own components known to templates.
void RegisterEngineTypes();

}  // namespace bellhop
