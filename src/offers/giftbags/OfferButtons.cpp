/*
 * Chooses which offers the main screen's buttons show and what a click opens, from the rows of
 * UserPayConfMgr and the seconds that GiftBagCompontent says are left. UpdateGiftGroup has to fill
 * the group's button first; its tick then counts down one offer, moves to another when that runs
 * out, and rebuilds the group when none has time left. The functions for single offers keep no
 * state.
 */
#include "offers/giftbags/OfferButtons.h"

#include "core/timers/TimeUtils.h"
#include "engine/widgets/Text.h"
#include "host/analytics/DataCollectKey.h"
#include "offers/giftbags/GiftBagCompontent.h"
#include "progression/features/FunctionOpenCheck.h"
#include "ui/UIExp.h"
#include "ui/animation/SpineAniHandle.h"

namespace bellhop {
namespace {

const UserPayConf* OfferOf(int key) {
    return UserPayConfMgr::Instance().GetModel(key);
}

}  // namespace

void ShowOfferIcon(LoadedChild& icon, Object* button, const UserPayConf& offer) {
    if (!offer.HasAnimatedIcon()) return;
    // The clip's name is copied into the callback, which so does not depend on `offer` when the
    // load ends.
    icon.Load(offer.iconspine, button, [clip = offer.iconani](Object* loaded) {
        loaded->SetSiblingIndex(0);
        if (auto* figure = loaded->GetComponentInChildren<SpineAniHandle>()) figure->PlayAniByName(clip, true);
    });
}

void GiftGroupButton::UpdateGiftGroup() {
    GiftBagCompontent::Instance().UpdateGiftGroupId();
    userPayConfList = GiftBagCompontent::Instance().GetCurGroupGift();
    SetActive(!userPayConfList.empty());
    if (!userPayConfList.empty()) UpdateMinTimeGiftBag();
}

void GiftGroupButton::UpdateMinTimeGiftBag() {
    const UserPayConf* previous = curMinTimeGiftBagConf;
    int least = 0;
    for (const UserPayConf* offer : userPayConfList) {
        const int seconds = GiftBagCompontent::Instance().GetGiftBagOverTime(*offer);
        // A `least` of 0 means that none has been found yet. With 0, 300, 120 and 120 seconds left
        // the third is taken, as a tie keeps the earlier one.
        if (seconds <= 0 || (least > 0 && seconds >= least)) continue;
        least = seconds;
        curMinTimeGiftBagConf = offer;
    }
    // If no offer has time left, the pointer keeps its old value; it is null only if none was ever
    // found.
    if (!curMinTimeGiftBagConf) return;
    if (previous && previous->iconani != curMinTimeGiftBagConf->iconani) icon.Release();
    ShowOfferIcon(icon, GetObject(), *curMinTimeGiftBagConf);
}

int GiftGroupButton::SecondsLeft() const {
    return std::max(0, GiftBagCompontent::Instance().GetGiftBagOverTime(*curMinTimeGiftBagConf));
}

void GiftGroupButton::UpdateGiftGroupTimeText() {
    if (userPayConfList.empty() || !curMinTimeGiftBagConf) return;
    int seconds = SecondsLeft();
    if (seconds == 0) {
        UpdateMinTimeGiftBag();
        seconds = SecondsLeft();
        // A rebuilt group shows its own countdown from the next second on.
        if (seconds == 0) UpdateGiftGroup();
    }
    UIExp::setText(Require<Text>("txtTime"), TimeUtils::ConvertTime(static_cast<float>(seconds)));
}

bool OfferButton::IsOpen(int key) {
    const UserPayConf* offer = OfferOf(key);
    return offer && !offer->HasGroup() &&
           FunctionOpenCompontents::Instance().CheckFunctiongIsOpen(FunctionOpenType::GiftBag, key);
}

// Like OverTime and Click, this needs a key that has a row. IsOpen and Refresh check for one
// themselves.
bool OfferButton::IsTimed(int key) {
    return OfferOf(key)->livetime != 0;
}

float OfferButton::OverTime(int key) {
    return static_cast<float>(GiftBagCompontent::Instance().GetGiftBagOverTime(*OfferOf(key)));
}

void OfferButton::Click(int key) {
    GiftBagCompontent::Instance().OpenAndReport(*OfferOf(key), DataCollectKey::SelfOpen);
}

void OfferButton::Refresh(FunctionOpenCheck& button) {
    const UserPayConf* offer = OfferOf(button.Param());
    if (!offer) return;
    // An offer without a lifetime does not run out, so only a timed one is hidden.
    if (IsTimed(button.Param()) && OverTime(button.Param()) < 1) return button.Hide();
    if (offer->HasAnimatedIcon()) button.ShowAnimatedIcon(offer->iconspine, offer->iconani);
}

}  // namespace bellhop
