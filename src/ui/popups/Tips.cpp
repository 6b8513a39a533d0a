/*
 * Runs the small notices that appear over the screen and mostly look after their own end. A toast
 * is sized to its text, plays its clip and is put away by the clip's end event. A bubble is placed
 * first, then made active, and Refresh() starts the timer that hides it unless a touch does so
 * sooner. The loading text counts its own time down and draws a new line each time it runs out.
 */
#include "ui/popups/Tips.h"

#include <algorithm>

#include "core/tables/StringConfMgr.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Random.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"
#include "ui/animation/ClipEventAttach.h"

namespace bellhop {

void AlertTipPopUp::OnCreate() {
    Require<ClipEventAttach>(".")->SetEventBack("OnAniOver", {this, &AlertTipPopUp::OnAniOver});
}

void AlertTipPopUp::ShowAlert(std::string_view des) {
    auto* text = Require<Text>("txtAlertDes");
    text->SetText(des);
    // A text 300 wide makes a toast 410 wide, and the canvas width is the limit.
    GetObject()->SetSize({std::min(text->PreferredSize().x + 110, Canvas::kSize.x), GetObject()->Size().y});
    GetObject()->SetAsLastSibling();
    SetActive(true);
    Require<Animator>(".")->Play("AlertAni");
}

void AlertTipPopUp::OnAniOver() {
    SetActive(false);
    GetObject()->SetLocalPosition({});
}

void FleetingTip::Refresh() {
    timerData.Reset();
    // An inactive bubble gets no timer, so SetData() activates it before calling this.
    if (GetObject()->IsActiveSelf())
        timerData = TimerMgr::Instance().AddTimer(hideTime, {this, &FleetingTip::Hide}, false);
}

void FleetingTip::Hide() {
    timerData.Reset();
    SetActive(false);
}

void FleetingTip::Update() {
    // The tap that asked for the tip is only just ending.
    if (std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return touch.phase != TouchPhase::Ended; }))
        Hide();
}

void DesTip::SetData(std::string_view text, Vec2 pos, bool up) {
    constexpr Vec2 kMargin{40, 40};
    constexpr float kWidestText = 520;
    Object* bubble = Require("content/con/VImage");
    auto* label = bubble->Require<Text>("txtTips");
    label->SetText(text);
    label->GetObject()->SetSize({std::min(label->PreferredSize().x + 1, kWidestText), 0});
    // The height is read only after the width is set, since the width decides where the text
    // wraps.
    label->GetObject()->SetSize({label->GetObject()->Size().x, label->PreferredSize().y});
    bubble->SetSize(label->GetObject()->Size() + kMargin);
    // The bubble hangs from a parent placed at `pos`, so it is shifted by what the clamp took off.
    // On a canvas 720 wide, a bubble of 400 has a reach of 160; at pos.x 300 it moves by -140 and
    // ends at the edge.
    const float reach = (Canvas::kSize.x - bubble->Size().x) / 2;
    bubble->SetLocalPosition({Clamp(pos.x, -reach, reach) - pos.x, bubble->LocalPosition().y});

    // Flipped twice, the text reads as usual.
    for (Object* part : {Require("content/con"), label->GetObject()}) part->SetLocalScale({1, up ? 1.0f : -1.0f});
    Require("content")->SetPosition(pos);
    SetActive(true);
    Refresh();
}

void LoadingWin::Describe(Fields& fields) {
    fields("txt", txt);
    fields("startid", startid);
    fields("endid", endid);
    fields("interval", interval);
}

void LoadingWin::Update() {
    if ((timeLeft -= Time::Delta()) >= 0) return;
    timeLeft = interval;
    ShowAnother();
}

void LoadingWin::ShowAnother() {
    // The added one lets endid itself be drawn.
    txt->SetText(Localized(Random::Range(startid, endid + 1)));
}

}  // namespace bellhop
