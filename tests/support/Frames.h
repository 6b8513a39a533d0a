#pragma once

#include <string_view>

namespace bellhop {

class Object;

// Runs the whole engine at 60 frames a second, without drawing.
void RunFrames(int count);
void RunSeconds(float seconds);

// Instantiates a template that is written in the test. It knows only its own pieces and styles.
Object* MakeFromXml(std::string_view xml, Object* parent = nullptr);

}  // namespace bellhop
