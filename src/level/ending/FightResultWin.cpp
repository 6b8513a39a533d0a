/*
 * Presents the gold of a won level as a chain of timed steps: the number rolls up to the level's
 * gold, doubling is offered or shown, then the way on appears and the outfit bonus rolls in. One
 * timer, nextStep, carries the chain, so a doubling or a closing window can cut it short.
 * FightLogic has paid the simple reward before the window opens. Only a doubling through OnAdBack
 * pays from here, and the doubled flag limits it to once per showing.
 */
#include "level/ending/FightResultWin.h"

#include "core/save/DataUtils.h"
#include "core/sound/SoundMgr.h"
#include "core/tables/StringConfMgr.h"
#include "core/timers/TimeUtils.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "host/ads/AdMgr.h"
#include "level/driver/FightLogic.h"
#include "level/ending/ResultLines.h"
#include "liveevents/EventTips.h"
#include "progression/hotels/HotelConfigHepler.h"
#include "progression/items/ItemComponent.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/outfits/DressedCompontents.h"
#include "ui/UIExp.h"
#include "ui/animation/JumpingNumberTextComponent.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr int kTitle = 10655;
constexpr int kFreeDoubleLevel = 11103;
constexpr float kBonusRollDelay = 1.32f;

std::string OutfitBonusIcon() {
    const DressedConf* outfit = DressedConfMgr::Instance().GetModel(DressedCompontents::Instance().waiterId);
    // Other outfits may carry an icon for a different attribute, so the icon is taken only when
    // the outfit raises the result gold.
    const bool gives = outfit && outfit->attribute.Contains(static_cast<int>(FightAttribute::AddResultGold));
    return gives && !outfit->attributeres.empty() ? outfit->attributeres[0] : "";
}

}  // namespace

void FightResultWin::CacheComponent() {
    WindowBase::CacheComponent();
    jumpMoney = Require<JumpingNumberTextComponent>("content/JumpMoney");
    // The laid-out position is remembered here because PlaceNext later moves the button to the
    // middle.
    nextBesideX = Require("content/btnNext")->LocalPosition().x;
    OnClick("content/btnNext", {this, &FightResultWin::OnClickNext});
    OnClick("content/btnDouble", {this, &FightResultWin::OnClickDouble});
}

void FightResultWin::OnShow() {
    WindowBase::OnShow();
    const LevelCompontents& level = LevelCompontents::Instance();
    // The level counters are taken to stand one past the level just won, so the row here and the
    // title below subtract one.
    curLevelConf = HotelConfigHepler::Instance().GetLevelConf(level.curLevel - 1);
    golds = level.golds;
    addGold = DressedCompontents::Instance().ResultBonus(golds);
    doubled = false;
    if (!level.IsSpurLevel) EventTips::LoadWinStreak(winStreakTip, Require("content/tranStreakTip"));

    if (addGold > 0) UIExp::setSprite(Require<Image>("content/GoldUp/imgGoldUp"), OutfitBonusIcon());
    UIExp::setSprite(Require<Image>("content/imgGold"), ItemComponent::Instance().GoldIcon() + "-3");
    Require<Text>("content/txtLevel")
        ->SetText(Localized(kTitle, (level.IsSpurLevel ? level.TempSpurLevel() : level.TempLevel()) - 1));
    // These stay hidden until their step in the chain, also when the window is shown again after
    // an earlier win.
    for (const char* path : {"content/GoldUp", "content/btnDouble", "content/btnNext"}) Require(path)->SetActive(false);
    Require("content/btnDouble/row/imgIcon")->SetActive(level.curLevel - 1 != kFreeDoubleLevel);
    Require("content/fanbei")->SetActive(curLevelConf && curLevelConf->IsHard());

    ShowLines();
    Roll(0, golds);
    // The next step waits until the roll has reached its end.
    After(jumpMoney->duration, {this, &FightResultWin::OfferDouble});
}

void FightResultWin::OnHide() {
    WindowBase::OnHide();
    winStreakTip.Release();
    // A step still waiting would otherwise act on a closed window.
    nextStep.Reset();
}

