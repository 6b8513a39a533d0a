#pragma once

#include <gmock/gmock.h>

#include "core/timers/TimeUtils.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Prefs.h"
#include "progression/items/ItemComponent.h"
#include "progression/levels/LevelCompontents.h"
#include "support/GameTest.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {

// The game for a player who is some way into the first hotel.
struct OffersTest : GameTest {
    void StartAt(int level) {
        Prefs::SetInt("chapterprogress_11", level);
        StartLoggedIn();
        Gained();
    }
    // The diamonds gained since the last time.
    int Gained() { return ItemComponent::Instance().Got - std::exchange(diamonds, ItemComponent::Instance().Got); }
    static void CloseWindow(std::string_view name) {
        RunSeconds(0.5f);
        WindowMgr::Instance().CloseWin(name);
        RunSeconds(0.5f);
    }
    static bool IsShown(std::string_view name) { return WindowMgr::Instance().HasShow(name); }

    int diamonds = 0;
};

}  // namespace bellhop
