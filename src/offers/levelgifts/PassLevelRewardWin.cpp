/*
 * Stages the unwrapping of a level gift in steps that timers and buttons release one after
 * another. OnShow loads the gift's skeleton and builds the item views from CurRewardConf, with
 * both buttons hidden until their time comes. OnClickOk plays the opening and the views' own
 * animation, and only then is the close button scheduled. The same views are used once more after
 * the window has hidden, when they fly off just before it is disposed.
 */
#include "offers/levelgifts/PassLevelRewardWin.h"

#include "core/sound/SoundMgr.h"
#include "engine/base/Log.h"
#include "offers/levelgifts/GetGiftItemScript.h"
#include "offers/levelgifts/PassLevelRewardCompontent.h"
#include "progression/items/ItemConf.h"
#include "progression/rewards/GiftPackConf.h"
#include "ui/animation/SpineAniHandle.h"

namespace bellhop {
namespace {

constexpr const char* kSmallGift = "Assets/Arts/Spine/PassLevelReward/gift2/bow_blue_SkeletonData.asset";
constexpr const char* kBigGift = "Assets/Arts/Spine/PassLevelReward/gift1/bow_red_SkeletonData.asset";
constexpr float kArrivalTime = 0.9f;
constexpr float kRevealTime = 2;

}  // namespace

void PassLevelRewardWin::CacheComponent() {
    WindowBase::CacheComponent();
    objGift = Require<SpineAniHandle>("objGift");
    objItem = Require("ObjGetItemsList/objGetItem");
    objItem->SetActive(false);
    HookClose("btnClose");
    OnClick("btnOk", {this, &PassLevelRewardWin::OnClickOk});
}

void PassLevelRewardWin::OnShow() {
    WindowBase::OnShow();
    // The exchange empties the member before the old views are destroyed, so a second showing
    // starts with no views of the first.
    for (GetGiftItemScript* view : std::exchange(items, {})) view->GetObject()->Destroy();
    const GiftPackConf* gift = PassLevelRewardCompontent::Instance().CurRewardConf;
    if (!gift) {
        Log::Warning("No level gift has been granted, so there is none to show");
        return Hide();
    }
    Require("btnOk")->SetActive(false);
    Require("btnClose")->SetActive(false);
    // The animations are started from the callback, once the chosen skeleton has been loaded:
    // state1 first, with state2 queued behind it.
    objGift->ReloadSpine(winDatas.Get<bool>(0) ? kSmallGift : kBigGift, {this, [this] {
                                                                             objGift->PlayAniByName("state1");
                                                                             objGift->AddAniByName("state2", true);
                                                                         }});
    ShowLater("btnOk", kArrivalTime);

    for (size_t i = 0; i < gift->itemid.size(); ++i) {
        const ItemConf* item = ItemConfMgr::Instance().GetModel(gift->itemid[i]);
        // An id without a row in the item table gets no view. The index still runs over the gift's
        // lists, so the later items keep their own counts.
        if (item)
            items.emplace_back(objItem->Clone(objItem->Parent())->Require<GetGiftItemScript>("."))
                ->SetData(*item, gift->num[i]);
    }
}

void PassLevelRewardWin::ShowLater(std::string_view button, float seconds) {
    // The callback is tied to the button object, which it also captures, and not to the window.
    const Ref object = Require(button);
    TimerMgr::Instance().AddTimer(seconds, {object, [object] { object->SetActive(true); }}, false);
}

void PassLevelRewardWin::OnClickOk() {
    SoundMgr::Instance().PlaySound(SoundId::GiftOpen);
    Require("btnOk")->SetActive(false);
    objGift->PlayAniByName("state3");
    ShowLater("btnClose", kRevealTime);
    for (GetGiftItemScript* view : items) view->PlayAnimation();
}

void PassLevelRewardWin::OnHideAniComplate() {
    WindowBase::OnHideAniComplate();
    // The flight has to start before Dispose, while the views still exist.
    for (GetGiftItemScript* view : items) view->PlayFlyItem();
    Dispose();
}

}  // namespace bellhop
