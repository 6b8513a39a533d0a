// Every shipped table parses, and every id that one of them names exists. The hotels' own have a file to themselves.
#include "core/sound/SoundMgr.h"
#include "core/tables/ConfigsMgr.h"
#include "core/tables/GlobalConfMgr.h"
#include "core/tables/StringConfMgr.h"
#include "core/util/VUtils.h"
#include "engine/assets/Content.h"
#include "level/boosters/LevelItemConf.h"
#include "level/guests/GuestAniShineConf.h"
#include "level/staff/Receptionist.h"
#include "level/staff/Waiter.h"
#include "level/vehicles/CarConf.h"
#include "liveevents/battlepass/BattlePassCompontent.h"
#include "liveevents/league/LeagueConf.h"
#include "liveevents/signin/SignComponent.h"
#include "liveevents/tasks/TaskConf.h"
#include "liveevents/winstreak/WinStreakComponent.h"
#include "offers/adladder/WatchAdCompontents.h"
#include "offers/giftbags/UserPayConf.h"
#include "offers/giftcodes/GiftCodeComponent.h"
#include "offers/store/StoreConf.h"
#include "progression/features/FunctionOpenCompontents.h"
#include "progression/hotels/HotelConfigHepler.h"
#include "progression/items/ItemConf.h"
#include "progression/outfits/DressedConf.h"
#include "progression/profile/HeadConf.h"
#include "progression/profile/RoleNameConf.h"
#include "progression/rewards/GiftPackConf.h"
#include "support/GameTest.h"

