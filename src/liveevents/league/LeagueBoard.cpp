/*
 * Simulates the rivals of a league day and keeps the board and the shared bar. Nothing runs
 * continuously: an update counts the whole steps passed since a saved mark, adds that many draws
 * to the scores, then sorts and saves. The player's entry, MyRank, is shared with the board, so
 * AddScore changes the board directly. MyLastRank keeps the earlier position, and after a climb
 * stands in the board as a copy until RemoveMyLastRank takes it out. A new day needs ResetRobots
 * and InitRanks before its first update.
 */
#include <algorithm>

#include "core/events/EvtManager.h"
#include "core/save/DataUtils.h"
#include "core/save/PlayerBaseData.h"
#include "core/timers/TimeUtils.h"
#include "core/util/VUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "liveevents/EventSupport.h"
#include "liveevents/league/LeagueCompontent.h"
#include "progression/profile/HeadCompontent.h"
#include "progression/profile/RoleNameConf.h"

namespace bellhop {
namespace {

int Draw(GatherConf::Gain gain) {
    return RandomBetween(gain.least, gain.most);
}

// Takes the whole steps between a saved mark and `until`, and moves the mark past them. A mark from before the day can
// only be damage, and counts from the day's beginning.
int TakeSteps(const DataKey& key, std::string& mark, DateTime dayEnd, DateTime until, int stepSeconds) {
    // With steps of 600 seconds, a mark at 10:00 and `until` at 10:25 give 2 steps and a new mark
    // at 10:20, so the spare 5 minutes count next time. A mark later than `until` gives none. The
    // step length must be above zero.
    const DateTime from = std::max(TimeUtils::StringToDateTime(mark), dayEnd.AddDays(-1));
    const int steps = static_cast<int>(std::max(0.0, until.SecondsSince(from)) / stepSeconds);
    if (steps > 0) DataUtils::SaveData(key, mark = TimeUtils::DateTimeToString(from.AddSeconds(steps * stepSeconds)));
    return steps;
}

}  // namespace

// "name+score+place-name+score+place-..."
void LeagueCompontent::LoadBoard() {
    robotOnlineTimes = DataUtils::GetIntData(PlayerPrefsKey::LeagueRobotOnlineTimes);
    lastRankRobotUpdate = DataUtils::GetStringData(PlayerPrefsKey::LeagueLastRobotUpdate);
    lastGiftRobotUpdate = DataUtils::GetStringData(PlayerPrefsKey::LeagueLastGiftRobotUpdate);
    LastTotalScore = totalScore = DataUtils::GetIntData(PlayerPrefsKey::LeagueTotalScore);

    const std::string saved = DataUtils::GetStringData(PlayerPrefsKey::LeagueScoreRank);
    if (saved.empty()) return;
    for (const std::string_view entry : Split(saved, '-')) {
        std::vector<std::string_view> fields = Split(entry, '+');
        fields.resize(3);
        // A second entry for the player is dropped, as MyRank can stand for one only.
        if (fields[0] != MyName || !MyRank)
            AddEntry(fields[0], TryParse<int>(fields[1]).value_or(0), TryParse<int>(fields[2]).value_or(0));
    }
    if (MyRank) {
        *MyLastRank = *MyRank;
    } else {
        Log::Error("the saved league board has no entry for the player");
        // MyRank stays null, which makes InitData build a fresh board for an open day.
        ScoreRank.clear();
    }
}

void LeagueCompontent::SaveBoard() const {
    std::string text;
    for (const Entry& entry : ScoreRank)
        text += Format("{}{}+{}+{}", text.empty() ? "" : "-", entry->name, entry->score, entry->currank);
    DataUtils::SaveData(PlayerPrefsKey::LeagueScoreRank, text);
}

void LeagueCompontent::AddEntry(std::string_view name, int score, int place) {
    const PlayerBaseData& player = PlayerBaseData::Instance();
    const HeadCompontent& heads = HeadCompontent::Instance();
    const bool mine = name == MyName;
    ScoreRank.push_back(std::make_shared<RankData>(
        RankData{mine ? player.Headid() : heads.RandomHead(), mine ? player.HeadBoxId() : heads.RandomHeadBox(),
                 std::string(name), score, place, static_cast<int>(ScoreRank.size())}));
    if (mine) MyRank = ScoreRank.back();
}

void LeagueCompontent::InitRanks() {
    curRankConf = LeagueRankConfMgr::Instance().GetModel(curRank);
    ScoreRank.clear();
    AddEntry(MyName, 0, 1);
    // The old score survives the copy for the comparison in UpdateRanks: if it was 12, the new 0
    // differs, and the first update sorts even when no step has passed.
    const int shownScore = MyLastRank->score;
    *MyLastRank = *MyRank;
    MyLastRank->score = shownScore;
    for (const std::string& name : RoleNameConfMgr::Instance().RandomNames(curRankConf->rankcount - 1, MyName))
        AddEntry(name, 0, static_cast<int>(ScoreRank.size()) + 1);
    SaveBoard();
}

// Whenever a day is opened, the others have been playing since its midnight.
void LeagueCompontent::ResetRobots() {
    lastRankRobotUpdate = lastGiftRobotUpdate = TimeUtils::DateTimeToString(TimeUtils::GetDay(0));
    LastTotalScore = totalScore = robotOnlineTimes = 0;
    DataUtils::SaveData(PlayerPrefsKey::LeagueLastRobotUpdate, lastRankRobotUpdate);
    DataUtils::SaveData(PlayerPrefsKey::LeagueLastGiftRobotUpdate, lastGiftRobotUpdate);
    DataUtils::SaveData(PlayerPrefsKey::LeagueTotalScore, 0);
    DataUtils::SaveData(PlayerPrefsKey::LeagueRobotOnlineTimes, 0);
}

DateTime LeagueCompontent::LastRankRobotUpdate() const {
    return TimeUtils::StringToDateTime(lastRankRobotUpdate);
}

DateTime LeagueCompontent::LastGiftRobotUpdate() const {
    return TimeUtils::StringToDateTime(lastGiftRobotUpdate);
}

DateTime LeagueCompontent::SimulatedUntil() const {
    // Caps the rivals' time at the day's end, however late the game is opened.
    return std::min(TimeUtils::GetCurrentTime(), EndTime());
}

void LeagueCompontent::AddScore(TargetTpye target, int count) {
    if (OpenStatus && target == curConf->target && HasTimeLeft()) MyRank->score = SumCounts(MyRank->score, count);
}

void LeagueCompontent::UpdateRanks(bool self, bool online, bool first) {
    if (!OpenStatus) return;
    if (self) return SortScoreRank(false);
    const GatherConf::RankRobot& robots = curConf->rankrobot;
    const int steps = TakeSteps(PlayerPrefsKey::LeagueLastRobotUpdate, lastRankRobotUpdate, EndTime(), SimulatedUntil(),
                                online ? robots.onlineStep : robots.offlineStep);
    if (steps == 0 && MyRank->score == MyLastRank->score) return;

    // Several steps caught up offline never burst. Otherwise bursts are counted across calls: with
    // 3 counted, a limit of 5 and four online steps, the count goes 4, 5, 6 and the steps are
    // burst, burst, ordinary, ordinary; the last one is not counted.
    bool burst = steps == 1 || online;
    for (int step = 0; step < steps; ++step) {
        // StepRobots spares the front of the board from resting, so the order must be fresh before
        // each further step.
        if (step > 0) SortScoreRank(true);
        if (burst) {
            robotOnlineTimes = SumCounts(robotOnlineTimes, 1);
            DataUtils::SaveData(PlayerPrefsKey::LeagueRobotOnlineTimes, robotOnlineTimes);
            burst = robotOnlineTimes <= robots.maxBursts;
        }
        StepRobots(first && step == 0 ? 0 : robots.alwaysMoving, burst);
    }
    SortScoreRank(false);
}

void LeagueCompontent::StepRobots(int mustcount, bool burst) {
    const GatherConf::RankRobot& robots = curConf->rankrobot;
    // Only the list is copied, so erasing from it leaves the board alone while the scores still
    // reach it. With 9 rivals, 3 resting and a mustcount of 2, six move, the two leaders among
    // them.
    std::vector<Entry> moving = ScoreRank;
    std::erase_if(moving, [](const Entry& entry) { return entry->name == MyName; });
    mustcount = std::max(mustcount, 0);
    for (int rested = 0; rested < robots.resting && std::ssize(moving) > mustcount; ++rested)
        moving.erase(moving.begin() + Random::Range(mustcount, static_cast<int>(moving.size())));
    for (const Entry& robot : moving)
        robot->score = SumCounts(robot->score, Draw(burst ? robots.burst : robots.ordinary));
}

void LeagueCompontent::SortScoreRank(bool olnySort) {
    RemoveMyLastRank();
    std::ranges::stable_sort(ScoreRank, std::greater(), &RankData::score);
    // Places and indexes stay those of the last full sort, from which a climb is measured.
    if (olnySort) return;

    // Scores of 10, 8, 8 and 5 get places 1, 2, 2 and 3. So when two rivals draw level at 10 above
    // the player's 5, the player goes from place 3 to 2 with nobody passed.
    int place = 1;
    for (int index = 0; index < std::ssize(ScoreRank); ++index) {
        RankData& entry = *ScoreRank[index];
        if (index > 0 && entry.score < ScoreRank[index - 1]->score) ++place;
        entry.currank = place;
        entry.index = index;
    }
    // A better place alone is no climb: the player has to have passed somebody.
    if (MyRank->index >= MyLastRank->index) MyLastRank->currank = MyRank->currank;
    // Has to be before the copy goes in: it bears the player's name, and the saved board tells
    // entries apart by name.
    SaveBoard();

    if (HasClimbed()) {
        // A move from index 4 to 1 puts the copy at 4, and the entry that stood there becomes 5.
        const auto copy = ScoreRank.insert(ScoreRank.begin() + MyLastRank->index, MyLastRank);
        std::for_each(copy + 1, ScoreRank.end(), [](const Entry& entry) { ++entry->index; });
    } else {
        *MyLastRank = *MyRank;
    }
    EvtManager::Instance().DispatchEvent(EvtName::LeagueRobotUpdate, {kBoardChanged});
}

void LeagueCompontent::RemoveMyLastRank() {
    if (!MyRank) return;
    // Finds the copy by pointer, so MyRank, which has the same name, is never the one removed.
    if (const auto copy = std::ranges::find(ScoreRank, MyLastRank); copy != ScoreRank.end()) {
        const auto later = ScoreRank.erase(copy);
        std::for_each(later, ScoreRank.end(), [](const Entry& entry) { --entry->index; });
    }
    *MyLastRank = *MyRank;
}

const RankData* LeagueCompontent::GetRankData(int idex) const {
    return idex >= 0 && idex < std::ssize(ScoreRank) ? ScoreRank[idex].get() : nullptr;
}

void LeagueCompontent::UpdateAllGiftRank(bool online) {
    if (!curConf || !curConf->hasall || totalScore >= curConf->allscoregress.back()) return;
    const GatherConf::AllScoreRobot& robot = curConf->robot;
    const int steps = TakeSteps(PlayerPrefsKey::LeagueLastGiftRobotUpdate, lastGiftRobotUpdate, EndTime(),
                                SimulatedUntil(), robot.step);
    if (steps == 0) return;
    for (int step = 0; step < steps; ++step) totalScore += Draw(steps == 1 || online ? robot.burst : robot.ordinary);
    // The bar stops at its last mark: with that at 1000, a total of 990 plus 30 becomes 1000.
    totalScore = std::min(totalScore, curConf->allscoregress.back());
    DataUtils::SaveData(PlayerPrefsKey::LeagueTotalScore, totalScore);
    EvtManager::Instance().DispatchEvent(EvtName::LeagueRobotUpdate, {kAllScoreChanged});
}

}  // namespace bellhop
