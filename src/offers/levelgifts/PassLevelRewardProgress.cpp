/*
 * Draws the bar of the current gift group and animates the levels won since it was last drawn.
 * LoadGroup stores the group's numbers; HasComplateProgress compares them with the current level
 * and starts the filling, which Update carries on. If a gift was reached, Update ends in OpenBag,
 * whose two timers first open the reward window and then load the group anew. The shield is up
 * from the moment the step is noticed until the bag has opened or the bar is disabled.
 */
#include "offers/levelgifts/PassLevelRewardProgress.h"

#include <algorithm>

#include "core/sound/SoundMgr.h"
#include "core/tables/StringConfMgr.h"
#include "engine/base/Time.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "offers/levelgifts/PassLevelRewardCompontent.h"
#include "progression/levels/LevelCompontents.h"
#include "tutorial/GuideCompontent.h"
#include "ui/UIExp.h"
#include "ui/UIUtils.h"
#include "ui/animation/SpineAniHandle.h"
#include "ui/controls/VButton.h"

namespace bellhop {
namespace {

constexpr int kStep = PassLevelRewardCompontent::kLevelsPerGift;
constexpr int kEarnedAtText = 10780;
constexpr float kFillPerSecond = 0.1f;
constexpr float kOpeningTime = 0.5f;
constexpr float kFinishTime = 1.3f;

struct BagLook {
    float y;
    float bigScale;
    float smallScale;
};
// Groups of up to three gifts use the roomy look, larger ones the crowded look.
constexpr int kRoomyGroup = 3;
constexpr BagLook kRoomy{6, 0.3f, 0.25f};
constexpr BagLook kCrowded{25, 0.18f, 0.16f};

}  // namespace

PassLevelReward::PassLevelReward(Object* node) : transform(node), received(node->Require("received")) {
    node->Require<VButton>(".")->AddListener({this, &PassLevelReward::OnClick});
}

void PassLevelReward::Show(Vec2 place, float figureScale, int level, bool earned) {
    curLevel = level;
    received->SetActive(earned);
    transform->SetActive(true);
    transform->SetLocalPosition(place);
    transform->Child(0)->SetLocalScale(figureScale);
}

void PassLevelReward::PlayOpening() {
    transform->Child(0)->Require<SpineAniHandle>(".")->PlayAniByName("state2");
}

void PassLevelReward::OnClick() {
    // The bar lies along the top of the screen, so the tip hangs below it.
    if (!received->IsActiveSelf())
        UIUtils::ShowDesTip(Localized(kEarnedAtText, curLevel), transform->Position(), false);
}

void PassLevelRewardProgress::OnCreate() {
    // The first bag is the group's final gift, at the full end of the bar. Indices count backwards
    // from there, and further bags are clones of the second.
    giftBags.emplace_back(Require("max"));
    giftBags.emplace_back(Require("min"));
}

// A flag that is still set means FinishStep did not run. The exchange stands first in the
// condition, so the flag is cleared whichever chapter is current.
void PassLevelRewardProgress::OnEnable() {
    // A step that was cut short is not played again; its gift was granted with the win.
    if (std::exchange(stepReached, false) || lastHotelId != LevelCompontents::Instance().curChapter) LoadGroup();
    ShowAtRest();
}

void PassLevelRewardProgress::OnDisable() {
    // Neither timer may fire on a disabled bar. As that also stops OnBagOpened, the shield has to
    // be lowered here.
    openTimer.Reset();
    finishTimer.Reset();
    shield.Lower();
}

void PassLevelRewardProgress::LoadGroup() {
    PassLevelRewardCompontent& gifts = PassLevelRewardCompontent::Instance();
    lastHotelId = LevelCompontents::Instance().curChapter;
    lastMaxNum = gifts.CurMaxLevelNum();
    // The level may lie outside the group, as in a finished hotel, so the count is held within it.
    lastProgress = std::clamp(gifts.CurRewardGress(), 0, lastMaxNum);
    curMaxLevel = gifts.CurMaxLevel();
    UpdateGiftBags();
}

void PassLevelRewardProgress::UpdateGiftBags() {
    const int count = lastMaxNum / kStep;
    while (std::ssize(giftBags) < count) giftBags.emplace_back(Require("min")->Clone(GetObject()));
    // All are hidden first, so that bags left from a larger group do not show in a smaller one.
    for (PassLevelReward& bag : giftBags) bag.GetObject()->SetActive(false);
    const Object* bar = Require("imgProgress");
    const BagLook& look = count > kRoomyGroup ? kCrowded : kRoomy;
    for (int i = 0; i < count; ++i) {
        // With three gifts in a group that ends at level 15, the bags stand at the full width, two
        // thirds and one third, for levels 15, 10 and 5. A progress of 10 marks the last two as
        // received.
        const float x =
            bar->LocalPosition().x + bar->Size().x * static_cast<float>(count - i) / static_cast<float>(count);
        giftBags[i].Show({x, look.y}, i == 0 ? look.bigScale : look.smallScale, curMaxLevel - kStep * i,
                         lastProgress >= kStep * (count - i));
    }
}

void PassLevelRewardProgress::ShowCount() {
    UIExp::setText(Require<Text>("txtProgress"), Format("{}/{}", lastProgress, lastMaxNum));
}

void PassLevelRewardProgress::ShowAtRest() {
    ShowCount();
    Require<Image>("imgProgress")
        ->SetFill(static_cast<float>(lastProgress) / static_cast<float>(std::max(lastMaxNum, 1)));
    progressChangeTime = 0;
}

bool PassLevelRewardProgress::HasComplateProgress() {
    // Uses the stored group on purpose. After level 15 the current level is 16 and CurRewardGress
    // would already count in the next group, while this gives 15 + 16 - 15 - 1 = 15, so the final
    // gift still gets its animation.
    const int passed = lastMaxNum + LevelCompontents::Instance().TempLevel() - curMaxLevel - 1;
    // While the bar is not live nothing is stored, so a later call still finds the change.
    if (passed == lastProgress || !IsLive()) return false;
    // A jump out of the group or backwards is drawn at once, without animation.
    if (passed > lastMaxNum || passed < lastProgress) {
        LoadGroup();
        ShowAtRest();
        return false;
    }
    // One second for each level passed, during which Update adds a tenth of the bar.
    progressChangeTime = static_cast<float>(passed - lastProgress);
    lastProgress = passed;
    ShowCount();
    if (passed % kStep != 0) return false;
    stepReached = true;
    shield.Raise();
    SoundMgr::Instance().PlaySound(SoundId::StepReached);
    return true;
}

void PassLevelRewardProgress::Update() {
    if (progressChangeTime <= 0) return;
    progressChangeTime -= Time::Delta();
    auto* imgProgress = Require<Image>("imgProgress");
    imgProgress->SetFill(imgProgress->Fill() + kFillPerSecond * Time::Delta());
    // The time drops to zero in one frame only, and the check at the top stops later ones, so the
    // bag opens once.
    if (progressChangeTime <= 0 && stepReached) OpenBag();
}

void PassLevelRewardProgress::OpenBag() {
    // With 15 levels, a progress of 5 gives bag 2 and a progress of 15 gives bag 0, the final one.
    const int bag = (lastMaxNum - lastProgress) / kStep;
    giftBags[bag].PlayOpening();
    openTimer = TimerMgr::Instance().AddTimer(kOpeningTime, {this, [this, bag] { OnBagOpened(bag); }}, false);
    // This must stay the later timer, because LoadGroup may lay the bags out for another group,
    // where the index captured above means a different gift.
    finishTimer = TimerMgr::Instance().AddTimer(kFinishTime, {this, &PassLevelRewardProgress::FinishStep}, false);
}

void PassLevelRewardProgress::OnBagOpened(int bag) {
    shield.Lower();
    giftBags[bag].MarkReceived();
    // The window is told whether this was one of the smaller gifts, and it is not opened during a
    // guide.
    if (!GuideCompontent::Instance().Guideing()) WindowMgr::Instance().OpenWin(WinName::PassLevelReward, {bag != 0});
}

void PassLevelRewardProgress::FinishStep() {
    // Cleared here so that the next OnEnable does not load the group a second time for this step.
    stepReached = false;
    LoadGroup();
    ShowAtRest();
}

}  // namespace bellhop
