/*
 * Hides a change of scene and then opens the window that the caller's data names. The end of the
 * show animation and the end of loading may come in either order; each sets its flag and calls
 * LiftWhenReady, and the later one starts the timer that hides the window.
 */
#include "progression/hotels/ChapterChangeWin.h"

#include "core/events/EvtManager.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {
constexpr float kSecondsDrawn = 0.5f;
}

void ChapterChangeWin::Init(std::string_view name, Object* panel) {
    WindowBase::Init(name, panel);
    // Already here, because the scene may arrive before this window's template.
    for (const auto ended : {EvtName::OnLevelLoaded, EvtName::OnLevelLoadFailed})
        EvtManager::Instance().AddListener(ended, {this, &ChapterChangeWin::OnLevelLoaded});
}

void ChapterChangeWin::OnShow() {
    WindowBase::OnShow();
    fromWin = winDatas.Text(0);
}

void ChapterChangeWin::OnShowAniComplate() {
    WindowBase::OnShowAniComplate();
    showAniEnd = true;
    LiftWhenReady();
}

void ChapterChangeWin::OnLevelLoaded() {
    // The exchange lets the first event through and drops repeats, which would otherwise start a
    // second timer.
    if (IsShow() && !std::exchange(levelloaded, true)) LiftWhenReady();
}

void ChapterChangeWin::LiftWhenReady() {
    if (levelloaded && showAniEnd) TimerMgr::Instance().AddTimer(kSecondsDrawn, {this, &WindowBase::Hide});
}

void ChapterChangeWin::OnHide() {
    WindowBase::OnHide();
    // Both flags are cleared so that the next showing waits for both events again.
    levelloaded = showAniEnd = false;
    if (fromWin == WinName::Chapter) WindowMgr::Instance().OpenWin(WinName::Chapter);
    if (fromWin == "maintospur") WindowMgr::Instance().OpenWin(WinName::SpurLevel);
    if (fromWin == "spurtomain") WindowMgr::Instance().OpenWin(WinName::Main);
}

void ChapterChangeWin::OnHideAniComplate() {
    WindowBase::OnHideAniComplate();
    Dispose();
}

}  // namespace bellhop
