/*
 * Runs levels from scripted guest rows and checks how they are paid, won, lost, revived, retried
 * and left. Play sets up a level with its guests, foods and target; CheckIn, Await and Send move
 * the guests along, and RunUntil lets time pass until a condition holds. Results are read from
 * Level and Fight, and from the player's item counts, which go on beyond a single level. The last
 * test leaves levels aside and checks the camera's zoom.
 */
#include "core/tables/GlobalConfMgr.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Scene.h"
#include "level/scene/CameraController.h"
#include "progression/hotels/HotelConfigHepler.h"
#include "progression/items/ItemComponent.h"
#include "support/LevelTest.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

using FightLogicTest = LevelTest;

constexpr char kSleeper[] = R"(11101,"CheckIn,Room,CheckOut",0,0,,)";

TEST_F(FightLogicTest, AStayPaysAtTheDeskInTheRoomAndAtTheTill) {
    // These rows fix the sums below: the room gives 100 at check-in, 20 with the service and 300
    // at check-out, and the food gives 1000.
    ChangeRows("Chapter11_installation", {"11101,0,,,100,300,20,,11101,,,9,,0,,,Room,1",  //
                                          "11301,0,,,,,1000,,11101,,,,,0,,,Food,1"});
    Play({.level = 11106, .guests = {R"(11101,"CheckIn,Room,CheckOut",1,0,,)"}, .foods = "11301", .goldTarget = 1});
    const int matchKey = HotelConfigHepler::Instance().GetHotelMatchKeyGold();
    CheckIn("room-heart");
    EXPECT_EQ(Level().golds, 100 + matchKey);
    EXPECT_EQ(Level().matchkeyCount, 1);

    // The room earns with the coffee, and the wait is taken off before the booster doubles it.
    Guest& guest = Await("room-heart");
    RunUntil([&] { return guest.CurWaitType() == WaitType::Yellow; });
    Level().AddUesItem(LevelItemType::DoubleGold);
    Fight().UesItem(LevelItemType::DoubleGold);
    Send("coffee");
    Send("room-heart");
    // The room's 20 and the coffee's 1000 make 1020, less the deduction for waiting, times two.
    // With a deduction of 10 that is 2020, while doubling first would give 2030.
    const int coffee = 2 * (1020 - GlobalConfMgr::Instance().Int(1009));
    EXPECT_EQ(Level().golds, 100 + matchKey + coffee);
    EXPECT_EQ(TheWaiter().leftHanderId.Value(), 0);

    Await("desk");
    EXPECT_EQ(At("room-heart").Status(), RoomStatus::Clean);
    EXPECT_TRUE(Fight().Fighting()) << "reaching the target does not end a level";
    const int before = ItemComponent::Instance().Gold();
    Send("desk");
    RunUntil([] { return Level().isVictory; });
    // With the win comes the result window's line for the matched key.
    const int keyLine = Level().GetLevelVictoryRewards().at(2);
    // The 600 is the room's 300 doubled by the booster, which still holds at check-out. What was
    // earned earlier was level gold until the win, so the player's balance grows by the whole sum
    // at once.
    EXPECT_EQ(ItemComponent::Instance().Gold() - before, 100 + matchKey + coffee + 600 + keyLine);
}

