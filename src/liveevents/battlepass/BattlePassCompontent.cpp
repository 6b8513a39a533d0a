/*
 * Runs the battle pass from start to end: it restores the saved pass, adds score and levels after
 * wins, pays rewards of both tracks, and begins the next pass when one may start. Each track has a
 * list of flags indexed by level, 0 for unclaimed and 1 for claimed, and the setters save each
 * value as they change it. InitData loads before anything else is asked; after that OnOpenTimeEnd,
 * driven by the status timer, is what closes a pass. Unclaimed rewards hold back the next pass
 * until they are collected.
 */
#include "liveevents/battlepass/BattlePassCompontent.h"

#include <algorithm>

#include "core/events/EvtManager.h"
#include "core/save/DataUtils.h"
#include "core/startup/GameStartConfigs.h"
#include "core/tables/GlobalConfMgr.h"
#include "core/timers/TimeUtils.h"
#include "core/util/StringUtils.h"
#include "core/util/VLogger.h"
#include "engine/base/Log.h"
#include "host/analytics/DataCollectMgr.h"
#include "host/sdk/SDKMgr.h"
#include "liveevents/EventSupport.h"
#include "progression/features/FunctionOpenCompontents.h"
#include "progression/features/RedPointCompontents.h"
#include "progression/hotels/HotelConfigHepler.h"
#include "progression/items/ItemComponent.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/rewards/GiftPackConf.h"
#include "progression/rewards/Rewards.h"
#include "ui/UIUtils.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr int kGoldStoreRow = 1048;
constexpr int kReviewModeToast = 10726;
constexpr int kLevelPacks = 2;
// No pass comes near this; a saved level above it is damage.
constexpr int kHighestLv = 10000;
// The level at which the pass is introduced. A player who comes back to it after the end gets the pass once more.
constexpr int kIntroLevel = 11118;

bool FeatureIsOpen() {
    return FunctionOpenCompontents::Instance().CheckFunctiongIsOpen(FunctionOpenType::BattlePass);
}

// Falls back to 1 when the level has no row. GetAddScore subtracts 1 to index the score rules, so
// modes must start at 1.
int CurLevelMode() {
    const LevelConf* level = HotelConfigHepler::Instance().GetLevelConf(LevelCompontents::Instance().curLevel);
    return level ? level->mode : 1;
}

void Report(std::string_view event, int value) {
    DataCollectMgr::Instance().CollectBattlePass(event, std::to_string(value));
}

// Only ever lengthens the list; flags already there keep their values.
void PadWithZeros(std::vector<int>& flags, int length) {
    if (std::ssize(flags) < length) flags.resize(length);
}

}  // namespace

void BattlePassConf::SetProperty(Cells& cells) {
    cells.Read(id, freegift, goldgift, opentime, continuetime, lastinterval, winbg);
    if (!IsUsable()) cells.Report("a track has no gifts");
}

// Players in the test group get the row's twin, whose id lies kTwinOffset higher.
const BattlePassConf* BattlePassConfMgr::GetModel(int key) {
    return TableManager::GetModel(GameStartConfigs::Instance().wxapp_expt_test ? key + BattlePassConf::kTwinOffset
                                                                               : key);
}

void BattlePassCompontent::InitData() {
    GoldStoreid = GlobalConfMgr::Instance().Int(kGoldStoreRow);
    GoldPrice = PriceOf(GoldStoreid);
    // Added before the feature check, so that orders are heard even while the pass is locked.
    EvtManager::Instance().AddListener(EvtName::OnPayEnd, {this, &BattlePassCompontent::OnBuySuceess});
    OpenStatus = false;
    if (!FeatureIsOpen()) return;

    LoadState();
    // UpdateData relies on the OpenStatus and endTime that are settled here, so it has to come
    // later.
    if (curConf) ResumeOrClose(DataUtils::GetStringData(PlayerPrefsKey::BattlePassEndTime));
    ItemComponent& items = ItemComponent::Instance();
    // A running pass that was bought must come with this perk, so one is given back if the player
    // has none.
    if (OpenStatus && hasBuy && items.GetItemNum(ItemId::HalfDelivery) == 0) items.AddItemNum(ItemId::HalfDelivery, 1);
    UpdateData();
    FixedLv();
}