void FightResultWin::ShowLines() {
    lines = ResultLines::OfLevelWon();
    for (int i = 0; i < ResultLines::kLines; ++i) {
        const auto& [name, count, gold] = lines[i];
        const Object& row = *Require(Format("content/img{}", name));
        row.Require<Image>(".")->SetEnabled(gold > 0);
        row.Require(Format("objDisable{}", name))->SetActive(gold == 0);
        row.Require<Text>(Format("txt{}Gold", name))->SetText(gold > 0 ? std::to_string(gold) : "");
        row.Require("imgGold")->SetActive(gold > 0);
        UIExp::setSprite(row.Require<Image>("imgGold"), ItemComponent::Instance().GoldIcon());
        // Only the first kCountedLines rows have a count label to fill.
        if (i < ResultLines::kCountedLines) {
            row.Require("VImage")->SetActive(gold > 0);
            UIExp::setText(row.Require<Text>(Format("VImage/txt{}Num", name)), count);
        }
    }
}

void FightResultWin::OfferDouble() {
    // A hard level's second reward came with the win.
    if (curLevelConf && curLevelConf->IsHard()) {
        // Here the doubled number is shown without paying. Double cancels the pending timer, so
        // the next step must be scheduled after it.
        Double(false);
        return After(jumpMoney->duration, {this, &FightResultWin::ShowNext});
    }
    // Without a level row nothing is offered, which is why OnClickDouble can read the row
    // unchecked.
    const bool offered = curLevelConf && LevelCompontents::Instance().HasDoubleGold(golds, curLevelConf->id);
    Require("content/btnDouble")->SetActive(offered);
    PlaceNext(offered);
    ShowNext();
}

void FightResultWin::ShowNext() {
    WindowMgr::Instance().SetClickStatus(true);
    Require("content/btnNext")->SetActive(true);
    if (addGold <= 0) return;
    Require("content/GoldUp")->SetActive(true);
    // A doubled number already holds the bonus.
    if (!doubled) After(kBonusRollDelay, {this, [this] { Roll(golds, golds + addGold); }});
}

void FightResultWin::OnClickDouble() {
    // This level doubles without an ad and takes the same path as a watched one.
    if (curLevelConf->id == kFreeDoubleLevel) return OnAdBack(true);
    AdMgr::Instance().ShowRewardAd({this, &FightResultWin::OnAdBack}, "结算双倍");
}

void FightResultWin::OnAdBack(bool rewarded) {
    // An aborted ad changes nothing, and a second answer must not pay again.
    if (!rewarded || doubled) return;
    DataUtils::SaveData(PlayerPrefsKey::TodayLookAdGetDoubleTime, TimeUtils::GetCurTimeForString());
    Double(true);
}

void FightResultWin::Double(bool pay) {
    doubled = true;
    // The bonus roll may be waiting; it would replace the doubled number with the simple one.
    nextStep.Reset();
    Require("content/btnDouble")->SetActive(false);
    PlaceNext(false);
    // With 200 gold and a bonus of 20 the number rolls from 200 to 440. The win has paid 220, so
    // the line below adds just the other 220.
    Roll(golds, 2 * (golds + addGold));
    if (pay) ResultLines::AddGold(golds + addGold);
    for (const auto& [name, count, gold] : lines) {
        if (gold == 0) continue;
        UIExp::setText(Require<Text>(Format("content/img{0}/txt{0}Gold", name)), 2 * gold);
        // A line of 30 now reads 60, and the missing 30 are paid.
        if (pay) ResultLines::AddGold(gold);
    }
}

void FightResultWin::OnClickNext() {
    Hide();
    FightLogic::Instance().LeaveFight();
}

void FightResultWin::Roll(int from, int to) {
    // An ad can answer after the window has closed; then there is nothing to animate.
    if (!IsShow()) return;
    SoundMgr::Instance().PlaySound(SoundId::GoldRoll);
    // Only as many drums as the number needs.
    const int digits = static_cast<int>(std::to_string(to).size());
    const Object& drums = *jumpMoney->GetObject();
    // The drums fill from the right: with eight drums, 1234 has four digits and shows the last
    // four. The target sets the width, which suffices because the rolls here go upwards.
    for (int i = 0; i < drums.ChildCount(); ++i) drums.Child(i)->SetActive(i >= drums.ChildCount() - digits);
    jumpMoney->Change(from, to);
}

void FightResultWin::PlaceNext(bool besideDouble) {
    Object* next = Require("content/btnNext");
    next->SetLocalPosition({besideDouble ? nextBesideX : 0, next->LocalPosition().y});
}

void FightResultWin::After(float seconds, Action step) {
    // The timer ignores pauses and is kept, so that OnHide and Double can cancel it.
    nextStep = TimerMgr::Instance().AddTimer(seconds, std::move(step), false);
}

}  // namespace bellhop
