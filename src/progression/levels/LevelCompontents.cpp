/*
 * Moves the player along the main levels. InitData rebuilds the position from the saved progress,
 * TryStartLevel decides whether a level may begin, and a won main level goes through OnVictory and
 * OnMainVictory. Winning the level a hotel requires also runs OnRequirementWon, which opens the
 * next hotel. Init has to run before InitData, which looks up the profit rules that Init reads.
 * The rest counts losses, decides on the double gold offer and jumps to a chosen level.
 */
#include "progression/levels/LevelCompontents.h"

#include "core/save/DataUtils.h"
#include "core/tables/GlobalConfMgr.h"
#include "core/timers/TimeUtils.h"
#include "core/timers/TimerMgr.h"
#include "core/util/VUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "host/analytics/DataCollectMgr.h"
#include "level/entities/EntityMgr.h"
#include "level/scene/LevelMgr.h"
#include "liveevents/battlepass/BattlePassCompontent.h"
#include "liveevents/league/LeagueCompontent.h"
#include "liveevents/winstreak/WinStreakComponent.h"
#include "offers/comeback/ComeBackCompontent.h"
#include "offers/levelgifts/PassLevelRewardCompontent.h"
#include "progression/hotels/HotelConfigHepler.h"
#include "progression/items/ItemComponent.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

// The level after which every player is shown the offer once.
constexpr int kDoubleGoldLesson = 11103;

// A hotel's main levels run from its first main id up to, but not including, its first side id. A
// saved number outside that range is logged and read as 0, which means no progress.
int SavedProgress(int hotel) {
    const int saved = DataUtils::GetIntDataWithParam(PlayerPrefsKey::CHAPTERPROGRESS, hotel);
    if (saved == 0 || (saved >= MainLevelId(hotel, 1) && saved < SpurLevelId(hotel, 1))) return saved;
    Log::Error("the saved chapterprogress_{} is {}, which is no main level of that hotel", hotel, saved);
    return 0;
}

}  // namespace

void LevelCompontents::Init() {
    ReadProfitRules();
    CheckTodayLookAdGetDoubleTimes();
    ReadReliveRules();
}

void LevelCompontents::InitData() {
    int highest = kFirstLevel;
    const HotelsConf* previous = nullptr;
    for (const HotelsConf& hotel : HotelsConfMgr::Instance().GetAllModel()) {
        // A locked hotel is entered too, with 0, because ChangeHotel and OnRequirementWon take a
        // missing key to mean that there is no such hotel.
        const int progress = chapterProgress[hotel.id] = SavedProgress(hotel.id);
        highest = std::max(highest, progress);
        // Opens a hotel without progress when the one before it has already been passed, such as a
        // hotel that joined the table after that win. OnRequirementWon could not have opened it
        // then.
        if (previous && progress == 0 && previous->requirement < highest)
            SaveProgress(hotel.id, MainLevelId(hotel.id, 1));
        InitProfitTime(hotel.id);
        previous = &hotel;
    }
    curMainLevel = CurMaxLevel = highest;
    curChapter = HotelOf(highest);
    SetCurLevel(highest);

    curSpurlevel = std::max(kFirstSpurLevel, DataUtils::GetIntData(PlayerPrefsKey::SpurLevel));
    UnLockSpurLevel();
}

const HotelsConf* LevelCompontents::CurHotel() const {
    return HotelsConfMgr::Instance().GetModel(curChapter);
}

int LevelCompontents::GetChapterProgress(int hotel) const {
    const auto entry = chapterProgress.find(hotel);
    return entry == chapterProgress.end() ? 0 : entry->second;
}

bool LevelCompontents::HotelHasComplate(int levelId) const {
    return !HotelConfigHepler::Instance().HasLevel(levelId == 0 ? curLevel : levelId);
}

std::string LevelCompontents::GetLevelResPath() const {
    return Format("Assets/Prefabs/Scenes/Level_{0}/Level_{0}.prefab", curChapter);
}

// Keeps curLevel and curConf in step; setting curLevel alone would leave the previous level's row
// in use.
void LevelCompontents::SetCurLevel(int levelId) {
    curLevel = levelId;
    curConf = HotelConfigHepler::Instance().GetLevelConf(levelId);
}

