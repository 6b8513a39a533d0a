#pragma once

#include <string>

// Puts the game together, for each program that runs it.
namespace bellhop::Game {

// Makes every window and component known by its name.
void RegisterTypes();
// Reads the data folder's settings, and starts the game's own server unless they name another. Throws
// std::runtime_error.
void Configure(const std::string& dataDir);
// Makes the start scene, which takes it from there.
void Start();

}  // namespace bellhop::Game
