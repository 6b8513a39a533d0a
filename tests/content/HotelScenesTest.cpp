// The rules that level play takes for granted in a hotel's scene, and between the scene and its tables.
#include <set>

#include "content/HotelContent.h"
#include "core/util/VUtils.h"
#include "engine/assets/Content.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "level/facilities/HotelInstallationModel.h"
#include "level/scene/SceneControl.h"
#include "level/scene/StandPosMap.h"
#include "level/vehicles/CarConf.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/upgrades/UpgradeCompontents.h"

namespace bellhop {
namespace {

using namespace testing;
using Kind = HotelInstallationType;

// Builds the level scene of the hotel under test and offers lookups and checks that join its
// places to the table rows. The helpers report failures by place, item or node, and the tests add
// the place or level with SCOPED_TRACE.
class HotelScene : public HotelContent {
protected:
    HotelScene() {
        LevelCompontents::Instance().ChangeCurChapterId(hotel);
        // Below an inactive object, so that it stays as it was written.
        Object* shelf = Object::Create("shelf");
        shelf->SetActive(false);
        const Object* root = Content::FindTemplate(Format("Level_{}", hotel))->Instantiate(shelf);
        scene = root->Require<SceneControl>(".");
        map = root->Require<StandPosMap>(".");
    }

    // The place must have a model bound to it, so callers check that first. An id without a row
    // throws.
    const HotelInstallationConf& RowOf(const AttachControl& place) const {
        return Installation(place.bindSceneThing->thingId);
    }
    // Check-out falls back to the check-in place when the scene has none of its own. The result is
    // null if neither exists.
    const AttachControl* PlaceOf(OrderType step) const {
        const AttachControl* place = scene->GetAttachControl(step);
        return !place && step == OrderType::CheckOut ? PlaceOf(OrderType::CheckIn) : place;
    }
    // An end that cannot be reached would be walked to through the walls.
    void ExpectWay(int from, int to) const {
        // way[1] is the first move, and it must be a neighbour of the start. Equal ends pass
        // before way[1] is read, as such a way may have no second node.
        const std::vector<int> way = map->GetMovePosList(from, to);
        EXPECT_TRUE(from == to || bellhop::Contains(map->GetPosData(from)->adjacent, way[1])) << from << " to " << to;
    }
    // Follows an item back through whatever it is made from, and each source on the way must be
    // open by the given level. A need of 0 or less ends the chain. The needs must not form a
    // circle, or this would not return.
    void ExpectObtainable(int item, int levelId) const {
        const AttachControl* source = scene->GetAttachControlByOutId(item);
        ASSERT_TRUE(source) << item;
        EXPECT_LE(RowOf(*source).unlock, levelId) << item;
        for (const NeedAndOut& pair : source->bindSceneThing->needAndOutList) {
            if (pair.outId == item && pair.needId > 0) ExpectObtainable(pair.needId, levelId);
        }
    }
    // The ending is added to the path from the tables, so "-half" asks for a second sprite beside
    // the plain one.
    void ExpectIcons(int id, OrderType step, std::string_view ending = "") const {
        const std::string name = tables.GetNeedResPath(id, step) + std::string(ending);
        EXPECT_TRUE(Content::FindSprite(name)) << name;
    }

