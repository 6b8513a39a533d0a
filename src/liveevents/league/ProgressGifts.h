#pragma once

#include "liveevents/EventViews.h"

namespace bellhop {

// One gift on a ProgressGifts bar.
class ProgressGift final : public EventView {
public:
    void Init(int threshold, std::string_view giftKey, int cur);
    // True when this fill of the bar is the first to reach it.
    bool UpdateStatus(float curFill, int total);
    // Looks reached, without counting as it.
    void PreviewProgress(int curPro);
    void OpenGift() { Play("3", false); }
    void PlayIdle();

    const GiftPackConf* gift = nullptr;

private:
    void OnCreate() override { OnTap("btnGift", {this, &ProgressGift::OnClickGift}); }
    void OnClickGift();
    void Play(std::string_view state, bool loop);

    int progress = 0;
    bool complated = false;
};

// A bar with gifts at its thresholds. It fills to a new value in a second, opens the gifts that it has passed and shows
// what they held; granting them is its user's job.
class ProgressGifts final : public EventView {
public:
    void Init(const std::vector<int>& progress, const std::vector<std::string>& giftKeys, int cur, bool hor);
    void UpdateGress(int cur);

private:
    void Update() override;
    void OnDisable() override { speed = 0; }
    void OpenCrossedGifts();

    int totalGress = 0;
    std::vector<Ref<ProgressGift>> gifts;
    std::vector<Ref<ProgressGift>> crossed;
    float targetFill = 0;
    float speed = 0;  // of the running fill, in bars a second
};

}  // namespace bellhop
