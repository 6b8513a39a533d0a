/*
 * Plays a running level on its own by tapping places as a player would. Play steps the game frame
 * by frame, follows guides first and lets Act decide at intervals. Act gives a room to the guest
 * being checked in, otherwise compares the best errand of the receptionist with that of the waiter
 * and taps the cheaper one. Costs are walking time plus weighted patience, gathered in
 * Choice::Consider. Places that were tapped, or that serve guests by themselves, are recorded in
 * placesSeen and facilitiesUsed.
 */
#include "driver/AutoPlayer.h"

#include <algorithm>

#include "driver/Driver.h"
#include "driver/Guides.h"
#include "driver/Sight.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "level/driver/FightLogic.h"
#include "level/entities/EntityMgr.h"
#include "level/facilities/DropOff.h"
#include "level/facilities/Kitchen.h"
#include "level/facilities/Lodging.h"
#include "level/facilities/MultiSouvenirs.h"
#include "level/facilities/Steamer.h"
#include "level/guests/Guest.h"
#include "level/scene/LevelMgr.h"
#include "level/scene/SceneControl.h"
#include "level/staff/Character.h"
#include "progression/levels/LevelCompontents.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

// How long the things may wait that have no patience meter of their own.
constexpr float kSoon = 10;
constexpr float kLater = 20;
// Also the patience of a place where nobody asks, so no queue counts as less urgent than this.
constexpr float kWhenIdle = 40;
// Seconds of walking that are worth one second of somebody's patience.
constexpr float kWorthOfPatience = 0.15f;

const std::deque<AttachControl>& Places() {
    return LevelMgr::Instance().SceneCtl()->attachCtls;
}

// Gives null for an empty place, for a facility of another type and for a locked one, so callers
// need a single check.
template <class T>
const T* FacilityAt(const AttachControl& place) {
    const T* facility = dynamic_cast<const T*>(place.Facility());
    return facility && facility->IsUnLock() ? facility : nullptr;
}

// The guest in front, when its bubble shows.
const Guest* Asking(const AttachControl& place) {
    const Guest* guest = place.GetWaitingGuest();
    return guest && guest->HasNeed() ? guest : nullptr;
}

// Nobody in a queue is served before the guest in front.
float PatienceAt(const AttachControl& place) {
    float least = kWhenIdle;
    for (const Ref<Guest>& guest : place.WaitGuests()) {
        // Guests behind the first count as well: the front has to move before an impatient one
        // further back can be served.
        if (guest && guest->HasNeed()) least = std::min(least, guest->Patience()->TimeLeft());
    }
    return least;
}

// The guest in front of the desk may want something other than a room; then this is null.
const Guest* GuestWithoutRoom() {
    const Guest* guest = Asking(*LevelMgr::Instance().GetAttachControl(OrderType::CheckIn));
    return guest && guest->GetCurOrderType() == OrderType::CheckIn ? guest : nullptr;
}

bool IsFree(const Character& staff) {
    return staff.GetOrderNum() == 0 && staff.behaviorStatus == BehaviorStatus::Idle;
}

// What has to be in a hand for the place to make the item; 0 for nothing.
int InputFor(const AttachControl& place, int item) {
    const std::vector<NeedAndOut>& pairs = place.bindSceneThing->needAndOutList;
    const auto pair = std::ranges::find(pairs, item, &NeedAndOut::outId);
    // 0 covers both an item made from nothing and one the place does not make.
    return pair != pairs.end() ? pair->needId : 0;
}

// Where the item comes from, whether or not there is any now.
const AttachControl* SourceOf(int item) {
    // The first place in the list that offers the item wins. The steamer's filling place is passed
    // over because the receptionist sees to it.
    for (const AttachControl& place : Places()) {
        if (const auto* shelf = FacilityAt<DropOff>(place)) {
            if (std::ranges::count(shelf->Drops(), item, &DropOffShow::GetShowId) > 0) return &place;
        } else if (FacilityAt<Machine>(place) && place.attachType != OrderType::SteamerAdd &&
                   place.GetOutIdByOutId(item) > 0) {
            return &place;
        }
    }
    return nullptr;
}

bool HasStock(const AttachControl& source) {
    // Only a source that lays its goods out on plates can run empty; the others count as stocked.
    // The dereference relies on SourceOf having found an unlocked Machine there.
    const bool fromPlates = !source.bindSceneThing->putPlace.empty() && source.attachType != OrderType::DropOff;
    return !fromPlates || FacilityAt<Machine>(source)->MakedFoodNum() > 0;
}

}  // namespace