void LevelCompontents::SaveProgress(int hotel, int levelId) {
    chapterProgress[hotel] = levelId;
    DataUtils::SaveData(PlayerPrefsKey::CHAPTERPROGRESS, hotel, levelId);
}

bool LevelCompontents::ChangeHotel(int hotel, bool spur, bool go) {
    if (hotel == curChapter || !chapterProgress.contains(hotel)) return false;
    LeaveScene();
    curChapter = hotel;
    // A change for the side track leaves curMainLevel alone, so that the way back leads to the
    // main level the player left.
    if (!spur) {
        // The first hotel is open without any progress.
        curMainLevel = std::max(GetChapterProgress(hotel), MainLevelId(hotel, 1));
        CurMaxLevel = std::max(CurMaxLevel, curMainLevel);
    }
    SetCurLevel(spur && go ? curSpurlevel : curMainLevel);
    LevelMgr::Instance().LoadLevel();
    return true;
}

void LevelCompontents::LeaveScene() {
    EntityMgr::Instance().ResetAllActor();
    LevelMgr::Instance().enterMainStatus = EnterMainStatus::HotelChanged;
}

bool LevelCompontents::TryStartLevel() {
    const ItemComponent& items = ItemComponent::Instance();
    // Past the end of the track the answer is false without a window, since more energy would not
    // help.
    if (items.Energy > 0 || items.unlimitedEnergyMode) return !HotelHasComplate();
    WindowMgr::Instance().OpenWin(WinName::RecovErenergy);
    return false;
}

void LevelCompontents::OnVictory() {
    isVictory = true;
    // Reported before the victory handlers run, because OnMainVictory moves curLevel on to the
    // next level.
    DataCollectMgr::Instance().CollectLevelData(DataCollectMgr::kLevelWon, FightDur());
    IsSpurLevel ? OnSpurVictory() : OnMainVictory();
}

bool LevelCompontents::IsBackFromVictory() const {
    // isVictory alone is not enough: it can still be set after the player has moved to another
    // hotel, when LeaveScene has changed the status.
    return isVictory && LevelMgr::Instance().enterMainStatus == EnterMainStatus::AfterLevel;
}

void LevelCompontents::OnMainVictory() {
    // The pass scores a win by the losses before it, so it goes first.
    BattlePassCompontent::Instance().UpdateScore();
    SaveLevelFailNum(-1);
    PassLevelRewardCompontent::Instance().OnPassLevel();

    // Up to here curLevel is the level just won, and from here on it is the next one. Calls that
    // need the won level belong above.
    SetCurLevel(curLevel + 1);
    curMainLevel = curLevel;
    CurMaxLevel = std::max(CurMaxLevel, curLevel);
    SaveProgress(curChapter, curLevel);
    // The + 1 is there because curLevel has already moved on: winning the required level n leaves
    // it at n + 1. Wins further along the hotel do not match again.
    if (const HotelsConf* hotel = CurHotel(); hotel && curLevel == hotel->requirement + 1) OnRequirementWon();

    WinStreakComponent::Instance().OnLevelVictory();
    BattlePassCompontent::Instance().UpdateData();
    ComeBackCompontent::Instance().OnPassLevel();
    LeagueCompontent& league = LeagueCompontent::Instance();
    league.AddScore(TargetTpye::Like, likeCount);
    league.AddScore(TargetTpye::Smile, smileCount);
    league.AddScore(TargetTpye::MatchKey, matchkeyCount);
}

void LevelCompontents::OnRequirementWon() {
    const int next = curChapter + 1;
    // Progress of 0 or at the first level is set to the first level; a hotel that is further along
    // keeps its place.
    if (chapterProgress.contains(next) && GetChapterProgress(next) <= MainLevelId(next, 1))
        SaveProgress(next, MainLevelId(next, 1));

    // A side track that had run out goes on in the hotel after its own.
    const int nextSpurHotel = HotelOf(curSpurlevel) + 1;
    // The side track moves on just when its hotel has run out, the next one is no later than the
    // current hotel, and that one has side levels. Counted from 0, with 3 such hotels the
    // positions 0 to 2 pass and 3 does not.
    if (HotelHasComplate(curSpurlevel) && nextSpurHotel <= curChapter &&
        HotelConfigHepler::Instance().GetSpurHotelCount() > nextSpurHotel - kFirstHotel)
        SaveSpurLevel(SpurLevelId(nextSpurHotel, 1));
}

