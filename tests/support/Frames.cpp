/*
 * Drives the engine frame by frame on a clock that moves only by fixed steps, and builds objects
 * from XML text.
 */
#include "support/Frames.h"

#include "engine/base/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Http.h"
#include "engine/scene/Template.h"

namespace bellhop {

void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Http::Await();
        Clock::Advance(1.0 / Time::kFrameRate);
        Engine::RunFrame(1.0f / Time::kFrameRate);
    }
}

void RunSeconds(float seconds) {
    // Rounds to whole frames: at 60 a second, 0.1 gives 6 and 1.5 gives 90.
    RunFrames(static_cast<int>(std::lround(seconds * Time::kFrameRate)));
}

Object* MakeFromXml(std::string_view xml, Object* parent) {
    return Template(Element::Parse(xml, "test.prefab"), Kit()).Instantiate(parent);
}

}  // namespace bellhop
