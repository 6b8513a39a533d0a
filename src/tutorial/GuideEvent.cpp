/*
 * Turns the text of a step's event into an event and its parameter, and carries it out on the
 * level. ParseValue splits the text; DoShowOrHideEvt hands the result to Run, which looks up the
 * first guest and the waiter, reads the parameter in the forms that the events need, and acts only
 * when the check for that event holds. Failure comes back as false and ends in one log line.
 */
#include "tutorial/GuideEvent.h"

#include "core/save/DataUtils.h"
#include "engine/base/Log.h"
#include "level/driver/FightLogic.h"
#include "level/entities/EntityMgr.h"
#include "level/facilities/HotelInstallation.h"
#include "level/guests/Guest.h"
#include "level/guests/GuestPatience.h"
#include "level/staff/Character.h"
#include "progression/items/ItemComponent.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr int kFirstGuest = 1;

// The digits are looked for one by one, so their order is free: "13" takes the first and third
// branches and leaves the others. Other characters are ignored, and an empty text changes nothing
// yet counts as run.
void SetTimePaused(std::string_view digits, bool pause, Character& waiter) {
    EntityMgr& entities = EntityMgr::Instance();
    const auto has = [digits](char digit) { return digits.find(digit) != digits.npos; };
    if (has('1')) pause ? FightLogic::Instance().PauseFightTime() : FightLogic::Instance().ResumeFightTime();
    if (has('2')) pause ? entities.PauseGuestTime() : entities.ResumeGuestTime();
    if (has('3')) pause ? entities.PauseInstallationTime() : entities.ResumellationTime();
    if (has('4')) pause ? waiter.PauseTime() : waiter.ResumeTime();
}

// The key is the parameter as written, so "3101" and "3101,1" are two separate gifts of one item,
// while a repeat of either gives nothing.
void GiveOnce(const std::string& param, int item, int count) {
    if (DataUtils::HasKey(PlayerPrefsKey::GuideItem, param)) return;
    ItemComponent::Instance().AddItemNum(item, count);
    DataUtils::SaveData(PlayerPrefsKey::GuideItem, param, 1);
}

// Runs the action when everything that it needs is there, and says whether it was.
template <class Step>
bool When(bool possible, const Step& step) {
    if (possible) step();
    return possible;
}

bool Run(const GuideEventData& data) {
    EntityMgr& entities = EntityMgr::Instance();
    Guest* guest = entities.GetGuestById(kFirstGuest);
    Character* waiter = entities.GetCharacter(ActorType::Waiter);
    // A parameter is one value, or two joined by ",", and nothing more.
    const auto parts = Split(data.param, ',');
    const bool single = parts.size() == 1;
    const bool pair = parts.size() == 2;
    const auto first = TryParse<int>(parts.front());
    const auto second = pair ? TryParse<int>(parts[1]) : std::nullopt;
    // "1.5" gives 1.5, and "oven,0.5" gives 0.5 from its second part.
    const auto factor = TryParse<float>(pair ? parts[1] : data.param);
    switch (data.evt) {
        case GuideEvent::None:
        case GuideEvent::EnterMain:
        case GuideEvent::MoveGuestToRoom: return true;
        case GuideEvent::EnterLevel: return When(true, [] { FightLogic::Instance().EnterLevel(); });
        case GuideEvent::PauseFightTime: return When(waiter, [&] { SetTimePaused(data.param, true, *waiter); });
        case GuideEvent::ResumeFightTime: return When(waiter, [&] { SetTimePaused(data.param, false, *waiter); });
        case GuideEvent::PauseGuestMove: return When(true, [&] { entities.PauseGuest(); });
        case GuideEvent::ResumeGuestMove: return When(true, [&] { entities.ResumeGuest(); });
        case GuideEvent::AddFoodToWaiter:
            // `second` is set only for a pair. The bound keeps the loop from going past the right
            // hand.
            return When(waiter && first && second && *second <= Character::kRightHand, [&] {
                for (int hand = Character::kLeftHand; hand <= *second; ++hand)
                    waiter->ChangeHanderId(*first, hand, false);
            });
        case GuideEvent::MoveGuestToAttach: {
            const auto place = TryParse<OrderType>(data.param);
            return When(guest && place, [&] { guest->QuickMoveToAttach(*place); });
        }
        case GuideEvent::ChangeGuestPatience:
            // An empty optional compares as less than any number, so `first >= 1` also turns away
            // text that is not a number, before the cast.
            return When(guest && single && first >= 1 && first <= 3,
                        [&] { guest->ChangePatience(static_cast<WaitType>(*first)); });
        case GuideEvent::ChangeRoomToClean: return When(true, [&] { entities.ChangeAllRoomToClean(); });
        case GuideEvent::CloseWin: return When(true, [&] { WindowMgr::Instance().CloseWin(data.param); });
        case GuideEvent::AddItem:
            // "3101" gives one and "3101,2" gives two, but "3101,x" is refused rather than taken
            // as one.
            return When(first && (single || second), [&] { GiveOnce(data.param, *first, second.value_or(1)); });
        case GuideEvent::MoveWaiterToBorn: return When(waiter, [&] { waiter->ReSetPos(); });
        case GuideEvent::AddGuestSpeed:
            return When(guest && single && factor, [&] { guest->ChangeGuideSpeed(*factor); });
        case GuideEvent::AddMachineSpeed: {
            HotelInstallation* facility = entities.GetInstallByName(parts.front());
            return When(facility && pair && factor, [&] { facility->ChangeGuideSpeed(*factor); });
        }
    }
    return false;
}

}  // namespace

// "AddItem:3101,2" becomes the name "AddItem" and the parameter "3101,2". Only the first colon
// splits; without one the whole text is the name and the parameter is empty.
bool ParseValue(std::string_view text, GuideEventData& data) {
    const size_t colon = text.find(':');
    data.param = colon != text.npos ? text.substr(colon + 1) : "";
    return ParseValue(text.substr(0, colon), data.evt);
}

void DoShowOrHideEvt(const GuideEventData& data) {
    if (!Run(data)) Log::Error("the guide event {} \"{}\" cannot run", NameOf(data.evt), data.param);
}

}  // namespace bellhop
