#include "level/facilities/Kitchen.h"
#include "level/facilities/MultiSouvenirs.h"
#include "level/facilities/Steamer.h"
#include "progression/upgrades/UpgradeCompontents.h"
#include "support/LevelTest.h"
#include "ui/animation/SpineAniHandle.h"

namespace bellhop {
namespace {

using FacilitiesTest = LevelTest;

constexpr char kLatecomer[] = ",CheckIn,0,200,,";

TEST_F(FacilitiesTest, AMakerFillsItsPlatesAndStartsAgainWhenOneIsTaken) {
    Play({.level = 11102, .guests = {kLatecomer}});
    const Machine& coffee = At<Machine>("coffee");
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
    RunUntil([&] { return chef.HasNeed(); });
    EXPECT_EQ(kitchen.MakedFoodNum(), kitchen.GetMakeNum() - 1);

    Send(chef.CurNeedId() == 14610 ? "fish" : "mushrooms");
    Send("kitchen");
    EXPECT_TRUE(kitchen.IsWorking());
    EXPECT_EQ(TheWaiter().leftHanderId.Value(), 0);

    // An ingredient does not keep for ever either.
    Send("fish");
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
    RunSeconds(3);
    EXPECT_FALSE(kitchen.GetChef()->HasNeed());
}

TEST_F(FacilitiesTest, TheSteamerTakesNoMoreFuelThanItHasRoomForDishes) {
    Play({.level = 13105, .guests = {kLatecomer}});
    const Steamer& steamer = At<Steamer>("steamer-fire");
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
    Place("garage").Facility()->OnGuestLeave();
    Await("valet");
    EXPECT_EQ(Place("garage").Facility()->GetObject()->Require<SpineAniHandle>("LanGan")->GetCurAniName(), "open");
}

}  // namespace
}  // namespace bellhop
