/*
 * Fills a bar over time and opens the gifts it passes. UpdateGress sets a goal and a speed, and
 * Update moves the fill and collects newly reached gifts until it arrives. They then open
 * together, and a timer shows their merged contents once. Each gift's complated flag keeps it from
 * being collected twice.
 */
#include "liveevents/league/ProgressGifts.h"

#include "engine/base/Time.h"
#include "liveevents/EventSupport.h"
#include "progression/rewards/GiftPackConf.h"
#include "progression/rewards/Rewards.h"
#include "ui/animation/SpineAniHandle.h"

namespace bellhop {
namespace {

constexpr float kOpenSeconds = 1.5f;

}  // namespace

void ProgressGift::Init(int threshold, std::string_view giftKey, int cur) {
    progress = threshold;
    gift = FindGift(giftKey);
    // A gift already reached at the start counts as done, so the bar does not open it again.
    complated = cur >= progress;
    SetText("txtTarget", progress);
    PlayIdle();
}

bool ProgressGift::UpdateStatus(float curFill, int total) {
    if (complated || Share(progress, total) > curFill) return false;
    complated = true;
    Play("2", true);
    return true;
}

void ProgressGift::PreviewProgress(int curPro) {
    if (complated || curPro < progress) return;
    // The flag stays false, so UpdateStatus can still report this gift later.
    SetShown("objComplate", true);
    Play("2", true);
}

void ProgressGift::PlayIdle() {
    SetShown("objComplate", complated);
    Play("4", true);
}

void ProgressGift::Play(std::string_view state, bool loop) {
    if (gift) Require<SpineAniHandle>("btnGift/LiBaoSpine1")->PlayAniByName(gift->icon + std::string(state), loop);
}

void ProgressGift::OnClickGift() {
    if (!complated) ShowGiftTip(gift, Require("btnGift")->Position());
}

void ProgressGifts::Init(const std::vector<int>& progress, const std::vector<std::string>& giftKeys, int cur,
                         bool hor) {
    // The list must not be empty, and giftKeys needs an entry for each threshold.
    totalGress = progress.back();
    SetFill(".", Share(cur, totalGress));
    Object* first = Require("objGift");
    const Vec2 size = GetObject()->Size();
    for (size_t i = 0; i < progress.size(); ++i) {
        Object* object = i == 0 ? first : first->Clone(GetObject());
        const Vec2 kept = object->LocalPosition();
        // Threshold 100 of 250 sits at 0.4 of the bar, or 200 along a length of 500.
        const Vec2 along = size * Share(progress[i], totalGress);
        object->SetLocalPosition(hor ? Vec2{along.x, kept.y} : Vec2{kept.x, along.y});
        gifts.emplace_back(object->Require<ProgressGift>("."))->Init(progress[i], giftKeys[i], cur);
    }
}

void ProgressGifts::UpdateGress(int cur) {
    SetText("txtProgress", Format("{}/{}", cur, totalGress));
    targetFill = Clamp01(Share(cur, totalGress));
    // The speed equals the distance left, so going from 0.2 to 0.6 runs at 0.4 and takes a second.
    // A lower goal gives a negative speed, and Update leaves the fill alone.
    speed = targetFill - Require<Image>(".")->Fill();
}

void ProgressGifts::Update() {
    if (speed <= 0 || TimerMgr::Instance().IsPause()) return;
    const float fill = std::min(targetFill, Require<Image>(".")->Fill() + speed * Time::Delta());
    // The last steps of a very short way are too small for a float.
    const bool arrived = fill >= targetFill || fill == Require<Image>(".")->Fill();
    SetFill(".", arrived ? targetFill : fill);
    for (ProgressGift* gift : gifts) {
        // On arrival the exact goal is compared, so rounding cannot miss a threshold equal to it.
        if (gift->UpdateStatus(arrived ? targetFill : fill, totalGress)) crossed.emplace_back(gift);
    }
    if (!arrived) return;
    speed = 0;
    if (!crossed.empty()) OpenCrossedGifts();
}

void ProgressGifts::OpenCrossedGifts() {
    for (ProgressGift* gift : crossed) gift->OpenGift();
    // Moving the batch into the timer's action leaves crossed empty for gifts reached during the
    // wait.
    const auto show = [opened = std::exchange(crossed, {})] {
        MergedGifts held;
        for (ProgressGift* gift : opened) {
            gift->PlayIdle();
            held.Add(gift->gift);
        }
        Rewards::Show(held.ids, held.counts);
    };
    TimerMgr::Instance().AddTimer(kOpenSeconds, {this, show}, false);
}

}  // namespace bellhop
