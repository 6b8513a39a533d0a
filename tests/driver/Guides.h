#pragma once

namespace bellhop {

class Driver;

// Does what the running guide asks for, as a new player would: one tap where it points, or a frame of waiting. False
// when no guide is running.
bool FollowGuideOnce(Driver& driver);

// "tutorial off" and "follow".
void AddGuideCommands(Driver& driver);

}  // namespace bellhop