    SceneControl* scene;
    const StandPosMap* map;
};

TEST_P(HotelScene, FacilitiesHaveWhatTheirKindsNeed) {
    // The negations turn both pointers into booleans, and they differ only when exactly one of the
    // places exists.
    EXPECT_NE(!PlaceOf(OrderType::Room), !PlaceOf(OrderType::DinnerTable)) << "rooms or tables, never both";
    ExpectObtainable(scene->curCleanId, MainLevelId(hotel, 1));
    for (const AttachControl& place : scene->attachCtls) {
        SCOPED_TRACE(place.name);
        const HotelInstallationModel* model = place.bindSceneThing;
        // A place with no model has no table row, so nothing here applies to it.
        if (!model) continue;
        const HotelInstallationConf& row = RowOf(place);
        EXPECT_NE(row.installationType, Kind::Food);
        // Each of them has nothing to do at the other's places. The rest choose their staff with the tap.
        using enum OrderType;
        const std::array counters{CheckIn,   CheckOut, PreOrder,      PreCheckOut,
                                  PostOrder, Arena,    DoublePepLeft, DoublePepRight};
        // Equality checks both directions: every counter has a receptionist, and no other place
        // does.
        EXPECT_EQ(model->characterType == ActorType::Receptionist, bellhop::Contains(counters, place.attachType));
        // No count in the row may exceed the number of put places, so counts of 1, 2 and 3 need at
        // least three of them.
        EXPECT_THAT(row.count, Each(Le(std::ssize(model->putPlace))));
        if (row.installationType == Kind::Room || row.installationType == Kind::DinnerTable) {
            EXPECT_FALSE(model->needGuestForMove);
            EXPECT_EQ(row.unlock, MainLevelId(hotel, 1)) << "a room takes guests even while it is locked";
        }
        if (row.installationType == Kind::Valet || row.installationType == Kind::CarPack) {
            // Guest positions 0 and 1 must be different nodes at these two kinds.
            EXPECT_NE(place.GetPosIndex(ActorType::Guest, 0), place.GetPosIndex(ActorType::Guest, 1));
        }
    }
}

TEST_P(HotelScene, TapsAreUnambiguousAndClearOfTheButtons) {
    // The part of a 16:9 level view between the bars at the top and the boosters and hands at the bottom.
    const float halfWidth = scene->FightWidth() / 200;
    const float halfHeight = halfWidth * 9 / 16;
    // For example, a FightWidth of 1280 gives half sizes of 6.4 and 3.6, and a field from -2.808
    // to 2.88 in height.
    const Rect field{{-halfWidth, -0.78f * halfHeight}, {halfWidth, 0.8f * halfHeight}};
    for (const AttachControl& place : scene->attachCtls) {
        SCOPED_TRACE(place.name);
        const Rect& rect = place.TapRect();
        const bool tappable = place.bindSceneThing && place.attachType != OrderType::CarPack;
        // A place that takes no taps must have an empty rectangle, just as a tappable one must
        // not.
        ASSERT_EQ(rect.Size().x > 0 && rect.Size().y > 0, tappable);
        if (!tappable) continue;
        // Cars stop in the street, between the buttons.
        EXPECT_TRUE(place.attachType == OrderType::Valet || (field.Contains(rect.min) && field.Contains(rect.max)));
        // The one hit must be the place itself. Only centres are tried, so rectangles may overlap
        // at their edges as long as no centre is covered by another.
        EXPECT_EQ(
            std::ranges::count_if(scene->attachCtls, [&](auto& other) { return other.CheckClick(rect.Center()); }), 1);
    }
}

TEST_P(HotelScene, EveryoneCanWalkWhereTheyAreSent) {
    using enum OrderType;
    for (const AttachControl& place : scene->attachCtls) {
        if (!place.bindSceneThing) continue;
        // Staff set out from the waiters' starting node or from the reception. Each way is also
        // checked in reverse, because ExpectWay looks only at the neighbours of the node it starts
        // from.
        for (const int start : {scene->waiterBornIndex, PlaceOf(CheckIn)->GetPosIndex(ActorType::Receptionist)}) {
            ExpectWay(start, place.GetPosIndex(ActorType::Waiter));
            ExpectWay(place.GetPosIndex(ActorType::Waiter), start);
        }
    }

    // Many guests can share a path, and the set has each one walked only once.
    std::set<std::vector<OrderType>> paths;
    for (const GuestOrderConf& guest : tables.GetHotelGuestOrderConfs(hotel)) paths.insert(guest.Path());
    // Taken by value, because the walk out may be added to it below.
    for (std::vector<OrderType> path : paths) {
        if (path.front() == Arena) continue;
        const bool seated = path.front() == DoublePepLeft || path.front() == DoublePepRight;
        // Guests already seated at the start, and those whose path ends at the post station, do
        // not walk to the exit.
        if (!seated && path.back() != PostStation) path.push_back(Leave);
        int node = seated ? 63 : 0;
        for (const OrderType step : path) {
            ASSERT_TRUE(PlaceOf(step)) << NameOf(step);
            const int next = PlaceOf(step)->GetPosIndex(ActorType::Guest);
            // Checks one leg and moves on to its end. A path of CheckIn and Room gives node 0 to
            // CheckIn, CheckIn to Room, and Room to Leave.
            ExpectWay(std::exchange(node, next), next);
        }
    }

    // Hotels without a post station skip this. The taxi must get from its starting node to the
    // stop and on to the exit, and guests must get from the stop to each seat.
    if (const AttachControl* stop = PlaceOf(PostStation)) {
        ExpectWay(scene->taxiBornIndex, stop->GetPosIndex(ActorType::Taxi));
        ExpectWay(stop->GetPosIndex(ActorType::Taxi), PlaceOf(Leave)->GetPosIndex(ActorType::Taxi));
        for (const int seat : CarConfMgr::Instance().GetModel(hotel)->posindex)
            ExpectWay(stop->GetPosIndex(ActorType::Guest), seat);
    }
    if (const AttachControl* kitchen = PlaceOf(Kitchen)) {
        // Pins the chef to node 26, from which the ways to the ingredients are checked below.
        EXPECT_EQ(kitchen->GetPosIndex(ActorType::Chef), 26);
        for (const int ingredient : {14610, 14611}) {
            // Both ingredients must be open as soon as the kitchen is, not merely by the first
            // level that asks for them.
            ExpectObtainable(ingredient, RowOf(*kitchen).unlock);
            ExpectWay(26, scene->GetAttachControlByOutId(ingredient)->GetPosIndex(ActorType::Chef));
        }
    }
    if (PlaceOf(BathHouse)) {
        // The first two legs go there and back between 31 and 21. The other four form a round: 49,
        // 47, 50, 46 and back to 49.
        for (const auto& [from, to] : {std::pair(31, 21), {21, 31}, {49, 47}, {47, 50}, {50, 46}, {46, 49}})
            ExpectWay(from, to);
    }
    if (const AttachControl* garage = PlaceOf(CarPack)) {
        // Guests come to the garage from node 78 and waiters from node 79.
        ExpectWay(78, garage->GetPosIndex(ActorType::Guest));
        ExpectWay(79, garage->GetPosIndex(ActorType::Waiter));
    }
}

TEST_P(HotelScene, LevelsAskOnlyForWhatIsOpen) {
    for (const auto& [id, level] : Levels()) {
        SCOPED_TRACE(id);
        for (const FoodOrder& wave : level.FoodOrders()) {
            // The whole chain behind a food is checked, so an ingredient that opens later than
            // this level fails here too.
            for (const int food : wave.foods) ExpectObtainable(food, id);
        }
        for (const GuestOrderConf* guest : level.GuestOrderDatas()) {
            for (const OrderType step : guest->Path()) {
                const AttachControl* place = PlaceOf(step);
                // Leaves the test at a missing place, since the next line reads through the
                // pointer.
                ASSERT_TRUE(place);
                // A place with nothing bound to it has no unlock level and counts as open.
                EXPECT_TRUE(!place->bindSceneThing || RowOf(*place).unlock <= id) << NameOf(step);
            }
            for (const int need : guest->selfneed) EXPECT_LE(Installation(need).unlock, id);
        }
    }
}

TEST_P(HotelScene, EveryWishHasAnIconAtEveryUpgradeLevel) {
    using enum OrderType;
    // Run once before any upgrade and again after each one, as the icon names are looked up anew
    // every time.
    const auto expectAllIcons = [&] {
        for (const AttachControl& place : scene->attachCtls) {
            const HotelInstallationModel* model = place.bindSceneThing;
            if (!model) continue;
            if (place.attachType == Room || place.attachType == DinnerTable) ExpectIcons(model->thingId, CheckIn);
            if (place.attachType == PreOrder || place.attachType == PostOrder) {
                ExpectIcons(model->thingId, place.attachType);
                // An order place needs two icons, one for its own step and one for Other.
                ExpectIcons(model->thingId, Other);
            }
            for (const NeedAndOut& pair : model->needAndOutList) {
                // The cleaning item is left out, so it may do without an icon.
                if (pair.outId > 0 && pair.outId != scene->curCleanId) ExpectIcons(pair.outId, Other);
            }
        }
        for (const GuestOrderConf& guest : tables.GetHotelGuestOrderConfs(hotel)) {
            for (const int need : guest.selfneed) {
                // A souvenir stop anywhere in the path decides first. Otherwise a guest who starts
                // at CheckIn uses the Other icon, and one who starts at, say, PreOrder uses the
                // PreOrder icon.
                ExpectIcons(need, bellhop::Contains(guest.Path(), SouvenirsShow) ? SouvenirsShow
                                  : guest.FirstPlace() == CheckIn                ? Other
                                                                                 : guest.FirstPlace());
                if (bellhop::Contains(guest.Path(), DropOff)) ExpectIcons(need, Other, "-half");
            }
        }
    };
    expectAllIcons();
    for (const InstallationRecommend& step : tables.GetHotelRecommend(hotel)) {
        // The steps are applied in the order of the recommendations and not undone, so each check
        // sees the upgrades made so far.
        UpgradeCompontents::Instance().ChangeLv(step.id);
        expectAllIcons();
    }
}

// Each test is named after its hotel number, so a failure shows which hotel it belongs to.
INSTANTIATE_TEST_SUITE_P(Hotels, HotelScene, EveryHotel(), PrintToStringParamName());

}  // namespace
}  // namespace bellhop