// Gives whether the level was won, or nothing if the time ran out before it was decided.
std::optional<bool> AutoPlayer::Play(float seconds) {
    const FightLogic& fight = FightLogic::Instance();
    if (!fight.Fighting()) throw CommandFailed("no level is running");
    // Rounded up so that the pace never exceeds tapsPerSecond: at 60 frames and 8 taps a second,
    // 7.5 becomes 8 frames.
    const long pause = std::lround(std::ceil(Time::kFrameRate / tapsPerSecond));
    const long end = Time::FrameCount() + std::lround(seconds * Time::kFrameRate);
    // The frame is run in the loop's own step, so every continue below still moves the game on.
    // Without that a skipped turn would repeat forever.
    for (long nextTap = 0; fight.IsUndecided(); driver.Frame()) {
        const long now = Time::FrameCount();
        if (now >= end) return std::nullopt;
        if (FollowGuideOnce(driver)) continue;
        // Decisions fall on every third frame at most, and not while the game is paused or a
        // window takes the clicks.
        if (now < nextTap || now % 3 != 0 || fight.Pause() || !WindowMgr::Instance().CanClick()) continue;
        Watch();
        // The pause starts only after an action; when there was nothing to do, the next look comes
        // as soon as allowed.
        if (Act()) nextTap = now + pause;
    }
    return !fight.Fighting() && LevelCompontents::Instance().isVictory;
}

// Returns true when the turn was used, which makes Play wait before the next one.
bool AutoPlayer::Act() {
    const EntityMgr& entities = EntityMgr::Instance();
    // While a guest is being checked in, the choice of a room comes before any errand.
    if (const AttachControl* room = entities.curCheckInGuest ? RoomForGuestAtDesk(true) : nullptr)
        return Tap(*room), true;

    const Character& receptionist = *entities.GetCharacter(ActorType::Receptionist);
    const Character& waiter = *entities.GetCharacter(ActorType::Waiter);
    // Starts as true so that a busy waiter is not taken for stuck: only ChooseForWaiter clears the
    // flags, and it is skipped then.
    std::array useful{true, true};
    const Choice forWaiter = IsFree(waiter) ? ChooseForWaiter(waiter, useful) : Choice();
    const Choice forReceptionist = IsFree(receptionist) ? ChooseForReceptionist(receptionist) : Choice();
    // On equal cost the waiter goes first.
    if (forReceptionist.place && (!forWaiter.place || forReceptionist.cost < forWaiter.cost))
        return Tap(*forReceptionist.place), true;
    if (forWaiter.place) return Tap(*forWaiter.place), true;

    // One leftover may still find a taker, but two leave no hand to work with.
    const bool stuck = waiter.MatchHander(0) == 0 && !useful[0] && !useful[1];
    // Where throwing something away fails the level, the hands are left as they are.
    if (!stuck || LevelCompontents::Instance().HasSomeCondition(FailCondition::Throw)) return false;
    Object& hand = driver.Wait("FightWin/btnRightHand");
    // A window that has just been closed still covers the level for a moment.
    driver.RunUntil([&] { return Sight::TapPoint(hand) || !FightLogic::Instance().IsUndecided(); }, 1);
    // The level may have been decided during the wait, and then the button must not be tapped.
    if (FightLogic::Instance().IsUndecided()) driver.Tap(hand);
    return true;
}

void AutoPlayer::Tap(const AttachControl& place) {
    const Vec2 point = Camera::Main()->ToScreen() * place.TapRect().Center();
    placesSeen.insert(place.attachType);
    facilitiesUsed.insert(place.Facility()->InstallationType());
    driver.TapScreen(point);
}

// Some places serve their guests without a tap.
void AutoPlayer::Watch() {
    for (const Ref<Guest>& guest : EntityMgr::Instance().Guests()) {
        const AttachControl* place = guest->TargetAttach();
        // A place without a tappable area serves its guests itself, so it is recorded when a guest
        // heads for it.
        if (!place || place->TapRect().Size().x > 0) continue;
        placesSeen.insert(place->attachType);
        if (place->Facility()) facilitiesUsed.insert(place->Facility()->InstallationType());
    }
}

