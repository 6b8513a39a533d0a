#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace bellhop {

class Object;

// What the driver can see of the game.
namespace Sight {

// Names joined by "/", each found at any depth below the one before, nearest first, among active objects. "cell[2]" is
// the third of its name in reading order, and "cell[text]" the first that shows that text. Null when there is none.
Object* Find(const std::string& path, Object* below = nullptr);
// An instance goes by the last step of its address.
std::string NameOf(const Object& object);

// In screen pixels, y up.
Rect ScreenRect(const Object& object);
// A point at which a tap reaches the object; nothing when it is covered, in which case `blocker` says by what.
std::optional<Vec2> TapPoint(Object& object, std::string* blocker = nullptr);
// Nothing at or above it is opening, closing or moving.
bool IsAtRest(const Object& object);

// The first text at or below it.
std::string TextOf(const Object& object);
std::string SpriteOf(const Object& object);
// The windows that are shown, bottom first.
std::vector<std::string> Windows();

}  // namespace Sight
}  // namespace bellhop
