/*
 * Follows guests through queueing, patience, orders, looks, smiles and reuse. Some tests let Play
 * bring guests from scripted rows; others hand a row straight to CreateGuest to control when a
 * guest appears and when it goes back with Recycle. Guests are pooled, so what one leaves behind,
 * such as its look, can reach the next, and several tests provoke just that. Smiles are found by
 * name in the scene or below a guest's patience display, depending on whether they must still be
 * held.
 */
#include <algorithm>
#include <optional>
#include <set>

#include "core/tables/GlobalConfMgr.h"
#include "engine/animation/Skeleton.h"
#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "level/guests/GuestAniShineConf.h"
#include "support/LevelTest.h"

namespace bellhop {
namespace {

using GuestTest = LevelTest;

constexpr std::string_view kSmile = "Assets/Prefabs/Scenes/Common/Smile.prefab";

// The smile that waits over a guest who is about to pay.
const Skeleton* HeldSmile(const Guest& guest) {
    // Searches below the guest's patience display alone. A smile that has flown off is no longer
    // there though Scene::FindByName still finds it, and the tests use that difference.
    for (const Skeleton* skeleton : guest.Patience()->GetObject()->GetComponentsInChildren<Skeleton>()) {
        if (skeleton->GetObject()->Name() == kSmile) return skeleton;
    }
    return nullptr;
}

std::vector<int> Queue(const AttachControl& place) {
    std::vector<int> ids;
    for (const Guest* guest : place.WaitGuests()) ids.push_back(guest->id);
    return ids;
}

TEST_F(GuestTest, PatienceRunsThroughItsStagesInTheQueueAndStopsWithTheLevel) {
    const std::string guest = R"(11101,"CheckIn,Room,CheckOut",0,0.5,,)";
    Play({.level = 11105, .guests = {guest, guest}});
    // The second guest's patience starts with its need, not when it joins the queue, so the time
    // is taken from that moment.
    RunUntil([] { return Place("desk").GetWaitingNum() == 2 && Place("desk").WaitGuests()[1]->HasNeed(); });
    const Guest& second = *Place("desk").WaitGuests()[1];
    const double since = Time::Elapsed();
    const float green = Place("desk").GetWaitTime();
    const std::vector<float>& later = GlobalConfMgr::Instance().GetWaitTimeGear();

    // Moving up to the front does not start it afresh.
    RunSeconds(3);
    CheckIn("room-heart");
    RunUntil([&] { return second.CurWaitType() == WaitType::Yellow; });
    EXPECT_NEAR(Time::Elapsed() - since, green, 0.1);
    Fight().PauseFight();
    RunSeconds(30);
    Fight().ResumeFight();
    RunUntil([&] { return second.CurWaitType() == WaitType::Red; });
    // Elapsed counts on through the pause while patience stands still, hence the 30. With 20
    // seconds for green and 10 for yellow, red comes at 60.
    EXPECT_NEAR(Time::Elapsed() - since, green + 30 + later[0], 0.1);

    Fight().UesItem(LevelItemType::Patience);
    const double cheered = Time::Elapsed();
    RunUntil([&] { return !second.HasNeed(); });
    // The booster takes the guest from red back to a full green, so the three stages run again
    // from the start: 20, 10 and 5 seconds would give 35.
    EXPECT_NEAR(Time::Elapsed() - cheered, green + later[0] + later[1], 0.1);
    EXPECT_EQ(Level().FailNum, 0) << "this level does not mind a lost guest";
}

TEST_F(GuestTest, ANearerGuestOvertakesThoseStillWalkingButNobodyWhoWaits) {
    const auto after = [](const char* seconds) {
        return std::string(R"(11101,"CheckIn,Room,CheckOut",0,)") + seconds + ",,";
    };
    // The long delay before guest 2 lets guest 1 reach the desk while 2, 3 and 4 are still walking
    // when the queue is complete.
    Play({.level = 11105, .guests = {after("0"), after("5"), after("0.2"), after("0.2")}});
    RunUntil([] { return Place("desk").WaitGuests().size() == 4; });
    AttachControl& desk = Place("desk");
    Guest& last = *desk.WaitGuests().back();
    // Guest 4 leaves the end of the queue, is set down at the third place, nearer than 2 and 3
    // have come, and joins afresh. So 1, 2, 3, 4 becomes 1, 4, 2, 3: it passes the two who walk,
    // but not guest 1, who already waits.
    desk.RemoveGuestAt(3);
    last.StopMove();
    last.PlaceOn(desk.GetPosIndex(ActorType::Guest, 2));
    desk.MoveGuestToThis(last);
    EXPECT_EQ(Queue(desk), (std::vector{1, 4, 2, 3}));

    // Changing the order must also send the guests to new spots, so after the walk each position
    // has to match the rank in the queue.
    RunSeconds(4);
    for (int place = 0; place < 4; ++place)
        EXPECT_EQ(desk.WaitGuests()[place]->curPosIndex, desk.GetPosIndex(ActorType::Guest, place));
}

TEST_F(GuestTest, AWaveOfOrdersGoesToTheGuestsWhoAreAwakeAndWaitsForTheRest) {
    const std::string guest = R"(11101,"CheckIn,Room,CheckOut",1,0,,)";
    // The bar parts two waves of orders. Guests 1 and 2 take 11302 and 11303, which uses up the
    // first wave, and guest 3 then gets 11301 from the second.
    Play({.level = 11109, .guests = {guest, guest, guest}, .foods = "11302,11303|11301"});
    for (const char* room : {"room-heart", "room-moon", "room-leaf"}) {
        CheckIn(room);
        Await(room);
    }
    EXPECT_EQ(Entities().GetGuestById(1)->CurNeedId(), 11302);
    EXPECT_EQ(Entities().GetGuestById(2)->CurNeedId(), 11303);
    EXPECT_EQ(Entities().GetGuestById(3)->CurNeedId(), 11301);
}

TEST_F(GuestTest, LooksDoNotRepeatBeforeAllHaveBeenSeenAndEachComesWithItsOwnSkeleton) {
    StartLoggedIn();
    const auto& looks = GuestAniShineConfMgr::Instance().GetAllModel();
    // Looks tied to a particular order are not counted, since the row below asks for plain
    // CheckIn. The count is the length of one full round of looks.
    const size_t ordinary = std::ranges::count(looks, OrderType::Other, &GuestAniShineConf::targetorder);
    GoTo(11105);
    const GuestOrderConf row{
        .id = "g", .roomId = 11101, .path = {OrderType::CheckIn}, .selfneed = {}, .selfneedinterval = {}};

    // A guest who is put away while its skeleton is still loading must not spoil that look for the others.
    Entities().CreateGuest(row);
    RunFrames(5);
    for (size_t i = 0; i < ordinary; ++i) {
        // The guest goes back while its skeleton may still be loading. The desk's queue is cleared
        // as well, so that it does not go on holding a recycled guest. One turn per look takes the
        // whole round through this.
        Entities().Guests().back()->Recycle();
        Place("desk").ClearAllWait();
        Entities().CreateGuest(row);
    }
    // Begins a new round of looks, so that those handed out above do not count as already seen.
    Entities().ResetGuestSpinePath();
    // Rigs are compared by address: two guests with the same skeleton add one entry, and the size
    // then falls short of the number of looks.
    std::set<const Rig*> seen;
    for (size_t i = 0; i < ordinary; ++i) {
        Entities().CreateGuest(row);
        RunFrames(5);
        seen.insert(Entities().Guests().back()->GetObject()->Require<Skeleton>("Spine")->GetRig().get());
    }
    EXPECT_EQ(seen.size(), ordinary);
}

TEST_F(GuestTest, ASmileStillOnItsWayWhenTheGuestPaysFliesWhenItComes) {
    // The run's first smile is loaded afresh, and comes a frame after the need that asks for it.
    Play({.level = 11115, .guests = {"11101,CheckOut,0,0,,"}});
    Await("desk").OnSelfCheckOut();
    const auto flies = [] { return Scene::FindByName(kSmile) != nullptr; };
    const auto sounds = [] {
        for (const AudioSource* source : Scene::Root().GetComponentsInChildren<AudioSource>(true)) {
            if (source->IsPlaying() && source->Clip() && source->Clip()->name == "smile") return true;
        }
        return false;
    };
    RunUntil([&] { return flies() && sounds(); }, 1);
}

TEST_F(GuestTest, ASmileThatIsThereStaysAsItIsWhenPatienceStartsAgain) {
    Play({.level = 11115, .guests = {"11101,CheckOut,0,0,,"}});
    Guest& guest = Await("desk");
    RunUntil([&] { return HeldSmile(guest); }, 1);
    RunSeconds(1);
    const Skeleton* smile = HeldSmile(guest);
    // Keeps the playing entry rather than the clip's name, because the same clip started again
    // would have the same name.
    const int clip = smile->CurrentEntry(0);

    Fight().UesItem(LevelItemType::Patience);
    RunFrames(2);
    EXPECT_EQ(HeldSmile(guest), smile);
    EXPECT_EQ(smile->CurrentEntry(0), clip) << "its idle loop started again";
    guest.OnSelfCheckOut();
    RunUntil([&] { return !HeldSmile(guest) && Scene::FindByName(kSmile); }, 1);
}

TEST_F(GuestTest, ASmileGoesAtYellowOrWhenServedBelowGreenButOutlastsAJumpToRed) {
    Play({.level = 11115, .guests = {"11101,CheckOut,0,0,,", "11101,CheckOut,0,30,,"}});
    const auto smiling = [] { return Scene::FindByName(kSmile) != nullptr; };
    Guest& first = Await("desk");
    RunUntil(smiling);

    // The tutorial may move a guest from green straight to red; the smile waits for the service.
    first.ChangePatience(WaitType::Red);
    RunFrames(2);
    EXPECT_TRUE(smiling());
    Send("desk");
    EXPECT_FALSE(smiling()) << "served below green, it goes without flying";
    RunSeconds(1);
    EXPECT_FALSE(smiling());

    Guest& second = Await("desk");
    RunUntil(smiling);
    // No frame runs between this call and the check, so the smile has to go within the call
    // itself.
    second.ChangePatience(WaitType::Yellow);
    EXPECT_FALSE(smiling());
}

TEST_F(GuestTest, TaxisComeUntilEveryoneAtTheStopHasGone) {
    const std::string guest = ",PostStation,0,0.1,,";
    // The sixth guest comes long after the others and keeps the level open while the five at the
    // stop are driven away.
    Play({.level = 11108, .guests = {guest, guest, guest, guest, guest, "11101,CheckIn,0,200,,"}});
    RunUntil([] { return Place("taxi-stop").WaitGuests().size() == 5; });
    RunUntil([] { return Entities().Guests().empty(); }, 25);
}

TEST_F(GuestTest, AStepThatTheHotelLacksIsReportedAndPassedOver) {
    Play({.level = 11105, .guests = {R"(11101,"PreOrder,Room,CheckIn,Room,CheckOut",0,0,,)"}});
    CheckIn("room-heart");
    EXPECT_EQ(TakeErrors(), 2);
    EXPECT_EQ(Await("desk").GetCurOrderType(), OrderType::CheckOut);
}

// Guests are pooled across levels and hotels, and a singer, whose own figures have no clip row, keeps the row that it
// has: that of the figure that every guest starts with, or that of a guest who has gone before it.
struct SingerInTheWings : LevelTest, testing::WithParamInterface<std::optional<OrderType>> {};

TEST_P(SingerInTheWings, HasEveryClipThatItIsAskedForWhileItWaits) {
    Play({.level = 15115, .guests = {",CheckIn,0,200,,"}});
    const GuestOrderConf before{.id = "before",
                                .roomId = 0,
                                .path = {GetParam().value_or(OrderType::CheckIn)},
                                .selfneed = {15304},
                                .selfneedinterval = {100}};
    // With no order given, the singer gets a figure without a past. Otherwise a guest with that
    // order is created and put back first, so that the singer takes over its figure together with
    // the clip row it had.
    if (GetParam()) {
        Entities().CreateGuest(before);
        RunFrames(5);
        Guest& gone = *Entities().Guests().back();
        // A guest whose step has no place in this hotel has no target, hence the check. Where
        // there is one, its queue is cleared before the guest goes back to the pool.
        if (AttachControl* place = gone.TargetAttach()) place->ClearAllWait();
        gone.Recycle();
        // Taking the reports here leaves the count at the end to the singer alone.
        TakeErrors();  // this hotel has no bath house
    }
    const GuestOrderConf singer{
        .id = "singer", .roomId = 0, .path = {OrderType::Arena}, .selfneed = {15820}, .selfneedinterval = {1}};
    Entities().CreateGuest(singer);
    const Guest& waiting = Await("stage");
    EXPECT_EQ(waiting.GetObject()->Require<Skeleton>("Spine")->GetRig()->fileName, "singer-jazz.rig");
    // Through every stage of its patience, until it gives up.
    RunUntil([&] { return !waiting.HasNeed(); }, 200);
    EXPECT_EQ(TakeErrors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Looks, SingerInTheWings,
                         testing::Values(std::nullopt, OrderType::CheckIn, OrderType::BathHouse,
                                         OrderType::DoublePepLeft));

TEST_F(GuestTest, ASeatedGuestPaysOnlyForWhatItHasAskedFor) {
    Play({.level = 15115, .guests = {R"(,DoublePepLeft,0,0,"15304,15305","1,100")", "15101,CheckIn,0,200,,"}});
    Await("seat-left");
    Send("seat-left");
    const int paid = Level().golds;
    EXPECT_GT(paid, 0);
    // The first need was met by the Send before, and the second is 100 seconds away, so this visit
    // finds nothing asked for and must add no gold.
    Send("seat-left");
    EXPECT_EQ(Level().golds, paid);
}

}  // namespace
}  // namespace bellhop
