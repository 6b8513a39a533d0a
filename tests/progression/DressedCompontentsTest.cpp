/*
 * Checks how worn outfits add playing time, using a small table put in place before the game
 * starts. Bonuses are written as attribute and amount, and attribute 3 is the extra time read by
 * ExtraTime.
 */
#include "core/events/EvtName.h"
#include "core/startup/Settings.h"
#include "engine/platform/Prefs.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/outfits/DressedCompontents.h"
#include "support/GameTest.h"

namespace bellhop {
namespace {

DressedCompontents& Outfits() {
    return DressedCompontents::Instance();
}
float ExtraTime() {
    return Outfits().GetDressedAttribute(FightAttribute::AddGameTime);
}

class DressedCompontentsTest : public GameTest {
    void SetUp() override {
        Table("dressed", R"(2002,0,1,,,0,Sign,,,"3,2",11,"3,100",1,
2001,0,1,,,0,,,,,,,0,
2006,0,2,,,0,,,,,,,0,
2007,0,2,,,0,Sign,,,"3,10",,"3,1000",1,
12001,0,1,,,0,,,,"3,7",,,0,
12006,0,2,,,0,,,,,,,0,
)");
    }
};

// Outfit 2002 gives 2. With 2007 of the same Sign set it becomes 2 + 10 + 100: the set bonus
// counts once, from 2002's row. Outfit 2002 is bound to hotel 11, so hotel 12 leaves only the 10.
TEST_F(DressedCompontentsTest, BonusesAddUpWhereTheyApply) {
    StartLoggedIn();
    const auto changes = Record(EvtName::OnDressChanged);
    Outfits().UpdateDressId(2002);
    EXPECT_EQ(ExtraTime(), 2);
    Outfits().UpdateDressId(2007);
    // Putting on the same outfit again must not raise a second event.
    Outfits().UpdateDressId(2007);
    EXPECT_EQ(ExtraTime(), 112);
    EXPECT_EQ(changes->size(), 2u);
    EXPECT_EQ(Prefs::GetInt("receptionistdressed"), 2007);
    LevelCompontents::Instance().ChangeCurChapterId(12);
    EXPECT_EQ(ExtraTime(), 10);
}

// The variant reads rows whose id is 10000 higher. There is no row 12002, so 2002 is reported and
// replaced by 2001, whose bonus of 7 comes from row 12001.
TEST_F(DressedCompontentsTest, AnOutfitOutsideTheVariantSetFallsBackToTheDefault) {
    Settings::Current().wxapp_expt_test = true;
    Prefs::SetInt("waiterdressed", 2002);
    StartLoggedIn();
    EXPECT_EQ(TakeErrors(), 1);
    EXPECT_EQ(Outfits().waiterId, 2001);
    EXPECT_EQ(ExtraTime(), 7);
}

}  // namespace
}  // namespace bellhop