void BattlePassCompontent::LoadState() {
    activityId = DataUtils::GetIntData(PlayerPrefsKey::BattlePassId);
    const BattlePassConf* row = activityId > 0 ? BattlePassConfMgr::Instance().GetModel(activityId) : nullptr;
    if (!row || !row->IsUsable()) {
        if (activityId != 0) Log::Error("the saved pass {} is not in table battlepass", activityId);
        // With the id at 0 and curConf unset, MayStart treats the player as one who has had no
        // pass yet.
        activityId = 0;
        return;
    }
    curConf = row;
    curScore = DataUtils::GetIntData(PlayerPrefsKey::BattlePassScore);
    hasBuy = DataUtils::GetIntData(PlayerPrefsKey::BattlePassHasBuy) == 1;
    freeRecevedLv =
        StringUtils::ConvertStrToIntList(DataUtils::GetStringData(PlayerPrefsKey::BattlePassFreeGetLv), '-');
    goldRecevedLv =
        StringUtils::ConvertStrToIntList(DataUtils::GetStringData(PlayerPrefsKey::BattlePassGoldGetLv), '-');
    curLv = DataUtils::GetIntData(PlayerPrefsKey::BattlePassLv);
    if (curLv < 0 || curLv > kHighestLv) {
        Log::Error("the saved pass level {} does not exist", curLv);
        // The paid track has one flag for each level and one for level 0, so its length tells the
        // level: six flags mean level 5. An empty list gives 0.
        curLv = std::max(0, static_cast<int>(goldRecevedLv.size()) - 1);
    }
    lastShowLv = curLv;
}

void BattlePassCompontent::ResumeOrClose(const std::string& savedEnd) {
    const DateTime now = TimeUtils::GetCurrentTime();
    // A missing end time grants a full new term, while a malformed one counts as now and so ends
    // the pass.
    if (savedEnd.empty()) {
        VLogger::LogError("通行证结束时间缺失");
        SetEndTime(now.AddDays(curConf->continuetime));
    } else {
        endTime = DateTime::FromStamp(savedEnd).value_or(now);
    }
    OpenStatus = endTime > now;
    if (OpenStatus) return statusTimer.Arm(GetOverTime(), {this, &BattlePassCompontent::OnOpenTimeEnd});
    if (LevelCompontents::Instance().curLevel == kIntroLevel) SetEndTime(now.AddDays(curConf->continuetime));
    DuceItem();
}

void BattlePassCompontent::UpdateData() {
    if (OpenStatus || !FeatureIsOpen() || HasRewards()) return;
    // The first row in table order that may start wins.
    for (const BattlePassConf& row : BattlePassConfMgr::Instance().GetAllModel()) {
        if (MayStart(row)) return Start(row);
    }
}

// Twin rows are passed over here, since Start reaches them through the plain row. Two months in
// opentime form an inclusive range: 3 and 5 admit March to May. A lastinterval of 3 asks for more
// than three days since the last end, and a first pass need not wait.
bool BattlePassCompontent::MayStart(const BattlePassConf& row) const {
    const DateTime now = TimeUtils::GetCurrentTime();
    if (row.id > BattlePassConf::kTwinOffset || row.id == activityId || !row.IsUsable()) return false;
    if (row.opentime.size() == 2 && (now.Month() < row.opentime[0] || now.Month() > row.opentime[1])) return false;
    return activityId == 0 || now.AddDays(-row.lastinterval) > endTime;
}

void BattlePassCompontent::Start(const BattlePassConf& row) {
    const BattlePassConf* played = BattlePassConfMgr::Instance().GetModel(row.key());
    if (!played || !played->IsUsable()) return Log::Error("table battlepass has no twin of row {}", row.id);
    curConf = played;
    SetActivityId(row.key());
    SetEndTime(TimeUtils::GetCurrentTime().AddDays(row.continuetime));
    SetCurLv(0);
    lastShowLv = 0;
    SetCurScore(0);
    // Both tracks begin with level 0 reached and unclaimed.
    freeRecevedLv = goldRecevedLv = {0};
    SaveFlags();
    // Must be set before OnOpenTimeEnd, because GetOverTime gives 0 for a closed pass and the new
    // one would end at once.
    OpenStatus = true;
    SetHasBuy(false);
    OnOpenTimeEnd();
}

float BattlePassCompontent::GetOverTime() const {
    return OpenStatus ? TimeUtils::GetDifferenceOfSeconds(endTime, TimeUtils::GetCurrentTime()) : 0;
}