void LevelCompontents::SaveLevelFailNum(int num) {
    const int losses = num <= 0 ? 0 : SumCounts(GetLevelFailNum(), num);
    // The first number is kept per hotel and is what GetLevelFailNum reads back. The second is
    // shared, so each result overwrites it, whichever hotel was played.
    DataUtils::SaveData(PlayerPrefsKey::LevelFailNum, curChapter, losses);
    DataUtils::SaveData(PlayerPrefsKey::LastFightResult, losses);
}

int LevelCompontents::GetLevelFailNum() const {
    return DataUtils::GetIntDataWithParam(PlayerPrefsKey::LevelFailNum, curChapter);
}

// The order of the checks matters: the lesson level is offered before the excluded levels, the
// threshold and the daily limit are looked at.
bool LevelCompontents::HasDoubleGold(int gold, int levelId) {
    if (levelId == kDoubleGoldLesson) return true;
    GlobalConfMgr& globals = GlobalConfMgr::Instance();
    if (globals.CheckNoDoubleGoldLevel(levelId)) return false;

    const auto& rule = globals.GetFightDoubleGoldCondition();
    const int threshold = rule[0], offersPerDay = rule[1], chance = rule[2];
    // Gold below the threshold is left to chance, in ten-thousandths: 2500 means about one time in
    // four. Such an offer does not count against the day's limit.
    if (gold < threshold) return Random::Range(0, 10000) <= chance;
    const int offers = DataUtils::GetIntData(PlayerPrefsKey::TodayLookAdGetDoubleTimes);
    // With a limit of 3, a stored 2 still gives an offer and becomes 3, and the next call is
    // refused. The count rises when the offer is made, whether or not the player accepts.
    if (offers >= offersPerDay) return false;
    DataUtils::SaveData(PlayerPrefsKey::TodayLookAdGetDoubleTimes, offers + 1);
    return true;
}

void LevelCompontents::CheckTodayLookAdGetDoubleTimes() {
    if (!TimeUtils::IsToday(DataUtils::GetStringData(PlayerPrefsKey::TodayLookAdGetDoubleTime)))
        DataUtils::SaveData(PlayerPrefsKey::TodayLookAdGetDoubleTimes, 0);
}

void LevelCompontents::GmSkipLevel(int hotelNumber, int levelNumber) {
    HotelConfigHepler& tables = HotelConfigHepler::Instance();
    const bool isHotel = hotelNumber >= 1 && hotelNumber <= std::ssize(chapterProgress);
    // Turns the count from 1 into an id: 1 gives kFirstHotel and 3 gives kFirstHotel + 2. A number
    // beyond the known hotels gives 0.
    const int hotel = isHotel ? kFirstHotel - 1 + hotelNumber : 0;
    if (levelNumber < 1 || levelNumber > tables.GetHotelMainLevelCount(hotel))
        return Log::Error("there is no level {} in hotel {}", levelNumber, hotelNumber);

    SetCurLevel(MainLevelId(hotel, levelNumber));
    curMainLevel = curLevel;
    CurMaxLevel = std::max(CurMaxLevel, curLevel);
    // The scene is loaded again just for a change of hotel; within the same hotel the new level is
    // set and saved, but nothing is loaded here.
    if (hotel != curChapter) {
        WindowMgr::Instance().CloseWin(WinName::Main);
        curChapter = hotel;
        LeaveScene();
        TimerMgr::Instance().AddTimer(1, [] { LevelMgr::Instance().LoadLevel(); });
    }
    // Earlier hotels are saved as finished, one past their last main level: with 20 levels, at
    // number 21. Later hotels keep their progress.
    for (int earlier = kFirstHotel; earlier < hotel; ++earlier)
        SaveProgress(earlier, MainLevelId(earlier, tables.GetHotelMainLevelCount(earlier) + 1));
    SaveProgress(hotel, curLevel);
}

}  // namespace bellhop
