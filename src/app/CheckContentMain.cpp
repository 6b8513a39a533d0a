// The build runs this after the bake. It loads every template with the real components, which alone know their fields.
#include <cstdio>

#include "app/Game.h"
#include "engine/animation/Rig.h"
#include "engine/assets/Content.h"
#include "engine/scene/Template.h"
#include "tools/Types.h"

int main() {
    using namespace bellhop;
    Game::RegisterTypes();
    RegisterToolsTypes();
    int mistakes = 0;
    const auto checkAll = [&mistakes](std::string_view ending, void (*check)(const std::string&)) {
        for (const std::string& name : Content::FilesEndingIn(ending)) {
            try {
                check(name);
            } catch (const ContentError& error) {
                std::fprintf(stderr, "%s\n", error.what());
                ++mistakes;
            }
        }
    };
    checkAll(".rig", [](const std::string& name) { Rig::Read(name); });
    checkAll(".prefab", [](const std::string& name) { Content::FindTemplate(name)->Check(); });
    return mistakes > 0;
}
