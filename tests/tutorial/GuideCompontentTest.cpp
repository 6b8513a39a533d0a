/*
 * Checks which attached conditions make GuideCompontent start a guide and what it then saves as
 * finished. A test loads a level and a finished list, moves the level and attaches conditions as
 * the game would. The level and the save are shared singletons, so the order of these calls
 * decides the outcome.
 */
#include "core/save/DataUtils.h"
#include "progression/levels/LevelCompontents.h"
#include "support/GameTest.h"
#include "tutorial/GuideCompontent.h"
#include "tutorial/GuideGroupModel.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

using enum GuideCondition;

// The shipped list, without a hotel or any window.
class GuideCompontentTest : public GameTest {
protected:
    GuideCompontentTest() : GameTest(true) { StartBare(); }

    static GuideCompontent& Guide() { return GuideCompontent::Instance(); }
    // The save and the level are written before InitData, so that it starts from them. Finished
    // guides are joined by "-", and an empty text means that none is finished.
    static void Load(int level, const std::string& finished = "") {
        DataUtils::SaveData(PlayerPrefsKey::GUIDE, finished);
        LevelCompontents::Instance().curLevel = level;
        Guide().InitData();
    }
    static std::string Running() { return Guide().CurGroup() ? Guide().CurGroup()->GetObject()->Name() : ""; }
};

TEST_F(GuideCompontentTest, AGuideStartsOnlyAtItsLevelAndUnlessItIsFinishedOrLeftBehind) {
    Load(11106, "GuideCake-GuideLikes");
    // The level is 11106 here, so fight starts for 11105 and 11107 must both pass without a guide.
    Guide().AttachCondition(OnFightStart, 11105);
    Guide().AttachCondition(OnFightStart, 11107);
    Guide().AttachCondition(OnWinShowEnd, "MainWin");
    // At 11107 this window starts nothing, though the same condition does start a guide once the
    // level is back at 11106.
    LevelCompontents::Instance().curLevel = 11107;
    Guide().AttachCondition(OnWinShow, "LevelDataWin");
    EXPECT_FALSE(Guide().Guideing());
    EXPECT_TRUE(Guide().HasComplate("GuideLikes"));
    EXPECT_FALSE(Guide().HasComplate("GuideMatchKeys")) << "one that is left behind is not recorded";

    LevelCompontents::Instance().curLevel = 11106;
    Guide().AttachCondition(OnWinShow, "LevelDataWin");
    // Clicks are held from the moment the guide starts and are free again within three frames,
    // when its group is there.
    EXPECT_FALSE(WindowMgr::Instance().CanClick());
    RunFrames(3);
    EXPECT_TRUE(WindowMgr::Instance().CanClick());
    EXPECT_EQ(Running(), "Assets/Prefabs/Guides/GuideBoosterSpeed.prefab");
}

TEST_F(GuideCompontentTest, AGuideThatComesUpDuringAnotherDoesNothingAndKeepsItsTurn) {
    Load(11106);
    Guide().AttachCondition(OnWinShow, "LevelDataWin");
    // The first guide has only just been started, so this second condition must neither replace it
    // nor queue behind it.
    LevelCompontents::Instance().curLevel = 11110;
    Guide().AttachCondition(OnWinShow, "LevelDataWin");
    RunFrames(6);
    EXPECT_EQ(Running(), "Assets/Prefabs/Guides/GuideBoosterSpeed.prefab");

    // Its window is not there, so it ends rather than hold the screen for good.
    RunSeconds(1);
    EXPECT_EQ(TakeErrors(), 1);
    EXPECT_FALSE(Guide().Guideing());
    // A guide that ends through an error is saved as finished too, so it does not come up again.
    EXPECT_EQ(DataUtils::GetStringData(PlayerPrefsKey::GUIDE), "GuideBoosterSpeed");

    // The same condition at the same level now starts the guide that was passed over before.
    Guide().AttachCondition(OnWinShow, "LevelDataWin");
    RunFrames(3);
    EXPECT_EQ(Running(), "Assets/Prefabs/Guides/GuideBoosterMake.prefab");
}

TEST_F(GuideCompontentTest, TheMainLineRunsInOrderAndCanBeSkippedAlong) {
    Load(11101);
    LevelCompontents::Instance().curLevel = 11102;
    Guide().AttachCondition(OnWinShowEnd, "MainWin");
    EXPECT_FALSE(Guide().Guideing());
    Guide().SkipTo("GuideUpgrade");
    // Skipping to a guide records the one before it as finished, but not the target, which the
    // next condition can then start.
    EXPECT_EQ(DataUtils::GetStringData(PlayerPrefsKey::GUIDE), "GuideFirstGuest");
    Guide().AttachCondition(OnWinShowEnd, "MainWin");
    EXPECT_TRUE(Guide().Guideing());
}

}  // namespace
}  // namespace bellhop