namespace bellhop {
namespace {

// Works for any manager that offers Instance() and GetAllModel().
template <class Table>
const auto& RowsOf() {
    return Table::Instance().GetAllModel();
}

// The caller names Table and lets Key be deduced. A bare brace list does not allow that, which is
// why calls with single values write std::vector{...}. The helpers below fix the key to int and so
// take {a, b} directly.
template <class Table, class Key>
void ExpectRows(const std::vector<Key>& keys) {
    for (const Key& key : keys) {
        // A value-initialized key is 0 for a number and empty for a string, so one comparison
        // serves both kinds.
        if (key == Key()) continue;
        EXPECT_TRUE(Table::Instance().HasModel(key)) << "no row " << key << " in " << typeid(Table).name();
    }
}

// In all of these, 0 and the empty text name nothing.
void ExpectItems(const std::vector<int>& ids) {
    ExpectRows<ItemConfMgr>(ids);
}
// Each entry is an id of its own here, not the end of a range as in the helper of the same name in
// HotelTablesTest.cpp: {5, 9} looks up two rows, not five.
void ExpectStrings(const std::vector<int>& ids) {
    ExpectRows<StringConfMgr>(ids);
}
void ExpectSounds(const std::vector<int>& ids) {
    ExpectRows<SoundConfMgr>(ids);
}
void ExpectSprite(const std::string& name) {
    EXPECT_TRUE(name.empty() || Content::FindSprite(name)) << "no sprite " << name;
}
// The caller supplies the ending, since the kind of file follows from the column or, for sounds,
// from another field of the row.
void ExpectFile(const std::string& address, std::string_view ending) {
    EXPECT_TRUE(address.empty() || Content::PathOf(Content::FileName(address, ending))) << "no file " << address;
}
// Anything below the first level means "from the start".
void ExpectLevel(int id) {
    EXPECT_TRUE(id < kFirstLevel || HotelConfigHepler::Instance().HasLevel(id)) << "no level " << id;
}

// Runs `check` on each row, and names the row in what fails.
template <class Table, class Check>
void ForEachRow(Check check) {
    // The rows need an id field for the trace. The trace lasts for one call of check, and a failed
    // ASSERT inside check leaves only that call, so the remaining rows are still looked at.
    for (const auto& row : RowsOf<Table>()) {
        SCOPED_TRACE(testing::Message() << typeid(Table).name() << " row " << row.id);
        check(row);
    }
}

// The fold calls one small lambda per table, from left to right. An empty table is reported by
// name and does not keep the next ones from being tried.
template <class... Tables>
void ExpectFilled() {
    ([] { EXPECT_FALSE(RowsOf<Tables>().empty()) << typeid(Tables).name(); }(), ...);
}

struct ShippedTablesTest : GameTest {
    ShippedTablesTest() { StartBare(); }
};

// A malformed cell logs an error, which fails the test.
TEST_F(ShippedTablesTest, EveryTableParses) {
    // These lists have to name each shipped table apart from the Chapter ones, and have to run
    // before the loop below.
    ExpectFilled<GlobalConfMgr, StringConfMgr, SoundConfMgr>();
    ExpectFilled<HotelsConfMgr, ItemConfMgr, GiftPackConfMgr, FunctionOpenConfMgr, DressedConfMgr, HeadConfMgr,
                 RoleNameConfMgr>();
    ExpectFilled<CarConfMgr, GuestAniShineConfMgr, ReceptionistAniShineConfMgr, WaiterAniShineConfMgr,
                 LevelItemConfMgr>();
    ExpectFilled<StoreConfMgr, UserPayConfMgr, GiftCodeConfMgr>();
    ExpectFilled<TaskConfMgr, BattlePassConfMgr, GatherConfMgr, LeagueRankConfMgr, WinStreakConfMgr, SignConfMgr>();
    // A text that ConfigsMgr still hands out at this point counts as a table that nobody has read.
    // Were this loop to run before the lists above, it would report tables that are in them. A new
    // table therefore has to be added to one of the lists.
    for (const std::string& file : Content::FilesEndingIn(".csv")) {
        // Cuts at the last dot, so only the ending goes: ItemList.csv becomes ItemList.
        const std::string name = file.substr(0, file.rfind('.'));
        EXPECT_TRUE(name.starts_with("Chapter") || !ConfigsMgr::Instance().GetTextAsset(name))
            << "the lists above lack the table " << name;
    }
}

TEST_F(ShippedTablesTest, SoundsAndPeople) {
    ForEachRow<SoundConfMgr>([](const SoundConf& row) {
        // Music is looked for as .mp3 and any other type as .wav, so a wrong soundType shows up as
        // a missing file. The two lists below lead back into this same table.
        ExpectFile(row.res, row.soundType == SoundType::Music ? ".mp3" : ".wav");
        ExpectSounds(row.mutexsoundid);
        ExpectSounds(row.mutexandstopsoundid);
    });
    ForEachRow<CarConfMgr>([](const CarConf& row) {
        ExpectFile(row.path, ".prefab");
        ExpectSounds({row.movesound, row.idlesound});
    });
    // Walked without ForEachRow, so no row id is traced, and a failure is told only by the address
    // or sound id in the helper's own message.
    for (const GuestAniShineConf& row : RowsOf<GuestAniShineConfMgr>()) {
        ExpectFile(row.name, ".rig");
        ExpectSounds({row.angrysound, row.happysound});
    }
}

TEST_F(ShippedTablesTest, Progression) {
    ForEachRow<ItemConfMgr>([](const ItemConf& row) {
        // The name is required, while the two sprites may be left empty.
        EXPECT_FALSE(row.name.empty());
        ExpectSprite(row.icon);
        ExpectSprite(row.lightBg);
    });
    ForEachRow<GiftPackConfMgr>([](const GiftPackConf& row) { ExpectItems(row.itemid); });
    ForEachRow<FunctionOpenConfMgr>([](const FunctionOpenConf& row) { ExpectLevel(row.limit); });
    ForEachRow<LevelItemConfMgr>([](const LevelItemConf& row) {
        // The first entry of the price is an item id. A missing price becomes 0, which ExpectItems
        // skips, and the guard keeps price[0] from reading an empty list.
        ExpectItems({row.itemid, row.price.empty() ? 0 : row.price[0]});
        ExpectLevel(row.unlock);
    });
    ForEachRow<DressedConfMgr>([](const DressedConf& row) {
        // The last four digits of an outfit's id are the id of its item: 12001 % 10000 gives 2001.
        ExpectItems({row.id % 10000});
        // Only the item of each price is looked up; the amount is not checked.
        for (const auto& [item, amount] : row.price) ExpectItems({item});
        ExpectStrings({row.style, row.unlock});
        ExpectRows<HotelsConfMgr>(row.targetmap);
        ExpectFile(row.skeletonData, ".rig");
    });
    ForEachRow<HeadConfMgr>([](const HeadConf& row) {
        ExpectSprite(row.res);
        ExpectStrings({row.language});
        // An absent level becomes 0, which is below the first level and passes.
        ExpectLevel(row.unlockLevel.value_or(0));
    });
}

TEST_F(ShippedTablesTest, LiveEvents) {
    ForEachRow<TaskConfMgr>([](const TaskConf& row) {
        ExpectItems(row.reward);
        ExpectStrings({row.des});
        ExpectSprite(row.icon);
        ExpectLevel(row.unlockmission);
    });
    ForEachRow<BattlePassConfMgr>([](const BattlePassConf& row) {
        EXPECT_EQ(row.RepeatLevel(), row.FreeLevels());
        ExpectRows<GiftPackConfMgr>(row.freegift);
        ExpectRows<GiftPackConfMgr>(row.goldgift);
        ExpectSprite(row.winbg);
    });
    ForEachRow<GatherConfMgr>([](const GatherConf& row) {
        ExpectRows<GiftPackConfMgr>(row.gifts);
        ExpectRows<GiftPackConfMgr>(row.allScoreGifts);
        ExpectStrings(row.language);
        for (const std::string& sprite : row.res) ExpectSprite(sprite);
    });
    ForEachRow<LeagueRankConfMgr>([](const LeagueRankConf& row) {
        ExpectRows<GiftPackConfMgr>(row.rankgifts);
        ExpectSprite(row.icon);
        // The last entry of giftRanks has to reach the full rank count: with 50 ranks, a list
        // ending in 50 passes and one ending in 49 fails. The list must not be empty, as back()
        // reads it unasked.
        EXPECT_GE(row.giftRanks.back(), row.rankcount);
    });
    ForEachRow<WinStreakConfMgr>([](const WinStreakConf& row) { ExpectRows<GiftPackConfMgr>(row.giftId); });
    ForEachRow<SignConfMgr>([](const SignConf& row) {
        ExpectItems(row.itemid);
        // A quality other than 0 asks for a sprite of its own, named after the first item's icon:
        // icon gem with quality 2 needs gem-2. Quality 0 adds no such demand.
        if (row.quality != 0) ExpectSprite(Format("{}-{}", ItemConfMgr::Instance().IconOf(row.itemid[0]), row.quality));
    });
    // These pack ids stand in the global settings, not in a table row, so they are looked up
    // outside ForEachRow.
    ExpectRows<GiftPackConfMgr>(GlobalConfMgr::Instance().GetWeekDailyReward());
}

// Every start-up after a paid pass has ended takes these two back, wherever they came from.
TEST_F(ShippedTablesTest, OnlyThePassLendsItsPerks) {
    const auto expectNoPerk = [](const std::vector<int>& items) {
        EXPECT_FALSE(Contains(items, ItemId::MaxEnergy) || Contains(items, ItemId::HalfDelivery));
    };
    // The first gold gift of each pass is the one pack that may hold the perks. All passes have to
    // be gathered before the packs are walked, or a later pass's pack would be reported.
    std::vector<std::string> lent;
    ForEachRow<BattlePassConfMgr>([&](const BattlePassConf& row) { lent.push_back(row.goldgift.front()); });
    ForEachRow<GiftPackConfMgr>([&](const GiftPackConf& row) {
        if (!Contains(lent, row.id)) expectNoPerk(row.itemid);
    });
    // Store goods, sign-in days and tasks list items directly, without a pack, so the walk over
    // the packs does not cover them.
    ForEachRow<StoreConfMgr>([&](const StoreConf& row) { expectNoPerk(row.itemId); });
    ForEachRow<SignConfMgr>([&](const SignConf& row) { expectNoPerk(row.itemid); });
    ForEachRow<TaskConfMgr>([&](const TaskConf& row) { expectNoPerk(row.reward); });
}

TEST_F(ShippedTablesTest, Purchases) {
    ForEachRow<StoreConfMgr>([](const StoreConf& row) {
        ExpectItems(row.itemId);
        // The two lists go in pairs, one amount for each item.
        EXPECT_EQ(row.num.size(), row.itemId.size());
        // A price of 0 is accepted only where storeGoods is 1.
        EXPECT_TRUE(row.price > 0 || row.storeGoods == 1) << "only the store has free goods";
        ExpectSprite(row.icon);
        ExpectStrings({row.mostPopular});
        EXPECT_FALSE(row.des.empty());
        // Neither character may occur anywhere in the text: "gems:small" fails as surely as
        // "gems,small".
        EXPECT_EQ(row.des.find_first_of(",:"), std::string::npos) << "analytics would cut it there";
    });
    // The revive costs are ids of store rows, not amounts.
    ExpectRows<StoreConfMgr>(GlobalConfMgr::Instance().GetMoneyReliveCost());
}

TEST_F(ShippedTablesTest, Offers) {
    ForEachRow<UserPayConfMgr>([](const UserPayConf& row) {
        const StoreConf* goods = StoreConfMgr::Instance().GetModel(row.storeid);
        // Ends the check of this row only. It has to come before the prices, which are read
        // through the pointer.
        ASSERT_TRUE(goods);
        // Strictly greater, so an offer whose old price equals the new one fails.
        EXPECT_GT(goods->originalPrice, goods->price);
        ExpectLevel(row.level);
        // Both fields lead back into this same table, and 0 stands for no such offer.
        ExpectRows<UserPayConfMgr>(std::vector{row.preconditions, row.brother});
        ExpectFile(row.win, ".prefab");
        ExpectFile(row.iconspine, ".prefab");
        EXPECT_TRUE(!row.HasGroup() || row.livetime > 0) << "the group's button needs a countdown";
    });
    GlobalConfMgr& global = GlobalConfMgr::Instance();
    ExpectRows<UserPayConfMgr>(global.GetGiftBagOpenOrder());
    ExpectRows<GiftPackConfMgr>(std::vector{global.GetGiftBagPairBonus()});
    // The pack id is what follows the first comma: "3,adgift" gives "adgift". Without a comma,
    // find returns npos, adding 1 wraps to 0, and the whole entry is taken as the id.
    for (const std::string& entry : global.GetWatchAdCycleGifts())
        ExpectRows<GiftPackConfMgr>(std::vector{entry.substr(entry.find(',') + 1)});
    // Pins the length of the ladder, so a change to the number of steps has to be made here too.
    EXPECT_EQ(WatchAdCompontents::Instance().StepCount(), 20);
    ForEachRow<GiftCodeConfMgr>([](const GiftCodeConf& row) {
        ExpectRows<GiftPackConfMgr>(std::vector{row.giftId});
        // The code itself must be free of both characters, since it is written into the save
        // string as it stands.
        EXPECT_EQ(row.id.find_first_of("|;"), std::string::npos) << "the save string would be cut there";
    });
}

}  // namespace
}  // namespace bellhop
