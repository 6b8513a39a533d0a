/*
 * Animates a burst of coins in three stages. OnEnable hides the coins, Play scatters them around
 * the origin of their parent, and a timer for each coin calls Fly, which sends it to the target
 * and hides it on arrival.
 */
#include "progression/mainscreen/CoinBurst.h"

#include "core/sound/SoundMgr.h"
#include "core/timers/TimerMgr.h"
#include "engine/platform/Random.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "progression/items/ItemComponent.h"
#include "ui/UIExp.h"
#include "ui/animation/DTContorl.h"

namespace bellhop {

void CoinBurst::Describe(Fields& fields) {
    fields("target", target);
}

void CoinBurst::OnEnable() {
    for (const auto& coin : GetObject()->Children()) coin->SetActive(false);
}

void CoinBurst::Play() {
    SoundMgr::Instance().PlaySound(SoundId::CoinsFly);
    for (Image* picture : GetObject()->GetComponentsInChildren<Image>(true)) {
        UIExp::setSprite(picture, ItemComponent::Instance().GoldIcon());
        Object* coin = picture->GetObject();
        // An earlier flight leaves a coin at the target and at full size, so place and scale are
        // reset before it is shown again.
        coin->SetLocalPosition({});
        coin->SetLocalScale(0);
        coin->SetActive(true);
        DTContorl::Scale(coin, {1, 1}, 0.1f, nullptr, true, Ease::Linear);
        const Vec2 spot{static_cast<float>(Random::Range(-280, -180)), static_cast<float>(Random::Range(-60, 280))};
        DTContorl::MoveLocal(coin, spot, Random::Range(0.1f, 0.2f), nullptr, false, Ease::Linear);
        TimerMgr::Instance().AddTimer(Random::Range(0.1f, 0.6f), {this, [this, coin = Ref(coin)] { Fly(coin); }},
                                      false);
    }
}

void CoinBurst::Fly(Object* coin) {
    // The timer fires up to 0.6 seconds after Play, by which time this component may be gone.
    if (!IsLive()) return;
    // Without a target the coins fly to the zero position.
    DTContorl::Move(coin, target ? target->Position() : Vec2{}, Random::Range(0.2f, 0.7f),
                    {coin, [coin] { coin->SetActive(false); }}, true, Ease::InQuad);
}

}  // namespace bellhop