void BattlePassCompontent::OnOpenTimeEnd() {
    // The timer fires at least every second, so most calls only arm it again. The code below runs
    // once the clock has really passed the end.
    if (GetOverTime() > 0) return statusTimer.Arm(GetOverTime(), {this, &BattlePassCompontent::OnOpenTimeEnd});
    OpenStatus = false;
    DuceItem();
    // With nothing owed the next pass may begin right away. Otherwise the window opens for the
    // player to collect, unless a popup or guide is in the way.
    if (!HasRewards()) {
        UpdateData();
    } else if (MainScreenIsIdle()) {
        OpenMain();
    }
    EvtManager::Instance().DispatchEvent(EvtName::ActivityClose, {FunctionOpenType::BattlePass});
}

// The perks in the paid track's first gift last only as long as the pass.
void BattlePassCompontent::DuceItem() {
    const GiftPackConf* perks = hasBuy ? GetGiftByIndex(0, PassTrack::Gold) : nullptr;
    ItemComponent& items = ItemComponent::Instance();
    for (size_t i = 0; perks && i < perks->itemid.size(); ++i) {
        const int id = perks->itemid[i];
        // A perk is taken back only if the player still holds the full amount.
        if ((id == ItemId::MaxEnergy || id == ItemId::HalfDelivery) && items.GetItemNum(id) >= perks->num[i])
            items.SubItem(id, perks->num[i]);
    }
}

void BattlePassCompontent::UpdateScore() {
    // Cleared even for a closed pass, so that the main screen does not fly in an old gain.
    LastAddScore = 0;
    if (!OpenStatus) return;
    LastAddScore = GetAddScore();
    const int score = curScore + LastAddScore;
    const int need = GetCurLvScore();
    // One level at most; what is left over waits for the next win.
    SetCurScore(score < need ? score : score - need);
    if (score >= need) AddLv(1);
    DataCollectMgr::Instance().CollectBattlePass(DataCollectKey::BattlePassScore,
                                                 Format("{}-{}", CurLevelMode(), LastAddScore));
}

// Buyers get the full score. Others lose rule[2] for each failure, down to the floor rule[1]: a
// rule of 10, 4, 2 gives 6 after two failures and 4 after five.
int BattlePassCompontent::GetAddScore() const {
    const std::vector<int>& rule = GlobalConfMgr::Instance().GetBattlePassScore(CurLevelMode() - 1);
    return hasBuy ? rule[0] : std::max(rule[1], rule[0] - LevelCompontents::Instance().GetLevelFailNum() * rule[2]);
}

int BattlePassCompontent::GetCurLvScore() const {
    const std::vector<int>& needs = GlobalConfMgr::Instance().GetBattlePassLvScore();
    // Levels past the end of the table need as much as its last entry.
    return needs[std::min<size_t>(curLv, needs.size() - 1)];
}

// The paid list grows with every level, the free one only up to FreeLevels. From level 3, two
// levels more with FreeLevels at 5 add one free flag and two paid ones. curLv must stay unchanged
// until the loop is done.
void BattlePassCompontent::AddLv(int lv) {
    for (int k = 1; k <= lv; ++k) {
        if (curLv + k < curConf->FreeLevels()) freeRecevedLv.push_back(0);
        goldRecevedLv.push_back(0);
    }
    SaveFlags();
    SetCurLv(curLv + lv);
    Report(DataCollectKey::BattlePassLv, curLv);
}

// Repairs flag lists that are shorter than the level asks for: level 5 with four paid flags gets
// two more zeros. The added levels count as unclaimed.
void BattlePassCompontent::FixedLv() {
    if (!OpenStatus) return;
    PadWithZeros(freeRecevedLv, std::min(curLv + 1, curConf->FreeLevels()));
    PadWithZeros(goldRecevedLv, curLv + 1);
    SaveFlags();
}

int BattlePassCompontent::CountUnclaimed(const std::vector<int>& flags) const {
    // Looks only at levels up to the current one, and no further than the list goes.
    return static_cast<int>(std::count(flags.begin(), flags.begin() + std::min<size_t>(flags.size(), curLv + 1), 0));
}

int BattlePassCompontent::HasHowManyRewards() const {
    // ReceiveAll leaves both lists empty, which means that nothing is owed.
    if (freeRecevedLv.empty() || goldRecevedLv.empty()) return 0;
    return CountUnclaimed(freeRecevedLv) + (hasBuy ? CountUnclaimed(goldRecevedLv) : 0);
}

