#include "app/Game.h"

#include "engine/Types.h"

namespace bellhop::Game {

void RegisterTypes() {
    RegisterEngineTypes();
}

}  // namespace bellhop::Game