// Keeps the candidate if it is cheaper than the one held so far. With 20 s of patience next to the
// staff the cost is 3; with 4 s of patience and 2 s of walking it is 2.6, so the farther place
// wins. Seconds may be negative, which makes an errand more pressing still.
void AutoPlayer::Choice::Consider(const Character& staff, const AttachControl& candidate, float seconds) {
    const LevelMgr& scene = LevelMgr::Instance();
    const std::vector<int> path = scene.GetMovePosList(staff.curPosIndex, candidate.GetPosIndex(staff.actorType));
    float total = seconds * kWorthOfPatience;
    // Starts at the second point, since each step is measured from the one before; a path of one
    // point costs no walking.
    for (size_t i = 1; i < path.size(); ++i)
        total += Distance(scene.GetPosByIndex(path[i - 1]), scene.GetPosByIndex(path[i])) / staff.GetSpeed();
    // The cost means nothing until a place is set, so the first candidate is accepted whatever it
    // costs. Ties keep the earlier one.
    if (place && total >= cost) return;
    place = &candidate;
    cost = total;
}

// The room that the guest asks for, or another once waiting for that one is no longer worth it.
const AttachControl* AutoPlayer::RoomForGuestAtDesk(bool lit) {
    const Guest* guest = GuestWithoutRoom();
    if (!guest) return nullptr;
    // Only a level that counts matching rooms makes it hold out for the right one, and only while
    // more than 5 s of patience are left.
    const bool picky = LevelCompontents::Instance().IsCurTarget(TargetTpye::MatchKey) &&
                       PatienceAt(*guest->TargetAttach()) > kSoon / 2;
    const AttachControl* other = nullptr;
    for (const AttachControl& place : Places()) {
        const auto* room = FacilityAt<Lodging>(place);
        // Once a guest is being checked in, a room on offer is in StandBy; before that a free one
        // is Idle. The caller says which of the two it looks for.
        if (!room || room->Status() != (lit ? RoomStatus::StandBy : RoomStatus::Idle)) continue;
        // The right room is returned even if another was noted earlier in the list.
        if (room->ThingId() == guest->CurNeedId()) return &place;
        if (!other && !picky) other = &place;
    }
    return other;
}

AutoPlayer::Choice AutoPlayer::ChooseForReceptionist(const Character& receptionist) {
    Choice choice;
    for (const AttachControl& place : Places()) {
        const Guest* guest = Asking(place);
        // A guest who asks is the usual reason to go; the cases below narrow that, and those that
        // only break keep it.
        bool wanted = guest;
        switch (place.attachType) {
            // A guest who wants a room is taken on only if one can be given; any other wish at the
            // desk is served at once.
            case OrderType::CheckIn: wanted = guest && (!GuestWithoutRoom() || RoomForGuestAtDesk(false)); break;
            case OrderType::BathHouse: wanted = guest && guest->WantsBath(); break;
            case OrderType::SouvenirsShow:
                wanted = guest && FacilityAt<MultiSouvenirs>(place)->HasNeedId(guest->CurNeedId());
                break;
            case OrderType::SteamerAdd:
                if (const auto* steamer = FacilityAt<Steamer>(place)) {
                    // Counts what is ready and what is in the making, so the steamer is not filled
                    // beyond its number. With nothing coming it is twice as pressing.
                    const int coming = steamer->MakedFoodNum() + steamer->CurCanMakeNum();
                    if (coming < steamer->GetMakeNum())
                        choice.Consider(receptionist, place, coming == 0 ? kSoon : kLater);
                }
                break;
            case OrderType::CheckOut:
            case OrderType::PreOrder:
            case OrderType::PreCheckOut:
            case OrderType::PostOrder:
            case OrderType::Arena:
            case OrderType::DoublePepLeft:
            case OrderType::DoublePepRight: break;
            // The remaining places are the waiter's or need nobody.
            default: wanted = false;
        }
        if (wanted) choice.Consider(receptionist, place, PatienceAt(place));
    }
    return choice;
}

