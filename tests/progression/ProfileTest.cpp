/*
 * Checks the random names offered to a player, the rules that unlock heads, and the size of the
 * pictures in the player window. Each test replaces a config table with a few rows before the
 * start, so the expected result can be read from the rows beside it.
 */
#include <algorithm>

#include "core/save/DataUtils.h"
#include "engine/widgets/Image.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/profile/HeadCompontent.h"
#include "progression/profile/RoleNameConf.h"
#include "support/GameTest.h"
#include "support/Taps.h"
#include "ui/windows/WinName.h"

namespace bellhop {
namespace {

using ProfileTest = GameTest;

TEST_F(ProfileTest, RandomNamesDifferLeaveThePlayerOutAndEndWithTheList) {
    Table("rolename", "1,\"A,B,C,D\"\n");
    StartBare();
    for (const int asked : {3, 9}) {
        // Leaving out B leaves three names. Asking for 3 gets them all without an error; asking
        // for 9 gets the same three and one error. The order is random, hence the sort.
        std::vector<std::string> names = RoleNameConfMgr::Instance().RandomNames(asked, "B");
        std::ranges::sort(names);
        EXPECT_EQ(names, (std::vector<std::string>{"A", "C", "D"}));
        EXPECT_EQ(TakeErrors(), asked > 3);
    }
}

TEST_F(ProfileTest, HeadsUnlockByAWonLevelOrASavedMarkAndNeverByABadRow) {
    // Head 3 names "soon" where a level id belongs. That costs one error at startup and the head
    // stays locked.
    Table("head",
          "1,1,head-1,Level,11105,21000\n2,1,head-2,Gift,,21000\n3,1,head-3,Level,soon,21000\n"
          "4,2,headbox-1,Level,11100,21000\n");
    StartLoggedIn();
    EXPECT_EQ(TakeErrors(), 1);
    const HeadCompontent& heads = HeadCompontent::Instance();
    // A maximum level of 11105 is still being played; 11106 means that 11105 has been won, which
    // is what head 1 needs.
    LevelCompontents::Instance().CurMaxLevel = 11105;
    for (const int id : {1, 2, 3, 99}) EXPECT_FALSE(heads.CheckHeadUnLock(id)) << id;

    LevelCompontents::Instance().CurMaxLevel = 11106;
    DataUtils::SaveData(PlayerPrefsKey::HeadHold, 2, "1");
    EXPECT_TRUE(heads.CheckHeadUnLock(1));
    EXPECT_TRUE(heads.CheckHeadUnLock(2));
    EXPECT_FALSE(heads.CheckHeadUnLock(3));

    // No frame has the id 99, so the sprite falls back to headbox-1.
    EXPECT_EQ(heads.HeadBoxSprite(99), "headbox-1");
    EXPECT_EQ(TakeErrors(), 1);
}

// The template does not decide how big they are.
TEST_F(ProfileTest, TheWornHeadAndFrameShowAtTheirOwnSize) {
    Table("head", "1,1,lock,Other,,21000\n2,2,pill-dark,Other,,21000\n");
    StartLoggedIn();
    const Object& window = OpenWindow(WinName::PlayerData);
    for (const char* path : {"content/imgHead", "content/imgHeadBox"}) {
        const Image* picture = window.Require<Image>(path);
        // Stops here when no sprite was loaded, since the next line reads through it.
        ASSERT_TRUE(picture->sprite) << path;
        EXPECT_EQ(picture->GetObject()->Size(), picture->sprite->Size()) << path;
    }
}

}  // namespace
}  // namespace bellhop
