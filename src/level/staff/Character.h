#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/events/VProperty.h"
#include "level/entities/Actor.h"
#include "level/entities/Clocks.h"
#include "level/entities/Effects.h"
#include "level/staff/CharacterTip.h"

namespace bellhop {

class AttachControl;

// A member of staff: a queue of orders that the player's taps fill and that is worked off first in, first out, and two
// hands. What happens on arrival is up to the receptionist and the waiter.
class Character : public Actor {
public:
    static constexpr int kLeftHand = 1;
    static constexpr int kRightHand = 2;

    using Actor::Actor;
    void Init();
    // Back to where it starts in the current scene.
    void ReSetPos();
    // At once, or when its object has arrived.
    void WhenLoaded(Action action);
    Object* TranTalk() const { return tranTalk; }
    bool CheckClick(Vec2 clickPos) const;

    int GetOrderNum() const { return static_cast<int>(orderList.size()); }
    // The head of the queue, or null.
    AttachControl* GetAttachControl() const;
    // An order for the spot where it stands is carried out inside the call, here and in DoNextOrder.
    virtual void AddMoveEvent(AttachControl& attach);
    void DoNextOrder();
    void CancelFirstOrder();
    // All orders of a type. Clean stands for those of dirty rooms and tables.
    void CancelOrder(OrderType type);

    void DoWork();
    void ShowNotItem(int needId, OrderType orderType) { ShowTip(CharacterTipType::NoItem, needId, orderType); }
    void ShowNoHander() { ShowTip(CharacterTipType::NoHand); }
    void ShowMakeTip() { ShowTip(CharacterTipType::Makeing); }

    // The hand that holds the item, the left first; 0 for neither. Item 0 finds a free hand.
    int MatchHander(int needId) const;
    // Unless the item is thrown away, the next order follows.
    void ChangeHanderId(int id, int hand, bool throwAway);
    // Also ends its work.
    void ShowHand();
    void HideHand() { SetHandsVisible(false); }
    void ShowFoodTime(int foodid, int hand);
    void HideFoodTime(int hand);

    // Plays the clip of a level's end to its finish, even when that end came in the middle of a service.
    void TakeBow(std::string_view clip);
    void PlayAni(std::string_view aniName, bool loop = false, Action onEnd = {}, int layer = 0) override;

    // Takes up or drops the speed booster.
    void ChangeMoveSpeed();
    float GetSpeed() const override;
    void ResetData() override;
    void PauseTime() override;
    void ResumeTime() override;

    VProperty<int> leftHanderId;
    VProperty<int> rightHanderId;
    Ref<AttachControl> curTargetAttach;  // where it last set out for

protected:
    struct Hand {
        Ref<SpriteRenderer> item;
        std::unique_ptr<FoodTime> foodTime;
    };

    void OnResLoaded(Object* obj) override;
    std::string GetSpinePath() override;
    void OnArrived() override;
    void DropEverything();

    std::array<Hand, 2> hands;
    TimerData aniTimer;

private:
    int WornOutfit() const;
    Hand& HandAt(int hand) { return hands[hand == kLeftHand ? 0 : 1]; }
    VProperty<int>& HanderId(int hand) { return hand == kLeftHand ? leftHanderId : rightHanderId; }
    void MoveToOrder();
    void StopIfHeadingFor(const AttachControl* attach);
    void ShowTip(CharacterTipType type, int needId = 0, OrderType orderType = OrderType::Other);
    void HideTip();
    void AutoSkipSameOrder();
    void SetHandItem(int id, int hand);
    void SetHandsVisible(bool visible);
    void PlayTrail();

    std::vector<Ref<AttachControl>> orderList;
    Ref<CharacterTip> characterTip;
    Ref<Object> tranTalk;
    EffectSlot quickSpeedEffect;
    Action onLoaded;
    float moveSpeedRate = 1;
    bool bowing = false;
};

}  // namespace bellhop