void BattlePassCompontent::Receive(int lv, PassTrack gettype) {
    const bool gold = gettype == PassTrack::Gold;
    if (!curConf || lv < 0 || lv > curLv || (gold && !hasBuy)) return;
    std::vector<int>& flags = gold ? goldRecevedLv : freeRecevedLv;
    // Also keeps the search below within the list: a level that has a flag and is at least
    // RepeatLevel proves that RepeatLevel lies inside.
    if (gold && lv >= std::ssize(flags)) return Log::Error("the pass has no paid reward of level {} left", lv);
    // Any repeating level stands for the first unclaimed copy. With RepeatLevel 30 and only flag
    // 30 claimed, a request for 33 pays 31. If none is left, lv becomes the list's size and the
    // next check ends the call.
    if (gold && lv >= curConf->RepeatLevel())
        lv = static_cast<int>(std::find(flags.begin() + curConf->RepeatLevel(), flags.end(), 0) - flags.begin());
    if (lv >= std::ssize(flags) || flags[lv] != 0) return;

    // The claim is saved before the reward is paid, so a second call for the same level stops at
    // the check above.
    flags[lv] = 1;
    SaveFlags();
    RedPointCompontents::Instance().CheckRedPoinTrigger(RedPointEvt::BattlePass);
    Rewards::Pay(GetGiftByIndex(lv, gettype));
}

bool BattlePassCompontent::IsReceived(int lv, PassTrack gettype) const {
    const bool gold = gettype == PassTrack::Gold;
    const std::vector<int>& flags = gold ? goldRecevedLv : freeRecevedLv;
    return lv >= 0 && lv <= curLv && (hasBuy || !gold) && lv < std::ssize(flags) && flags[lv] == 1;
}

// An index past the end takes the last gift, which is how one entry serves all the repeating
// levels. The list must not be empty, which IsUsable is asked about before a row becomes curConf.
const GiftPackConf* BattlePassCompontent::GetGiftByIndex(int index, PassTrack tp) const {
    if (!curConf || index < 0) return nullptr;
    const std::vector<std::string>& gifts = tp == PassTrack::Free ? curConf->freegift : curConf->goldgift;
    return FindGift(gifts[std::min<size_t>(index, gifts.size() - 1)]);
}

int BattlePassCompontent::GetGoldGetNum() const {
    // Without a flag at RepeatLevel there are no copies yet, and the range below would start past
    // the end.
    if (!curConf || std::ssize(goldRecevedLv) <= curConf->RepeatLevel()) return 0;
    return static_cast<int>(std::count(goldRecevedLv.begin() + curConf->RepeatLevel(), goldRecevedLv.end(), 0));
}

void BattlePassCompontent::ReceiveAll() {
    // The end notice may still be open when the next pass has already begun.
    if (OpenStatus) return;
    MergedGifts owed;
    const auto collect = [&](const std::vector<int>& flags, PassTrack track) {
        for (int lv = 0; lv < std::ssize(flags); ++lv) {
            if (flags[lv] == 0) owed.Add(GetGiftByIndex(lv, track));
        }
    };
    // The paid track goes first, so its items lead the merged list.
    if (hasBuy) collect(goldRecevedLv, PassTrack::Gold);
    collect(freeRecevedLv, PassTrack::Free);
    // Emptied and saved before the grant, so that a repeated call finds nothing more to pay.
    freeRecevedLv.clear();
    goldRecevedLv.clear();
    SaveFlags();
    if (owed.ids.empty()) return;
    Rewards::Grant(owed.ids, owed.counts);
    Rewards::Show(owed.ids, owed.counts);
}

void BattlePassCompontent::BuyGold() {
    // Only starts the payment; hasBuy changes when the order comes back through OnBuySuceess.
    if (!hasBuy) SDKMgr::Instance().Pay(GoldStoreid, 1);
}

void BattlePassCompontent::BuyLv(int index) {
    // A level pack is a pair: the number of levels, then the store row that sells them.
    SDKMgr::Instance().Pay(GlobalConfMgr::Instance().GetBattlePassBuyLv(index)[1], 1);
}

