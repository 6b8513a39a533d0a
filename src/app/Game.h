#pragma once

#include <string>
#include <string_view>

// Puts the game together, for each program that runs it.
namespace bellhop::Game {

// Makes every window and component known by its name.
void RegisterTypes();
// Reads the data folder's settings, and starts the game's own server unless they name another. Throws
// std::runtime_error, and Files::WriteError when the folder cannot be written.
void Configure(const std::string& dataDir);
// Opens the saved keys of the data folder, then configures. When the folder cannot be written, the start screen tells
// the player so and goes no further, and the answer is false.
bool Open(const std::string& dataDir);
// Makes the start scene, or a tool's, which takes it from there.
void Start(std::string_view scene = "Start");

}  // namespace bellhop::Game
