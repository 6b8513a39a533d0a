#pragma once

namespace bellhop {

struct GiftPackConf;

// The reward of a side level that was won. The wheel shows it after the win, flying to its counter or in the reward
// popup, and it is granted as it arrives. From the win until then it is owed on the device, so that a game that ends
// in between grants it at its next start.
namespace SpurReward {

// Null for a level without one.
const GiftPackConf* Of(int level);
// In the frame of the win of the level before the current side level.
void OweForWin();
// Grants what is owed, and forgets it, in one frame.
void Grant();

}  // namespace SpurReward
}  // namespace bellhop
