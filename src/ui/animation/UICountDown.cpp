/*
 * Counts whole seconds down on a loop timer and writes them into the text.
 */
#include "ui/animation/UICountDown.h"

#include <algorithm>

#include "core/timers/TimeUtils.h"
#include "engine/widgets/Text.h"

namespace bellhop {

void UICountDown::Init(Text* txt, float time, std::string_view dpm) {
    // A second Init replaces the running timer instead of adding another.
    Destory();
    txtTime = txt;
    count = std::max(0, static_cast<int>(time));
    displayMode = dpm;
    timerData = TimerMgr::Instance().AddLoopTimer(1, {this, &UICountDown::RefreshTxt}, true, count);
}

void UICountDown::RefreshTxt() {
    if (txtTime && txtTime->GetObject()->IsActiveInTree())
        txtTime->SetText(TimeUtils::ConvertTime(static_cast<float>(count), displayMode));
    // Goes on while the text is hidden, so the time is right when it shows again.
    --count;
}

}  // namespace bellhop
