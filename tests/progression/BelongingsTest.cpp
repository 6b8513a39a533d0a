/*
 * Checks that a player's progress survives the loss of the local save. It changes levels, items,
 * energy, gold and upgrades, writes them into one line of text, uploads, wipes the device,
 * downloads and compares the text.
 */
#include "core/save/DataUtils.h"
#include "progression/items/ItemComponent.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/upgrades/UpgradeCompontents.h"
#include "support/GameTest.h"

namespace bellhop {
namespace {

using BelongingsTest = GameTest;

TEST_F(BelongingsTest, TheyAllComeBackFromTheServerCopyOntoAWipedDevice) {
    StartLoggedIn();
    LevelCompontents& levels = LevelCompontents::Instance();
    ItemComponent& items = ItemComponent::Instance();
    UpgradeCompontents& upgrades = UpgradeCompontents::Instance();
    levels.GmSkipLevel(1, 20);
    levels.OnVictory();
    levels.selectHotelId = 11;
    levels.ReceivedProfit();
    for (const int id : {ItemId::Diamond, ItemId::MaxEnergy, 2002, 3101, 5056}) items.AddItemNum(id, 3);
    items.SubItem(ItemId::Energy, 2);
    items.SubItem(ItemId::SpurTicket, 1);
    // Gold goes to whichever hotel is current, so 77 lands in hotel 15 and 5000 in hotel 11, which
    // is current again for the comparison.
    levels.ChangeCurChapterId(15);
    items.AddItemNum(ItemId::Gold, 77);
    levels.ChangeCurChapterId(11);
    items.AddItemNum(ItemId::Gold, 5000);
    for (int step = 0; step < 2; ++step) upgrades.StartUpInstallation(upgrades.GetUpgradeInstallationConf(11).front());

    // Captures by reference and reads the live components on each call, so the same code describes
    // the state before and after.
    const auto belongings = [&] {
        std::string all =
            Format("{} {} {} {} {}/{} {} {}", levels.GetChapterProgress(11), levels.GetChapterProgress(12),
                   items.Gold(), items.Got, items.Energy, items.maxEnergy,
                   DataUtils::GetStringData(PlayerPrefsKey::ENERGYUPDATETIME), levels.GetHotelNextProfitTime(11));
        for (const auto& [id, count] : items.items) all += Format(" {}x{}", id, count);
        for (const auto* row : upgrades.GetUpgradeInstallationConf(11))
            all += Format(" {}@{}", upgrades.GetHotelInstallationLevel(row->id), upgrades.GetArrivalTime(row->id));
        return all;
    };
    const std::string before = belongings();
    DataUtils::SaveChangedToServer();
    // The upload has to finish before the wipe, or there would be no copy to return to.
    RunFrames(2);
    DataUtils::DeleteAll();
    // Rereading the empty save clears the values still in memory. The check after it stops the
    // test if the wipe did not work, since the final comparison would then pass without any
    // download.
    levels.InitData();
    items.InitData();
    ASSERT_EQ(levels.CurMaxLevel, kFirstLevel);

    DataUtils::SyncServerData();
    // The reply must have arrived before the components are read in again, or they would start
    // from the wiped save.
    RunFrames(2);
    DataUtils::InitCompontentsData();
    EXPECT_EQ(belongings(), before);
}

}  // namespace
}  // namespace bellhop