TEST_F(FightLogicTest, ATimeOutFreesTheRoomsOfGuestsWhoAreSentAway) {
    Play({.level = 11105, .guests = {kSleeper, kSleeper, R"(11101,"CheckIn,Room,CheckOut",1,20,,)"}});
    RunUntil([] { return Place("desk").GetWaitingNum() == 2; });
    const Guest& upstairs = CheckIn("room-heart");
    Await("desk");
    Send("desk");
    ASSERT_TRUE(upstairs.IsWalking());
    ASSERT_EQ(At("room-moon").Status(), RoomStatus::StandBy);
    // Clock and guests are both stopped before the time is cut to one second, and the test itself
    // restarts just the clock.
    Fight().PauseFightTime();
    Entities().PauseGuest();
    Level().ChangeFightTime(1 - Level().fightTime.Value());
    Fight().ResumeFightTime();
    RunUntil([] { return Fight().Pause(); });
    EXPECT_EQ(Level().FailReason, FailCondition::TimeOut);

    Fight().OnReLive(ReliveType::Ad);
    const int gold = Level().golds;
    // The room was on StandBy when time ran out, and its guest has since been sent away, so this
    // tap must neither let it nor earn gold. The other room had already been given to the walking
    // guest and is left at Clean.
    Tap("room-moon");
    EXPECT_EQ(Level().golds, gold);
    EXPECT_EQ(At("room-moon").Status(), RoomStatus::Idle);
    EXPECT_EQ(At("room-heart").Status(), RoomStatus::Clean);
    EXPECT_EQ(Level().fightTime.Value(), Level().reliveCf[0].ad_add_time);
    EXPECT_FALSE(Await("desk").IsLeaving());
}

TEST_F(FightLogicTest, WhenTheGuestsRunOutThoseInTheHotelStillWalkOut) {
    Play({.level = 15115, .guests = {",DoublePepLeft,0,0,15304,200", R"(15101,"CheckIn,Room,CheckOut",0,0,,)"}});
    RunUntil([] { return Fight().Pause(); });
    EXPECT_EQ(Level().FailReason, FailCondition::GuestOver);
    EXPECT_EQ(Entities().Guests().size(), 2u);
    // The level is paused by now, so the way out must not depend on a running level.
    RunUntil([] { return Entities().Guests().empty(); }, 15);
}

struct LastBather : LevelTest, testing::WithParamInterface<int> {};

TEST_P(LastBather, EndsTheLevelOnceByLeavingInAnger) {
    // The parameter is the gold target. A target of 0 is met with no income, so the angry
    // departure ends in a win; 9999 is out of reach and gives GuestOver rather than LoseOrder. A
    // FailNum of 1 shows that one departure is not counted as two failures.
    const bool won = GetParam() == 0;
    Play({.level = 14112,
          .guests = {",BathHouse,0,0,14713,1"},
          .goldTarget = GetParam(),
          .conditions = FailCondition::LoseOrder});
    RunUntil([] { return !Fight().IsUndecided(); });
    EXPECT_EQ(Level().isVictory, won);
    EXPECT_EQ(Fight().Pause(), !won);
    EXPECT_EQ(Level().FailNum, won ? 0 : 1);
    EXPECT_EQ(Level().FailReason, won ? FailCondition::None : FailCondition::GuestOver);
}

INSTANTIATE_TEST_SUITE_P(Target, LastBather, testing::Values(0, 9999));

TEST_F(FightLogicTest, AGuestOnTheWayToItsCarIsNotCountedIntoTheNextPlay) {
    Play({.level = 15105, .guests = {R"(15101,"Valet,CheckIn,Room,CheckOut,CarPack",0,0,,)"}});
    Await("valet");
    Send("valet");
    const Guest& driver = CheckIn("room-heart");
    Await("till");
    Send("till");
    RunUntil([&] { return driver.GetCurOrderType() == OrderType::CarPack; });
    // The failure is set by hand; declining the revive and ending the target display then start
    // the level again while the driver is still on its way to its car.
    Level().FailReason = FailCondition::Throw;
    Fight().OnCanelReive();
    Fight().OnTargetShowEnd(true);

    RunUntil([] { return Entities().Guests().size() == 1; });
    EXPECT_TRUE(Fight().IsUndecided());
    // The new play ends when its own guest gives up.
    RunUntil([] { return Fight().Pause(); });
    EXPECT_EQ(Level().FailReason, FailCondition::GuestOver);
}

