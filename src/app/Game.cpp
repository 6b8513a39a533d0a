#include "app/Game.h"

#include "engine/platform/Engine.h"

namespace bellhop::Game {

void RegisterTypes() {
    Engine::RegisterTypes();
}

}  // namespace bellhop::Game
