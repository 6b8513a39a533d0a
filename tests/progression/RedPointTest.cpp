#include "core/events/EvtName.h"
#include "progression/features/RedPointCompontents.h"
#include "support/GameTest.h"

namespace bellhop {
namespace {

using RedPointTest = GameTest;

// Without achievements the badge says nothing at all, so whoever listens keeps what they were last told.
TEST_F(RedPointTest, NoAchievementsSendNoAchievementBadge) {
    Table("task", "1,31134,31135,2,Task8,,2,1002,1,0,task-win,10\n");
    StartLoggedIn();
    const auto badges = Record(EvtName::OnRedPointTrigger);
    RedPointCompontents::Instance().CheckRedPoinTrigger(RedPointEvt::All);
    ASSERT_FALSE(badges->empty());
    for (const EventArgs& badge : *badges) EXPECT_NE(badge.Get<RedPointEvt>(0), RedPointEvt::Achievement);
}

}  // namespace
}  // namespace bellhop
