/*
 * Builds widgets from an XML snippet under a canvas and drives them with touch events. Make comes
 * first, because Get dereferences the canvas pointer, which is null until then. Each event is
 * followed by one frame, so a test can check its effect as soon as the call returns.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/Types.h"
#include "engine/base/Format.h"
#include "engine/platform/Input.h"
#include "engine/render/Graphic.h"
#include "support/Frames.h"

namespace bellhop {

inline void PrintTo(Vec2 v, std::ostream* out) {
    *out << v.x << ' ' << v.y;
}

// A canvas, and a finger that moves in its units.
class CanvasTest : public testing::Test {
protected:
    CanvasTest() { RegisterEngineTypes(); }

    void Make(std::string_view children) {
        canvas =
            MakeFromXml(Format(R"(<Object name="scene"><Canvas name="ui">{}</Canvas></Object>)", children))->Child(0);
        RunFrames(1);
    }
    template <class T = Object>
    T& Get(std::string_view path) {
        return *canvas->Require<T>(path);
    }

    static void Press(Vec2 at, int finger = 0) { Feed(Input::Press, finger, at); }
    static void Move(Vec2 at, int finger = 0) { Feed(Input::Move, finger, at); }
    static void Release(Vec2 at, int finger = 0) { Feed(Input::Release, finger, at); }
    static void Tap(Vec2 at) {
        Press(at);
        Release(at);
    }

    Object* canvas = nullptr;

private:
    static void Feed(void (*event)(int, Vec2), int finger, Vec2 at) {
        // Tests speak in canvas units and Input in screen points, so the point is converted here.
        event(finger, Canvas::ToScreen() * at);
        RunFrames(1);
    }
};

}  // namespace bellhop
