#pragma once

#include "level/entities/Actor.h"
#include "level/guests/GuestPatience.h"

namespace bellhop {

class AttachControl;
class HotelInstallation;
class Lodging;
struct GuestAniShineConf;
struct GuestOrderConf;

// A guest follows the path of its row from one attach point to the next. At each it queues, shows what it wants, is
// served or loses its patience, and goes on; at the end it leaves on foot, by taxi or in its car. Guests are pooled.
//
// Guest.cpp is its life and looks, GuestRoute.cpp its way and its needs, GuestService.cpp the end of each step and its
// leaving, and GuestEffects.cpp what the player sees of a service.
class Guest final : public Actor {
public:
    Guest() : Actor(ActorType::Guest) {}

    void Init(const GuestOrderConf& row);
    void ReBuild(const GuestOrderConf& row);
    void Recycle() override;

    OrderType GetCurOrderType() const { return curOrderType; }
    int CurNeedId() const { return curNeedId; }
    WaitType CurWaitType() const { return curWaitType; }
    WaitType BadType() const { return badType; }
    AttachControl* TargetAttach() const;
    const GuestPatience* Patience() const { return patience; }
    bool HasNeed() const { return patience && patience->Showed(); }
    bool IsLeaving() const { return leaved; }
    // It is in the bath house and wants the bath itself, not something brought to it.
    bool WantsBath() const;

    // From its queue.
    void OnArrivedAttach(bool first);
    void WhenFrontLeaveShowNeed();
    void ShowNeed(bool first);
    void HideNeed(bool isSelf);
    // Answers whether it orders the food that is offered.
    bool OnOrderIntervalEnd(int foodid);
    void QuickMoveToAttach(OrderType orderType);

    // Being served, or not.
    void OnGetItem();
    void OnSelfCheckIn(AttachControl& attach);
    void OnSelfCheckOut();
    void OnAngry() override;
    // What is left of a price after its wait.
    int GetPatienceGold(int gold) const;
    void ShowGold(int num);
    void ChangeWaitType(WaitType wt) { curWaitType = wt; }
    void ChangePatience(WaitType wt);
    void ResumePatience();

    // The level is over: it leaves without being counted.
    void OnFail();
    // A taxi takes it: to a seat, or at once.
    void Boarding(int pos, Action back);
    void Boarding();

    void OnPause() override;
    void OnResume() override;
    void PauseTime() override;
    void ResumeTime() override;
    void RestTimer() override;
    void ResetData() override;
    void PlayAni(std::string_view aniName, bool loop = false, Action onEnd = {}, int layer = 0) override;
    void ReLoadSpine(const std::string& path) override;

    int id = 0;

private:
    enum class StepEnd { Served, Angry, Done };
    static constexpr int kDoubleSeatDoor = 63;
    static constexpr int kBathEdge = 31;
    static constexpr int kInBath = 21;

    void OnResLoaded(Object* obj) override;
    static const char* GetGuestResPath() { return "Assets/Prefabs/Actor/Guest.prefab"; }
    void OnLoaded();
    void LoadBackWhenPause() override;
    std::string GetSpinePath() override;
    std::string GetAniName(std::string_view aniName, bool& loop) const override;
    void ReLoadShineConf() override;
    void ShowFigure(bool visible);

    HotelInstallation* Facility() const;
    int CurSelfNeed() const;
    void RuChange();
    void MoveToAttach();
    void OnArrived() override;
    void OnArrivedFront();
    void ArriveAtLodging();
    void ArriveAtDropOff();
    void InPreCheckIn();
    void InLodging();
    void OnWakeUp();
    void ShowRoomNeed(int foodid);
    void InSelfNeedOrder();
    void AfterSingerNeed(StepEnd how);
    void ShowSelfNeed();
    void SitOut();
    void LeaveCurAttach();

    void TakeLodging(AttachControl& attach);
    void DoSomeThingBeforeLeave(StepEnd reason);
    void OnServed();
    void OnGaveUp();
    void AfterClip(std::string_view aniName, Action action);
    void LeaveQueue();
    void MoveQueueUp();
    void LeaveDeskAngry();
    void LeaveValetAngry();
    void Leave(bool fail);
    void Leave(OrderType orderType, bool fail);
    void StartLeaving();
    void HeadFor(OrderType wayOut);
    void OnLeaveBathHouse();

    bool NeedIsLuggage() const;
    void ShowLike();
    void ShowManzu();
    void SetItem();
    void HideItem();
    SpriteRenderer* ItemRenderer(bool preorder) const;
    Vec2 AnchorPos(std::string_view child) const;

    const GuestOrderConf* orderData = nullptr;
    const GuestAniShineConf* shineConf = nullptr;
    Ref<GuestPatience> patience;
    Ref<AttachControl> targetAttach;
    Ref<AttachControl> roomAttach;
    Ref<Lodging> lodging;  // the room or table that it was given
    TimerData orderTimer;
    TimerData aniBackTimer;
    OrderType curOrderType = OrderType::Other;
    size_t pathIndex = 0;
    int orderCount = 0;  // foods still to order
    int selfOrderCount = 0;
    int curNeedId = 0;
    WaitType curWaitType = WaitType::Green;
    WaitType badType = WaitType::Green;  // the worst stage at which a need of its ended
    bool holdsLodging = false;           // nobody else can have its room yet
    bool leaved = false;                 // the level no longer counts it, or pauses it
    bool needLeave = false;              // the level ended before its object came
};

}  // namespace bellhop
