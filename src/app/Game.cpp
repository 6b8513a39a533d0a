#include "app/Game.h"

#include "core/Types.h"
#include "core/startup/Settings.h"
#include "engine/Types.h"
#include "engine/assets/Content.h"
#include "engine/scene/Template.h"
#include "ui/Types.h"

namespace bellhop::Game {

void RegisterTypes() {
    RegisterEngineTypes();
    RegisterCoreTypes();
    RegisterUiTypes();
}

void Configure(const std::string& dataDir) {
    Settings::Current() = Settings::Load(dataDir);
}

void Start() {
    Content::FindTemplate("Start")->Instantiate(nullptr);
}

}  // namespace bellhop::Game
