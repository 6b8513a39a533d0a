/*
 * Taps objects and reads texts in windows that are found by name. A window that is missing, hidden
 * or still loading ends the test with an exception that names it, rather than a null dereference.
 */
#include "support/Taps.h"

#include "engine/platform/Input.h"
#include "engine/widgets/Text.h"
#include "support/Frames.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

Object& RootOf(std::string_view window) {
    const auto* shown = WindowMgr::Instance().GetWindow<WindowBase>(window);
    if (!shown || !shown->IsShow() || !shown->IsLoaded())
        throw std::runtime_error(std::string(window) + " is not shown");
    return *shown->GetObject();
}

}  // namespace

void Tap(const Object& target) {
    const Vec2 point = Canvas::ToScreen() * target.WorldRect().Center();
    Input::Press(0, point);
    // Both events are fed before a frame runs, so the whole tap falls between two frames.
    Input::Release(0, point);
    RunSeconds(0.5f);
}

void TapInWindow(std::string_view window, std::string_view path) {
    RunSeconds(0.5f);
    Tap(*RootOf(window).Require(path));
}

Object& OpenWindow(std::string_view window) {
    WindowMgr::Instance().OpenWin(window);
    // RootOf throws for a window that has not loaded, so time has to pass before it is asked.
    RunSeconds(1.5f);
    return RootOf(window);
}

std::vector<std::string> TextsInWindow(std::string_view window) {
    std::vector<std::string> texts;
    for (const Text* text : RootOf(window).GetComponentsInChildren<Text>()) texts.push_back(text->GetText());
    return texts;
}

}  // namespace bellhop
