#include "host/ads/AdLoadWin.h"

namespace bellhop {
namespace {
constexpr int kLongestShow = 5;
}

void AdLoadWin::Show(const EventArgs& data) {
    WindowBase::Show(data);
    needClose = false;
}

void AdLoadWin::close() {
    if (IsLoaded()) return Hide();
    needClose = true;
}

void AdLoadWin::OnShow() {
    WindowBase::OnShow();
    showTime = kLongestShow;
    if (needClose) return Hide();
    // Not pausable: a revive asks for its video while the level is paused.
    updateTimer = TimerMgr::Instance().AddLoopTimer(1, {this, &AdLoadWin::UpdateTime}, false, kLongestShow, false);
}

void AdLoadWin::UpdateTime() {
    if (--showTime <= 0) Hide();
}

void AdLoadWin::OnHide() {
    WindowBase::OnHide();
    needClose = false;
    updateTimer.Reset();
}

}  // namespace bellhop
