#pragma once

#include "progression/features/FeatureButtons.h"

// The main screen's buttons for the events that come and go.
namespace bellhop::EventButtons {

FeatureButton SavingPot();
FeatureButton BattlePass();
FeatureButton WinStreak();
FeatureButton League();

}  // namespace bellhop::EventButtons
