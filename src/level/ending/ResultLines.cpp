/*
 * Works out what the bonus lines of the level just won are worth, and pays them. OfLevelWon builds
 * the lines from the level's counters and the won level's conditions, and PayForWin builds them
 * afresh and hands each amount to AddGold. Both look the level up as curLevel - 1, so they hold
 * only once the win has moved curLevel on.
 */
#include "level/ending/ResultLines.h"

#include <algorithm>

#include "core/util/VUtils.h"
#include "liveevents/tasks/TaskComponent.h"
#include "progression/hotels/HotelConfigHepler.h"
#include "progression/items/ItemComponent.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/outfits/DressedCompontents.h"

namespace bellhop::ResultLines {

std::array<Line, kLines> OfLevelWon() {
    const LevelCompontents& level = LevelCompontents::Instance();
    // The win has moved the current level on already.
    const LevelConf* won = HotelConfigHepler::Instance().GetLevelConf(level.curLevel - 1);
    // Without a row for the won level these lines count 0, and so earn nothing.
    const auto kept = [won](FailCondition condition) {
        return won && LevelCompontents::HasSomeCondition(condition, won->conditions) ? 1 : 0;
    };
    std::array<Line, kLines> lines{{{"Like", level.likeCount},
                                    {"Smile", level.smileCount},
                                    {"MatchKey", level.matchkeyCount},
                                    {"Throw", kept(FailCondition::Throw)},
                                    {"LoseOrder", kept(FailCondition::LoseOrder)},
                                    {"LoseGuest", kept(FailCondition::LoseGuest)}}};
    const std::vector<int> rewards = level.GetLevelVictoryRewards();
    // The product is held at 0 or above, so a line never takes gold away: a count of 3 at a reward
    // of 5 gives 15.
    for (int i = 0; i < kLines; ++i)
        lines[i].gold = std::max(0, lines[i].count * EntryOf(rewards, i, "a hotel's reward list"));
    return lines;
}

void AddGold(int num) {
    ItemComponent::Instance().AddItemNum(ItemId::Gold, num);
    TaskComponent::Instance().TaskComplate(TaskType::Task14, LevelCompontents::Instance().curChapter, num);
    TaskComponent::Instance().TaskComplate(TaskType::Task5, ItemId::Gold, num);
}

void PayForWin() {
    const LevelCompontents& level = LevelCompontents::Instance();
    const LevelConf* won = HotelConfigHepler::Instance().GetLevelConf(level.curLevel - 1);
    const int times = won && won->IsHard() ? 2 : 1;
    // Only a hard level adds its golds here, with the outfit bonus on them; the lines are doubled
    // through `times` instead, so that a line of 15 pays 30.
    if (times == 2) AddGold(level.golds + DressedCompontents::Instance().ResultBonus(level.golds));
    for (const Line& line : OfLevelWon()) {
        if (line.gold > 0) AddGold(times * line.gold);
    }
}

}  // namespace bellhop::ResultLines