TEST_F(FightLogicTest, TheFirstLevelCostsNoEnergyThatIsNotThereAndItsRetrySeesTheBoosters) {
    Play({.level = kFirstLevel, .guests = {kSleeper}, .conditions = FailCondition::LoseGuest});
    // Takes exactly what is there, so the retry below has to start with a balance of zero.
    ItemComponent::Instance().SubItem(ItemId::Energy, ItemComponent::Instance().Energy);
    RunUntil([] { return !Fight().IsUndecided(); });
    EXPECT_EQ(Level().FailReason, FailCondition::LoseGuest);
    RunUntil([] { return WindowMgr::Instance().HasShow("FailWin"); });
    EXPECT_EQ(ItemComponent::Instance().Energy, 0);

    const float plainSpeed = TheWaiter().GetSpeed();
    ASSERT_TRUE(Fight().EnterLevel());
    // The boosters come after the retry has been accepted but before fighting starts, and must
    // still take effect.
    Level().AddUesItem(LevelItemType::DoubleGold);
    Level().AddUesItem(LevelItemType::MoveSpeed);
    RunUntil([] { return Fight().Fighting(); });
    EXPECT_EQ(Level().GoldRate, 2);
    EXPECT_GT(TheWaiter().GetSpeed(), plainSpeed);
}

TEST_F(FightLogicTest, EveryoneWalksAtTheSpeedOfTheHotelThatTheyAreIn) {
    Play({.level = 11105, .guests = {kSleeper}});
    const Guest& first = Await("desk");
    const float innSpeed = first.GetSpeed();
    Fight().OnExit();
    RunSeconds(1.5f);
    GoTo(12101);
    Enter();

    HotelConfigHepler& tables = HotelConfigHepler::Instance();
    // If both hotels had the same speed, the checks below would prove nothing. The guest object is
    // reused across hotels, so the reference from the first one must show the new speed.
    ASSERT_NE(tables.GetMoveSpeed(ActorType::Guest), innSpeed);
    EXPECT_EQ(&Await("desk"), &first);
    EXPECT_EQ(first.GetSpeed(), tables.GetMoveSpeed(ActorType::Guest));
    EXPECT_EQ(TheWaiter().GetSpeed(), tables.GetMoveSpeed(ActorType::Waiter));
}

TEST_F(FightLogicTest, ChangingHotelsAgainAndAgainLeavesNothingBehind) {
    StartLoggedIn();
    const auto tour = [] {
        for (int hotel = kFirstHotel + 4; hotel >= kFirstHotel; --hotel) {
            ItemComponent::Instance().AddItemNum(ItemId::Energy, 1);
            GoTo(MainLevelId(hotel, 25));
            Enter();
            RunSeconds(20);
            // The guests and their cars are still about when the scene goes.
            Fight().OnExit();
            RunSeconds(1.1f);
        }
        return Scene::Root().GetComponentsInChildren<Graphic>(true).size();
    };
    tour();
    // The first tour may still fill pools, so the count is taken after the second. Seven more and
    // the final one make ten tours of five hotels, and a single graphic left behind per tour would
    // raise the count.
    const size_t settled = tour();
    for (int i = 0; i < 7; ++i) tour();
    EXPECT_EQ(tour(), settled);
}

TEST_F(FightLogicTest, AZoomThatIsCutShortOrChangesNothingLeavesInputFree) {
    StartLoggedIn();
    CameraController& camera = CameraController::Instance();
    camera.SetBounds({-20, -10}, {20, 10}, 2000, 2000);
    camera.FocusPoint({5, 0}, true);
    int ended = 0;
    // The callbacks add different amounts so that the sum tells which ran: 1 means the second
    // alone, 10 the interrupted one alone, and 11 both.
    camera.EnterLevel([&] { ended += 10; });
    RunSeconds(0.3f);
    camera.EnterMain([&] { ++ended; });
    EXPECT_FALSE(WindowMgr::Instance().CanClick());
    RunSeconds(1.2f);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(WindowMgr::Instance().CanClick());
    EXPECT_EQ(Camera::Main()->GetObject()->Position(), Vec2{});
}

}  // namespace
}  // namespace bellhop