// Lists what the waiter could do, at most one errand per place because the first matching branch
// wins, with the most pressing first.
std::vector<AutoPlayer::Errand> AutoPlayer::WaiterErrands() {
    const LevelMgr& scene = LevelMgr::Instance();
    // Set only when no free room suits the guest at the desk, so that cleaning one becomes urgent
    // below.
    const Guest* roomless = RoomForGuestAtDesk(false) ? nullptr : GuestWithoutRoom();
    std::vector<Errand> errands;
    for (const AttachControl& place : Places()) {
        const Guest* guest = Asking(place);
        const auto* room = FacilityAt<Lodging>(place);
        const auto* kitchen = FacilityAt<Kitchen>(place);
        const auto* shelf = place.attachType == OrderType::SouvenirsAdd ? FacilityAt<MultiSouvenirs>(place) : nullptr;
        if (guest && (room || place.attachType == OrderType::PreCheckIn ||
                      (place.attachType == OrderType::BathHouse && !guest->WantsBath()))) {
            errands.push_back({&place, guest->CurNeedId(), PatienceAt(place)});
        } else if (guest && place.attachType == OrderType::Valet) {
            // Item 0 means that nothing has to be carried, and the deduction puts it 5 s ahead of
            // an equal wait.
            errands.push_back({&place, 0, PatienceAt(place) - kSoon / 2});
        } else if (room && room->HasHalfShowDrop()) {
            errands.push_back({&place, room->GetDropId(), kLater});
        } else if (room && room->Status() == RoomStatus::Clean) {
            // A dirty room that the waiting guest asked for gets the larger lead: with 12 s of
            // patience it counts as 2, any other dirty room as 7.
            const float head = roomless && roomless->CurNeedId() == room->ThingId() ? kSoon : kSoon / 2;
            errands.push_back(
                {&place, scene.GetCleanId(), roomless ? PatienceAt(*roomless->TargetAttach()) - head : kLater});
        } else if (kitchen && kitchen->GetChef() && kitchen->GetChef()->HasNeed()) {
            errands.push_back(
                {&place, kitchen->GetChef()->CurNeedId(), kitchen->MakedFoodNum() == 0 ? kLater : kWhenIdle});
        } else if (shelf) {
            const AttachControl& sale = *scene.GetAttachControl(OrderType::SouvenirsShow);
            const Guest* buyer = Asking(sale);
            // The shelf is refilled only when the buyer in front wants something it does not hold.
            if (buyer && !shelf->HasNeedId(buyer->CurNeedId()))
                errands.push_back({&place, place.GetNeedId(0), PatienceAt(sale)});
        }
    }
    // The order decides who may claim an item in the waiter's hands first. A stable sort keeps
    // equal errands in the order of the places, so the same state leads to the same choice.
    std::ranges::stable_sort(errands, {}, &Errand::seconds);
    return errands;
}

// Picks the waiter's next stop and reports through useful which hand holds something an errand
// needs. An errand leads to its own place if the item is held, to the machine if its input is
// held, and otherwise to where the missing thing can be fetched.
AutoPlayer::Choice AutoPlayer::ChooseForWaiter(const Character& waiter, std::array<bool, 2>& useful) {
    const std::array held{waiter.leftHanderId.Value(), waiter.rightHanderId.Value()};
    useful = {false, false};
    // Reserves one hand for one errand. With the same item in both hands, two errands can claim it
    // and a third has to fetch its own.
    const auto claim = [&](int item) {
        for (size_t hand = 0; hand < held.size(); ++hand) {
            if (item != 0 && held[hand] == item && !std::exchange(useful[hand], true)) return true;
        }
        return false;
    };

    Choice choice;
    for (const Errand& errand : WaiterErrands()) {
        if (errand.item == 0 || claim(errand.item)) {
            choice.Consider(waiter, *errand.place, errand.seconds);
            continue;
        }
        const AttachControl* source = SourceOf(errand.item);
        // An item made from something else cannot be fetched directly: the input has to be carried
        // to its machine first.
        if (const int input = source ? InputFor(*source, errand.item) : 0) {
            // A machine takes the left hand's item when it could take either.
            const bool wrongHand = held[0] != input && source->GetOutIdByNeedId(held[0]) > 0;
            if (claim(input)) {
                // If the machine would take the left item instead, going there is fine only when
                // no earlier errand has claimed that item. The input stays claimed either way.
                if (!wrongHand || !useful[0]) choice.Consider(waiter, *source, errand.seconds);
                continue;
            }
            source = SourceOf(input);
        }
        // Fetching needs a known source, goods on it and an empty hand; otherwise the errand waits
        // for a later turn.
        if (source && HasStock(*source) && waiter.MatchHander(0) != 0) choice.Consider(waiter, *source, errand.seconds);
    }
    return choice;
}

}  // namespace bellhop
