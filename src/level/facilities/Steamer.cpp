/*
 * Turns fuel into dishes with two timers. A load joins curCanMakeNum when addTimer ends, and
 * becomes a plate in makedFoodNum when showTimer ends. Loads steam one after another, and a
 * character who arrives takes a finished dish.
 */
#include "level/facilities/Steamer.h"

#include "core/tables/GlobalConfMgr.h"
#include "level/scene/AttachControl.h"
#include "level/staff/Character.h"
#include "tutorial/GuideCompontent.h"

namespace bellhop {

void Steamer::OnCreate() {
    Machine::OnCreate();
    addProgress.Init(gameObject->Find("addProgress"));
    showProgress.Init(gameObject->Find("makeProgress"));
}

void Steamer::OnClick(AttachControl& attacher) {
    // Both sides share one model, so the role is set anew before the base handles the click.
    thingModel->characterType =
        attacher.attachType == OrderType::SteamerAdd ? ActorType::Receptionist : ActorType::Waiter;
    Machine::OnClick(attacher);
}

bool Steamer::AddFire(Action onAdded) {
    if (IsFull()) return false;
    PlayWork();
    const float time = GlobalConfMgr::Instance().GetSteamerAddTime();
    addProgress.Show(time);
    addTimer = AddTimer(time, {this, [this, onAdded] {
                                   addProgress.Hide();
                                   ++curCanMakeNum;
                                   // While a dish is steaming, OnSteamed goes on to this load by
                                   // itself; starting here would set showTimer again.
                                   if (!working) MakeFood();
                                   onAdded();
                               }});
    return true;
}

void Steamer::MakeFood(Action /*action*/) {
    working = true;
    const float time = GetWorkTime();
    showProgress.Show(time);
    showTimer = AddTimer(time, {this, &Steamer::OnSteamed});
}

void Steamer::OnSteamed() {
    working = false;
    showProgress.Hide();
    ChangeGuideSpeed(1);
    // The count before the increment is the plate's index: the first dish shows plate 0.
    ShowPlate(makedFoodNum++, true);
    // Two loads drop to one and steaming goes on; one drops to zero and it idles.
    --curCanMakeNum > 0 ? MakeFood() : PlayIdle();
    curOutPutId = thingModel->GetOutIdByIndex(0);
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnFoodMaked, curOutPutId);
}

void Steamer::OnCharacterArrived(Character& character, AttachControl& attach) {
    const int hand = FreeHand(character);
    if (hand == 0) return;
    if (makedFoodNum <= 0) return character.ShowMakeTip();
    GetMakedFood();
    character.ChangeHanderId(attach.GetOutIdByNeedId(0), hand, false);
}

void Steamer::ResetData() {
    Machine::ResetData();
    addProgress.Hide();
    showProgress.Hide();
    // A timer left running could add a load or a dish after the reset.
    addTimer.Reset();
    showTimer.Reset();
    curCanMakeNum = 0;
}

}  // namespace bellhop
