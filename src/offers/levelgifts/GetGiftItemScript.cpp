/*
 * Shows one granted item and, for fragments, replays on a bar how the grant was added. SetData
 * must come before PlayAnimation, and the clips' events drive the rest: OnAniComplate works out
 * the start and the number of sets, StartToGrow runs one filling, and its end plays a clip.
 * OnAniUpdataComplate counts that filling and calls StartToGrow again until the remainder is
 * shown.
 */
#include "offers/levelgifts/GetGiftItemScript.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "progression/items/ItemComponent.h"
#include "progression/items/ItemConf.h"
#include "progression/mainscreen/MainWin.h"
#include "ui/UIExp.h"
#include "ui/UIUtils.h"
#include "ui/animation/ClipEventAttach.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr std::string_view kSetFullClip = "fragmentsUpdata";
constexpr std::string_view kLastClip = "afterUpdata";

// The "+" count fades in steps as it runs out.
float SurplusAlpha(int surplus, int total) {
    // The larger of `total` and 1 avoids a division by zero. With 1 of 25 left this is 4, which
    // gives an alpha of 0.04, and with none left the text vanishes.
    const int hundredths = static_cast<int>(std::nearbyint(100.0 * surplus / std::max(total, 1)));
    if (hundredths <= 5) return static_cast<float>(hundredths) / 100;
    if (hundredths < 50) return 0.5f;
    return hundredths > 50 && hundredths < 80 ? 0.8f : 1;
}

Vec2 FlyTarget(const MainWin& main, int itemId) {
    if (itemId == ItemComponent::Instance().ChapterGoldId()) return main.GetGoldIconPos();
    if (itemId == ItemId::Diamond) return main.GetGotIconPos();
    return itemId == ItemId::UnlimitedEnergy ? main.GetEnegryIconPos() : main.GetLevelIconPos();
}

}  // namespace

void GetGiftItemScript::OnCreate() {
    auto* clipEvents = Require<ClipEventAttach>(".");
    clipEvents->SetEventBack("OnAniComplate", {this, &GetGiftItemScript::OnAniComplate});
    clipEvents->SetEventBack("StartToGrow", {this, &GetGiftItemScript::StartToGrow});
    clipEvents->SetEventBack("OnAniUpdataComplate", {this, &GetGiftItemScript::OnAniUpdataComplate});
}

void GetGiftItemScript::SetData(const ItemConf& item, int count) {
    itemConf = &item;
    num = surplusNum = count;
    UIExp::setSprite(Require<Image>("objAni/objItem/imgIcon"), item.icon, true);
    UIExp::setText(Require<Text>("objAni/objItem/txtNum"), "x" + item.AmountText(count));
}

void GetGiftItemScript::PlayAnimation() {
    SetActive(true);
    Play("getRewardItem");
}

void GetGiftItemScript::Play(std::string_view clip) {
    Require<Animator>(".")->Play(clip);
}

void GetGiftItemScript::OnAniComplate() {
    // Other items have no bar, so their sequence ends here.
    if (itemConf->type != ItemType::Fragment) return;
    max = itemConf->SetSize();
    // ShowGrowth divides by the set size, so zero must not get past this line.
    if (max <= 0) return Log::Error("the id of the fragment {} gives it no set size", itemConf->id);
    have = ItemComponent::Instance().GetItemNum(itemConf->id);
    // The item count already includes the grant, so the past is worked out backwards. With sets of
    // 10 and a grant of 15 that leaves 2, (15 - 2 + 9) / 10 gives 2 completed sets, and the start
    // is 2 + 20 - 15 = 7.
    lvUpCont = have < num ? (num - have + max - 1) / max : 0;
    start = have + lvUpCont * max - num;
    ShowGrowth(start, static_cast<float>(start));
    UIExp::setSprite(Require<Image>("objAni/objFragments/item/imgjFragments"),
                     ItemConfMgr::Instance().IconOf(itemConf->WholeItem()));
    Play("beginToUpdata");
}

void GetGiftItemScript::StartToGrow() {
    Require("objAni/objItem")->SetActive(false);
    // In that example the bar runs from 7 to 10, from 0 to 10 and from 0 to 2, which adds up to
    // the 15 granted.
    if (lvUpCont == 0) {
        Grow(start, have, 1, kLastClip);
    } else if (lvUpedCont == 0) {
        Grow(start, max, 1, kSetFullClip);
    } else if (lvUpedCont < lvUpCont) {
        Grow(0, max, 0.5f, kSetFullClip);
    } else {
        // The closing clip plays alongside this last filling, so no clip is passed on to follow
        // it.
        Grow(0, have, 1, {});
        Play(kLastClip);
    }
}

void GetGiftItemScript::OnAniUpdataComplate() {
    ++lvUpedCont;
    StartToGrow();
}

void GetGiftItemScript::Grow(int from, int to, float seconds, std::string_view nextClip) {
    tweener = Tween::Value(static_cast<float>(from), static_cast<float>(to), seconds,
                           {this, [this, from](float value) { ShowGrowth(from, value); }});
    // The callback keeps only a view of the clip's name, so `nextClip` must outlive the tween, as
    // the constants do.
    tweener.SetEase(Ease::OutCirc).OnComplete({this, [this, nextClip] {
                                                   // Books what the bar has taken so far, because the
                                                   // next filling counts from 0 again. After 7 to 10
                                                   // this is 3, and after the full set 13.
                                                   tempAddNum = num - surplusNum;
                                                   if (!nextClip.empty()) Play(nextClip);
                                               }});
}

void GetGiftItemScript::ShowGrowth(int from, float value) {
    const Object* progress = Require("objAni/objFragments/progress");
    const int whole = static_cast<int>(value);
    const auto set = static_cast<float>(max);
    // Bar and text both wrap at a full set: a value of 10 in sets of 10 shows as 0/10.
    progress->Require<Image>("imgProgress")->SetFill(std::fmod(value, set) / set);
    UIExp::setText(progress->Require<Text>("txtProgress"), Format("{}/{}", whole % max, max));
    surplusNum = num - tempAddNum - (whole - from);
    auto* txtAddNum = progress->Require<Text>("txtAddNum");
    UIExp::setText(txtAddNum, Format("+{}", surplusNum));
    txtAddNum->color.a = SurplusAlpha(surplusNum, num);
}

void GetGiftItemScript::PlayFlyItem() {
    const auto* main = WindowMgr::Instance().GetWindow<MainWin>(WinName::Main);
    // The window is inactive by now, so only the view's own flag tells whether it was revealed.
    if (main && itemConf && GetObject()->IsActiveSelf())
        UIUtils::MoveItemAni(itemConf->icon, GetObject()->Position(), FlyTarget(*main, itemConf->id));
}

}  // namespace bellhop
