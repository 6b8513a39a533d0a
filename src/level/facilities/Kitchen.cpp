/*
 * Cooks dishes in batches and keeps each on a plate until it is fetched or spoils. StartBatch sets
 * makingNum, each finished dish passes through LayMade, and CarryOn either cooks the next one or
 * has the chef ask for an ingredient. A plate's active flag, its clock and makedFoodNum describe
 * the same dishes, so they have to change together, as they do in LayMade and ClearPlate.
 */
#include "level/facilities/Kitchen.h"

#include "core/util/VLogger.h"
#include "engine/base/Format.h"
#include "level/driver/FightLogic.h"
#include "level/scene/AttachControl.h"
#include "level/staff/Character.h"
#include "progression/upgrades/UpgradeCompontents.h"

namespace bellhop {

void Kitchen::OnCreate() {
    Machine::OnCreate();
    if (unLock) CreateChef();
    // Clocks are added in plate order, so one index serves both putPlace and foodTimes.
    for (const Object* plate : thingModel->putPlace) foodTimes.emplace_back().Init(plate->Find("MakeProgress"));
}

void Kitchen::CreateChef() {
    chef = std::make_unique<Chef>();
    chef->Init(*this);
}

void Kitchen::OnFightStart() {
    foodtime = UpgradeCompontents::Instance().GetWaitTime(thingModel->GetOutIdByIndex(0));
    // A kitchen unlocked now gets its chef after the upgrade time, and one that gains a level
    // waits as long before it asks. Without a change it asks at once, and a locked one does
    // nothing.
    if (TryUnLock()) {
        AddTimer(kUpgradeSeconds, {this, &Kitchen::CreateChef});
    } else if (unLock && UpLv()) {
        timerData = AddTimer(kUpgradeSeconds, {this, &Kitchen::AskForIngredient});
    } else if (unLock) {
        thingModel->UpdateSprite();
        AskForIngredient();
    }
}

void Kitchen::AskForIngredient() {
    if (chef) chef->ShowNeed();
}

void Kitchen::OnChefArrived() {
    if (FightLogic::Instance().Fighting()) StartBatch();
}

void Kitchen::StartBatch() {
    makingNum = GetMakeNum();
    MakeFood();
}

void Kitchen::CarryOn() {
    // Fetching, spoiling and laying a dish all lead here, so a dish already cooking must not be
    // started twice.
    if (working) return;
    makingNum <= 0 ? AskForIngredient() : MakeFood();
}

void Kitchen::PlayWork() {
    Machine::PlayWork();
    if (!chef) return;
    chef->HideNeed();
    chef->PlayAni("cook", true);
}

void Kitchen::OnCharacterArrived(Character& character, AttachControl& attach) {
    if (!chef) {
        VLogger::LogWarning(Format("kitchen {} has no chef yet", ThingId()));
        return character.DoNextOrder();
    }
    curOutPutId = attach.GetOutIdByNeedId(0);
    const bool asks = chef->HasNeed();
    // Delivery goes before fetching: a waiter who holds the wanted ingredient starts a batch and
    // takes no dish on this visit.
    if (const int hand = asks ? character.MatchHander(chef->CurNeedId()) : 0) {
        StartBatch();
        return character.ChangeHanderId(0, hand, false);
    }
    if (makedFoodNum <= 0)
        return asks ? character.ShowNotItem(chef->CurNeedId(), attach.attachType) : character.ShowMakeTip();

    const int hand = FreeHand(character);
    if (hand == 0) return;
    GetMakedFood();
    // His next order may be carried out on the spot, inside this call, and finds the kitchen as he left it.
    character.ChangeHanderId(curOutPutId, hand, false);
    // While the chef asks, the batch is used up and the request already stands. Otherwise the
    // freed plate may let cooking go on.
    if (!asks) CarryOn();
}

// The one that will spoil first.
void Kitchen::GetMakedFood() {
    int oldest = -1;
    for (int i = 0; i < std::ssize(foodTimes); ++i) {
        // With 8, 3 and 5 on the clocks, plate 1 is taken. On a tie the lower index stays.
        if (HoldsDish(i) && (oldest < 0 || foodTimes[i].GetOverTime() < foodTimes[oldest].GetOverTime())) oldest = i;
    }
    if (oldest >= 0) ClearPlate(oldest);
}

bool Kitchen::HoldsDish(int plate) const {
    return thingModel->putPlace[plate]->IsActiveSelf();
}

// The plate must hold a dish, since the count drops without a check.
void Kitchen::ClearPlate(int plate) {
    ShowPlate(plate, false);
    foodTimes[plate].Hide();
    --makedFoodNum;
}

void Kitchen::LayMade() {
    --makingNum;
    for (int i = 0; i < std::ssize(foodTimes); ++i) {
        if (HoldsDish(i)) continue;
        ++makedFoodNum;
        ShowPlate(i, true);
        // Spoiling frees the plate and then calls CarryOn, because a kitchen that stopped with
        // full plates would otherwise stay idle.
        foodTimes[i].Show(foodtime, {this, [this, i] {
                                         ClearPlate(i);
                                         CarryOn();
                                     }});
        break;
    }
    if (makedFoodNum < GetMakeNum()) {
        CarryOn();
    } else if (chef) {
        chef->PlayAni(AniName::idle, true);
    }
}

void Kitchen::OnPause() {
    if (chef) chef->OnPause();
}

void Kitchen::OnResume() {
    if (chef) chef->OnResume();
}

void Kitchen::PauseTime() {
    Machine::PauseTime();
    if (chef) chef->PauseTime();
    for (FoodTime& clock : foodTimes) clock.Pause();
}

void Kitchen::ResumeTime() {
    Machine::ResumeTime();
    if (chef) chef->ResumeTime();
    for (FoodTime& clock : foodTimes) clock.Resume();
}

void Kitchen::ResetData() {
    Machine::ResetData();
    makingNum = 0;
    if (chef) chef->ResetData();
    // A clock that ran out after the reset would clear an empty plate and take makedFoodNum below
    // 0.
    for (FoodTime& clock : foodTimes) clock.Hide();
}

void Kitchen::OnDestory() {
    if (chef) chef->Destory();
    chef.reset();
}

}  // namespace bellhop
