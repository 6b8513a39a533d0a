/*
 * Checks the places of a hotel as the player uses them, among them machines, kitchen, steamer,
 * souvenir shelf, luggage and stage. Play or Enter starts a level, At gives the typed facility
 * behind a place, and Send and Tap act on a place by its name. Facilities also work on their own
 * as time passes, so the tests wait with RunUntil or RunSeconds before they look at the result.
 * The kitchen test keeps its reference while it leaves the level and enters it again.
 */
#include "engine/animation/Skeleton.h"
#include "level/facilities/Arena.h"
#include "level/facilities/Kitchen.h"
#include "level/facilities/MultiSouvenirs.h"
#include "level/facilities/Steamer.h"
#include "progression/upgrades/UpgradeCompontents.h"
#include "support/LevelTest.h"
#include "ui/animation/SpineAniHandle.h"

namespace bellhop {
namespace {

using FacilitiesTest = LevelTest;

// The 200 is the delay in seconds before this guest comes. It keeps the level open with nobody to
// serve while a test looks at a facility.
constexpr char kLatecomer[] = ",CheckIn,0,200,,";

TEST_F(FacilitiesTest, AMakerFillsItsPlatesAndStartsAgainWhenOneIsTaken) {
    Play({.level = 11102, .guests = {kLatecomer}});
    const Machine& coffee = At<Machine>("coffee");
    // The machine starts by itself and stops once its plates are full, so taking one dish sets it
    // to work again.
    RunUntil([&] { return !coffee.IsWorking(); });
    EXPECT_EQ(coffee.MakedFoodNum(), coffee.GetMakeNum());
    Send("coffee");
    EXPECT_EQ(coffee.MakedFoodNum(), coffee.GetMakeNum() - 1);
    EXPECT_TRUE(coffee.IsWorking());

    Tap("cake");
    EXPECT_EQ(TheWaiter().GetOrderNum(), 0) << "it is still locked";
}

TEST_F(FacilitiesTest, TheChefFetchesWhatNobodyBringsAndHisDishesSpoil) {
    Play({.level = 14105, .guests = {kLatecomer}});
    const Kitchen& kitchen = At<Kitchen>("kitchen");
    const Chef& chef = *kitchen.GetChef();
    RunUntil([&] { return chef.IsWalking(); });
    RunUntil([&] { return kitchen.MakedFoodNum() == kitchen.GetMakeNum(); });
    EXPECT_FALSE(chef.HasNeed());
    // With all plates full the chef wants nothing. His need comes back when a dish spoils, which
    // is why the kitchen is then one short.
    RunUntil([&] { return chef.HasNeed(); });
    EXPECT_EQ(kitchen.MakedFoodNum(), kitchen.GetMakeNum() - 1);

    Send(chef.CurNeedId() == 14610 ? "fish" : "mushrooms");
    Send("kitchen");
    EXPECT_TRUE(kitchen.IsWorking());
    EXPECT_EQ(TheWaiter().leftHanderId.Value(), 0);

    // An ingredient does not keep for ever either.
    Send("fish");
    // Stops half a second before the ingredient's time is up; the second that follows passes that
    // moment by another half.
    RunSeconds(UpgradeCompontents::Instance().GetWaitTime(14610) - 0.5f);
    EXPECT_EQ(TheWaiter().leftHanderId.Value(), 14610);
    RunSeconds(1);
    EXPECT_EQ(TheWaiter().leftHanderId.Value(), 0);
}

TEST_F(FacilitiesTest, ANewKitchenHasNoChefAtFirstAndAnUpgradedOneAsksForNothingAfterTheLevel) {
    StartLoggedIn();
    GoTo(14103);
    GoTo(14104);
    Enter();
    const Kitchen& kitchen = At<Kitchen>("kitchen");
    // Already standing at the kitchen, the waiter is there before the chef has come, so the
    // kitchen is used while it still has none.
    TheWaiter().PlaceOn(Place("kitchen").GetPosIndex(ActorType::Waiter));
    ASSERT_EQ(kitchen.GetChef(), nullptr);
    Send("kitchen");
    RunUntil([&] { return kitchen.GetChef() && kitchen.GetChef()->HasNeed(); }, 3);

    Fight().OnExit();
    RunSeconds(2);
    UpgradeCompontents::Instance().ChangeLv(kitchen.ThingId());
    Enter();
    EXPECT_EQ(kitchen.CurLv(), 2);
    Fight().OnExit();
    // The chef had a need within three seconds further up, so the same wait is long enough for one
    // to show here if leaving did not prevent it.
    RunSeconds(3);
    EXPECT_FALSE(kitchen.GetChef()->HasNeed());
}

TEST_F(FacilitiesTest, TheSteamerTakesNoMoreFuelThanItHasRoomForDishes) {
    Play({.level = 13105, .guests = {kLatecomer}});
    const Steamer& steamer = At<Steamer>("steamer-fire");
    // Sends once more than there is room for: with room for 3, i runs from 0 to 3, which makes
    // four sends.
    for (int i = 0; i <= steamer.GetMakeNum(); ++i) Send("steamer-fire");
    RunUntil([&] { return !steamer.IsWorking(); });
    EXPECT_EQ(steamer.MakedFoodNum(), steamer.GetMakeNum());

    // Nor does her refusal stay over her head when the level ends.
    Tap("steamer-fire");
    const Object& tip = *TheReceptionist().GetObject()->Require("CharacterTip");
    EXPECT_TRUE(tip.IsActiveSelf());
    Fight().OnExit();
    EXPECT_FALSE(tip.IsActiveSelf());
}

TEST_F(FacilitiesTest, TheShelfSellsWhatIsOnItInPlaceOfAKindThatIsStillToCome) {
    Play({.level = 13113, .guests = {",SouvenirsShow,0,0,13306,0", kLatecomer}});
    const int kind = Await("souvenir-sale").CurNeedId();
    EXPECT_EQ(kind, 13305);
    Send("souvenir-sale");
    EXPECT_EQ(Level().golds, 0);

    // Two trips to the stock fill both hands. The first put-down fills the shelf, so the second
    // leaves 13304 in the right hand, and the sale that follows has to make do with a kind the
    // guest did not ask for.
    for (const char* place : {"stock", "stock", "souvenir-stock", "souvenir-stock"}) Send(place);
    EXPECT_EQ(TheWaiter().rightHanderId.Value(), 13304) << "a full shelf takes no more";
    Send("souvenir-sale");
    EXPECT_GT(Level().golds, 0);
    EXPECT_TRUE(At<MultiSouvenirs>("souvenir-sale").HasNeedId(kind));
}

TEST_F(FacilitiesTest, LuggageWaitsOnTheShelfAndItsOwnerWaitsForIt) {
    const std::string guest = R"(12101,"CheckIn,DropOff,Room,CheckOut",0,0,12304,0)";
    Play({.level = 12109, .guests = {guest, guest}});
    CheckIn("room-heart");
    const Guest& second = CheckIn("room-moon");
    RunSeconds(30);
    EXPECT_TRUE(At("room-heart").HasHalfShowDrop());
    EXPECT_EQ(second.GetCurOrderType(), OrderType::DropOff) << "the shelf has one place";

    // Taking the first guest's luggage frees the one place, so that the second guest can put its
    // own down and go on to its room.
    Send("luggage");
    EXPECT_TRUE(At("room-moon").HasHalfShowDrop());
    const int before = Level().golds;
    Send("room-heart");
    EXPECT_GT(Level().golds, before);
    Await("till");
    EXPECT_FALSE(At("room-heart").HasShowDrop());
}

TEST_F(FacilitiesTest, TheBarrierOpensEvenAfterACloseLeftOverFromTheLastPlay) {
    Play({.level = 15105, .guests = {R"(15101,"Valet,CheckIn,Room,CheckOut,CarPack",0,3,,)"}});
    // Closes the barrier before a car has come. The guest with the car arrives three seconds into
    // the level, and the barrier must open for it all the same.
    Place("garage").Facility()->OnGuestLeave();
    Await("valet");
    EXPECT_EQ(Place("garage").Facility()->GetObject()->Require<SpineAniHandle>("LanGan")->GetCurAniName(), "open");
}

TEST_F(FacilitiesTest, TheStageLightsGoOutOnceAndStayOut) {
    Play({.level = 15109, .guests = {kLatecomer}});
    Arena& stage = At<Arena>("stage");
    // A clip that holds its end completes no more; one that loops completes at every turn.
    const auto watch = [&](const char* name) {
        Skeleton* skeleton = stage.GetObject()->Require<SpineAniHandle>(name)->GetSkeleton();
        // The count is shared because the handler stays with the skeleton after watch has
        // returned.
        const auto ends = std::make_shared<int>(0);
        skeleton->onComplete.Add([ends] { ++*ends; });
        return std::pair{skeleton, ends};
    };
    const auto [lights, lightEnds] = watch("Light");
    const auto [crowd, crowdEnds] = watch("QunZong");

    struct Case {
        const char* when;
        std::function<void()> act;
        bool crowdHolds;  // otherwise it goes on with its "noone"
    };
    const Case cases[] = {
        {"at the start", [] {}, true},
        {"after an angry singer", [&] { stage.OnSingerAngry(); }, false},
        {"after a song", [&] { stage.OnSingerLeave(); }, false},
        {"after a guest who never sang", [&] { stage.OnGuestLeave(); }, false},
    };
    for (const Case& c : cases) {
        c.act();
        // Three seconds let the closing clips run out. Whether completions go up in the next two
        // then tells a clip that holds from one that loops, even where both have the same name.
        RunSeconds(3);
        const int lightsBefore = *lightEnds, crowdBefore = *crowdEnds;
        RunSeconds(2);
        EXPECT_EQ(lights->CurrentClip(0), "close") << c.when;
        EXPECT_EQ(*lightEnds, lightsBefore) << c.when;
        EXPECT_EQ(crowd->CurrentClip(0), "noone") << c.when;
        EXPECT_EQ(*crowdEnds == crowdBefore, c.crowdHolds) << c.when;
    }
}

}  // namespace
}  // namespace bellhop
