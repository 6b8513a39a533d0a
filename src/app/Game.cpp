#include "app/Game.h"

#include "core/Types.h"
#include "engine/Types.h"
#include "ui/Types.h"

namespace bellhop::Game {

void RegisterTypes() {
    RegisterEngineTypes();
    RegisterCoreTypes();
    RegisterUiTypes();
}

}  // namespace bellhop::Game