// Orders also arrive long after the tap, replayed or by mail, so they are known by their store row alone.
void BattlePassCompontent::OnBuySuceess(const EventArgs& data) {
    if (!data.Get<bool>(0)) return;
    const int storeId = data.Get<int>(1);
    if (storeId == GoldStoreid) {
        SetHasBuy(true);
        // Pays the first paid gift at once, as it holds the perks.
        Receive(0, PassTrack::Gold);
        return Report(DataCollectKey::BattlePassJiHuoLv, curLv);
    }
    for (int index = 0; index < kLevelPacks; ++index) {
        const std::vector<int>& pack = GlobalConfMgr::Instance().GetBattlePassBuyLv(index);
        if (pack[1] != storeId) continue;
        // Empty flags mean that the rewards of the last pass were collected and no new one has
        // begun.
        if (goldRecevedLv.empty()) return Log::Error("the level pack {} arrived with no pass to add it to", storeId);
        // Reported before AddLv, so the event carries the level from which the player bought.
        Report(hasBuy ? DataCollectKey::BattlePassJiHuoBuyLv : DataCollectKey::BattlePassWeiJiHuoBuyLv, curLv);
        return AddLv(pack[0]);
    }
}

void BattlePassCompontent::OpenMain() {
    // Only the row is checked, not OpenStatus, so a pass that is over can still be opened to
    // collect its rewards.
    if (!curConf) return;
    WindowMgr::Instance().CloseWin(WinName::Main);
    WindowMgr::Instance().OpenWin(WinName::BattlePass);
}

// Returns whether the window was opened; in review mode the player gets a toast instead.
bool BattlePassCompontent::OpenGold() {
    if (GameStartConfigs::Instance().IsShenHe()) {
        UIUtils::ShowPopAlert(kReviewModeToast);
        return false;
    }
    WindowMgr::Instance().OpenWin(WinName::BattlePassGold);
    DataCollectMgr::Instance().CollectWin(DataCollectKey::SelfOpen, WinName::BattlePassGold);
    return true;
}

// Opens the window only for an ended pass with rewards left. The result is false either way.
bool BattlePassCompontent::AutoOpenWin() {
    if (!OpenStatus && HasRewards()) OpenMain();
    return false;
}

// Each pass has its own prefabs, told apart by the id at the end: a child named Rule in pass 3
// loads Rule3.prefab.
std::string BattlePassCompontent::GetChildWinName(std::string_view child) const {
    return Format("Assets/Prefabs/Windows/{}{}.prefab", child, activityId);
}

// Collects the paid gifts that BattlePassCell draws as bundles, with each gift's level at the same
// position in the second list.
void BattlePassCompontent::LoadGreenGiftList() {
    greenItemList.clear();
    greenNumList.clear();
    for (int lv = 0; curConf && lv <= curConf->RepeatLevel(); ++lv) {
        const GiftPackConf* gift = GetGiftByIndex(lv, PassTrack::Gold);
        if (!gift || (gift->itemid.size() <= 1 && gift->icon.empty())) continue;
        greenItemList.push_back(gift);
        greenNumList.push_back(lv);
    }
    // The last is the repeating gift, which has a place of its own.
    if (greenItemList.empty()) return;
    greenItemList.pop_back();
    greenNumList.pop_back();
}

void BattlePassCompontent::SetActivityId(int id) {
    DataUtils::SaveData(PlayerPrefsKey::BattlePassId, activityId = id);
}

void BattlePassCompontent::SetHasBuy(bool bought) {
    hasBuy = bought;
    DataUtils::SaveData(PlayerPrefsKey::BattlePassHasBuy, bought ? 1 : 0);
}

void BattlePassCompontent::SetCurScore(int score) {
    DataUtils::SaveData(PlayerPrefsKey::BattlePassScore, curScore = score);
}

void BattlePassCompontent::SetCurLv(int lv) {
    DataUtils::SaveData(PlayerPrefsKey::BattlePassLv, curLv = lv);
}

void BattlePassCompontent::SetEndTime(DateTime time) {
    endTime = time;
    DataUtils::SaveData(PlayerPrefsKey::BattlePassEndTime, TimeUtils::DateTimeToString(time));
}

// Writes the flags joined by '-', such as 1-0-0, which is the separator LoadState splits them by.
void BattlePassCompontent::SaveFlags() const {
    DataUtils::SaveData(PlayerPrefsKey::BattlePassFreeGetLv, StringUtils::ConvertIntListToStr(freeRecevedLv, '-'));
    DataUtils::SaveData(PlayerPrefsKey::BattlePassGoldGetLv, StringUtils::ConvertIntListToStr(goldRecevedLv, '-'));
}

}  // namespace bellhop
