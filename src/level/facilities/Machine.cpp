/*
 * Makes items over time and passes them to whoever arrives, from plates, into the hand after work,
 * or at once. OnCharacterArrived picks the way and sets curOutPutId, which the later steps read.
 * With autoMake, MakeFood and LayMade take turns until the plates for the level are full, and
 * TakeFromPlates starts them again. In this class makedFoodNum is also the index of the next free
 * plate, so plates fill from the front and empty from the back; Kitchen overrides both steps.
 */
#include "level/facilities/Machine.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "level/guests/Guest.h"
#include "level/scene/AttachControl.h"
#include "level/staff/Character.h"
#include "progression/hotels/HotelRows.h"
#include "tutorial/GuideCompontent.h"
#include "ui/animation/SpineAniHandle.h"

namespace bellhop {

void Machine::OnCreate() {
    HideAllPlates();
}

int Machine::GetMakeNum() const {
    const int count = AtLevel(curConf->count, "count");
    const int plates = static_cast<int>(thingModel->putPlace.size());
    if (count > plates) Log::Error("installation {} makes {} at a time, but has {} plates", ThingId(), count, plates);
    // A count of 4 with 3 plates is logged and cut to 3.
    return std::min(count, plates);
}

void Machine::ShowPlate(int index, bool shown) {
    if (index >= 0 && index < std::ssize(thingModel->putPlace)) thingModel->putPlace[index]->SetActive(shown);
}

void Machine::HideAllPlates() {
    for (Object* plate : thingModel->putPlace) plate->SetActive(false);
}

// Each upgrade level has its own clips.
void Machine::PlayClips(std::string_view leadIn, std::string_view loop) {
    // At level 2 with an aniCtl the loop is "idle2", without one plain "idle". The lead-in carries
    // the level either way, as in "open2".
    const std::string looped = aniCtl ? Format("{}{}", loop, curLv) : std::string(loop);
    PlayAni(Format("{}{}", leadIn, curLv));
    AddAni(looped, true);
    if (SpineAniHandle* second = thingModel->GetDefaultAni()) second->PlayAniByName(looped, true);
}

void Machine::PlayIdle() {
    HotelInstallation::PlayIdle();
    PlayClips("open", "idle");
}

void Machine::PlayWork() {
    HotelInstallation::PlayWork();
    PlayClips("close", "work");
}

void Machine::MakeFood(Action action) {
    HotelInstallation::MakeFood(std::move(action));
    // Making that starts without a visitor has no output chosen yet, so it takes the one given for
    // nothing. A choice already made is kept.
    if (curOutPutId == 0) curOutPutId = thingModel->GetOutIdByNeedId(0);
}

void Machine::OnThingMakeEnd() {
    HotelInstallation::OnThingMakeEnd();
    LayMade();
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnFoodMaked, curOutPutId);
}

void Machine::LayMade() {
    if (!thingModel->autoMake) return;
    // With one item made, plate 1 is shown and the count becomes 2. At a limit of 3, making goes
    // on until plates 0 to 2 are full.
    ShowPlate(makedFoodNum++, true);
    if (makedFoodNum < GetMakeNum()) MakeFood();
}

void Machine::GetMakedFood() {
    // Mirrors LayMade: with 3 made, plate 2 is hidden. The caller must check that the count is
    // above 0.
    ShowPlate(--makedFoodNum, false);
}

int Machine::FreeHand(Character& character) {
    const int hand = character.MatchHander(0);
    if (hand == 0) character.ShowNoHander();
    return hand;
}

void Machine::OnCharacterArrived(Character& character, AttachControl& attach) {
    onMakeEnd = nullptr;
    if (attach.attachType == OrderType::PostOrder) return ServePostOrder(character, attach);

    // The left hand is tried first. An empty hand counts as 0 and so matches a pair that takes
    // nothing: with {0, 7}, a 5 on the left and an empty right hand, the output is 7.
    int hand = Character::kLeftHand;
    int output = attach.GetOutIdByNeedId(character.leftHanderId.Value());
    if (output == 0) {
        hand = Character::kRightHand;
        output = attach.GetOutIdByNeedId(character.rightHanderId.Value());
    }
    if (attach.CheckNeedFood()) {
        // Here 0 means that neither hand holds what is needed.
        if (output == 0) return character.ShowNotItem(attach.GetNeedId(0), attach.attachType);
    } else if (hand = FreeHand(character); hand == 0) {
        return;
    }
    curOutPutId = output;
    thingModel->autoMake && !attach.CheckNeedFood() ? TakeFromPlates(character, hand) : MakeInto(character, hand);
}

void Machine::ServePostOrder(Character& character, AttachControl& attach) {
    if (!attach.HasWaitGuest()) return character.DoNextOrder();
    character.DoWork();
    MakeFood({&character, [&character, place = Ref(&attach)] {
                  // The guest is looked up again when the work ends, since the one seen at the
                  // start may have left or want nothing more.
                  if (Guest* guest = place->GetCurReadyGuest(); guest && guest->HasNeed()) guest->OnGetItem();
                  character.ShowHand();
                  character.DoNextOrder();
              }});
}

void Machine::TakeFromPlates(Character& character, int hand) {
    if (makedFoodNum <= 0) return character.ShowMakeTip();
    GetMakedFood();
    // Making stops when the plates are full, so taking one has to start it again. If it is already
    // running, it goes on by itself.
    if (!working) MakeFood();
    character.ChangeHanderId(curOutPutId, hand, false);
}

void Machine::MakeInto(Character& character, int hand) {
    if (!thingModel->handMake) return character.ChangeHanderId(curOutPutId, hand, false);
    character.ChangeHanderId(0, hand, true);
    character.DoWork();
    // The output is copied because another arrival may change curOutPutId while this one is being
    // made.
    MakeFood({&character, [&character, hand, output = curOutPutId] {
                  character.ShowHand();
                  character.ChangeHanderId(output, hand, false);
              }});
}

void Machine::ResetData() {
    HotelInstallation::ResetData();
    curOutPutId = makedFoodNum = 0;
    HideAllPlates();
}

void SideDish::OnCharacterArrived(Character& character, AttachControl& attach) {
    const int hand = FreeHand(character);
    // FreeHand has already shown the tip, and the character gets no next order from here.
    if (hand == 0) return;
    const int ingredient = attach.GetOutIdByNeedId(0);
    character.ChangeHanderId(ingredient, hand, true);
    // The next order may be carried out on the spot, and may be the one that takes it out of the hand again.
    character.ShowFoodTime(ingredient, hand);
    character.DoNextOrder();
}

}  // namespace bellhop
