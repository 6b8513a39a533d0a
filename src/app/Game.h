#pragma once

// Puts the game together, for each program that runs it.
namespace bellhop::Game {

// Makes every window and component known by its name.
void RegisterTypes();

}  // namespace bellhop::Game
