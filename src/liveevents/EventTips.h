#pragma once

#include "ui/controls/LoadedChild.h"

// The small cards with which the windows around a level say what it means for an event. Each loads only when there is
// something to say.
namespace bellhop::EventTips {

void LoadWinStreak(LoadedChild& tip, Object* parent);
void LoadSavingPot(LoadedChild& tip, Object* parent);

}  // namespace bellhop::EventTips
