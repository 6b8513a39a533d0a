/*
 * Decides at start-up whether a returning player gets the challenge, the welcome gift or both, and
 * follows these offers until they are taken. InitData measures the absence and saves a status made
 * of one bit for each open offer. Won levels then add to a saved count, OnReceved pays a gift and
 * clears its bit, and AutoOpenWin uses the same bits to choose a window. The gifts and the number
 * of levels come from the feature table on each start and are not saved.
 */
#include "offers/comeback/ComeBackCompontent.h"

#include "core/save/DataUtils.h"
#include "core/timers/TimeUtils.h"
#include "core/util/VUtils.h"
#include "engine/base/Log.h"
#include "progression/features/FunctionOpenCompontents.h"
#include "progression/features/RedPointCompontents.h"
#include "progression/player/GlobCompontents.h"
#include "progression/rewards/Rewards.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

namespace Key = PlayerPrefsKey;

constexpr int kChallenge = static_cast<int>(ComeBackGift::Challenge);
constexpr int kWelcome = static_cast<int>(ComeBackGift::Welcome);

}  // namespace

void ComeBackCompontent::InitData() {
    const FunctionOpenCompontents& features = FunctionOpenCompontents::Instance();
    const std::string lastOffline = DataUtils::GetStringData(Key::LastOfflineTime);
    // Without a saved leaving time there is no absence to measure. An offer still open from before
    // is withdrawn here too.
    if (!features.CheckFunctiongIsOpen(FunctionOpenType::ComeBack) || lastOffline.empty())
        return DataUtils::SaveData(Key::ComeBackStatus, 0);

    const std::vector<std::string_view> param = Split(features.GetConf(FunctionOpenType::ComeBack)->param, ',');
    float hoursAfterLoss = 0;
    float hoursAlways = 0;
    if (param.size() != 5 || !ParseValue(param[0], hoursAfterLoss) || !ParseValue(param[1], hoursAlways) ||
        !ParseValue(param[2], totalPassLevelNum))
        return Log::Error(
            "table functionopen: the come-back row needs two absences, a number of levels and two bundles");
    comeBackGiftId = param[3];
    passLevelGiftId = param[4];

    const DateTime left = TimeUtils::StringToDateTime(lastOffline);
    const DateTime now = TimeUtils::GetCurrentTime();
    const bool leftOnLoss = DataUtils::GetIntData(Key::LastFightResult) >= 1;
    // Take limits of 24 and 72 hours. After 80 hours a player who left on a loss gets both offers,
    // status 3, and another gets the challenge alone, status 1. After 30 hours only the one who
    // lost gets something, the welcome gift, status 2. When neither branch applies, an earlier
    // offer stays open with its count.
    if (now >= left.AddHours(hoursAlways)) {
        Offer(leftOnLoss ? kChallenge | kWelcome : kChallenge);
    } else if (now > left.AddHours(hoursAfterLoss) && leftOnLoss) {
        Offer(kWelcome);
    }
}

void ComeBackCompontent::Offer(int status) {
    DataUtils::SaveData(Key::ComeBackStatus, status);
    DataUtils::SaveData(Key::ComeBackPassLevelNum, 0);
    // Both marks are cleared, whichever offer is made, so a gift taken after an earlier absence
    // can be earned again.
    for (const int kind : {kChallenge, kWelcome}) DataUtils::SaveData(Key::ComeBackRecievdStatus, kind, 0);
}

int ComeBackCompontent::ComeBackStatus() const {
    return DataUtils::GetIntData(Key::ComeBackStatus);
}

int ComeBackCompontent::CurPassLevelNum() const {
    return DataUtils::GetIntData(Key::ComeBackPassLevelNum);
}

bool ComeBackCompontent::IsReceved(ComeBackGift kind) const {
    return DataUtils::GetIntDataWithParam(Key::ComeBackRecievdStatus, static_cast<int>(kind)) == 1;
}

bool ComeBackCompontent::HasReward() const {
    // Without the first test, a total of 0, as before the table row has been read, would count as
    // a finished challenge.
    return totalPassLevelNum > 0 && CurPassLevelNum() >= totalPassLevelNum && !LevelReceved();
}

void ComeBackCompontent::OnPassLevel() {
    if (IsOnOffer(ComeBackGift::Challenge))
        DataUtils::SaveData(Key::ComeBackPassLevelNum, SumCounts(CurPassLevelNum(), 1));
}

void ComeBackCompontent::OnReceved(ComeBackGift kind) {
    if (!IsOnOffer(kind) || IsReceved(kind)) return;
    const GiftPackConf* gift = Rewards::FindPayable(kind == ComeBackGift::Welcome ? comeBackGiftId : passLevelGiftId);
    // Nothing has been saved yet, so an offer whose bundle cannot be paid stays open.
    if (!gift) return;
    // The offer is closed before the payment, so that a repeated call finds it gone and cannot pay
    // twice. Clearing one bit keeps the other offer: status 3 without the challenge is 2.
    DataUtils::SaveData(Key::ComeBackStatus, ComeBackStatus() & ~static_cast<int>(kind));
    DataUtils::SaveData(Key::ComeBackRecievdStatus, static_cast<int>(kind), 1);
    Rewards::Pay(gift);
    RedPointCompontents::Instance().CheckRedPoinTrigger(RedPointEvt::ComeBack);
}

bool ComeBackCompontent::AutoOpenWin(std::string_view winName) {
    GlobCompontents& glob = GlobCompontents::Instance();
    const bool challenge = IsOnOffer(ComeBackGift::Challenge);
    // The challenge opens by itself once a day. When it has had its turn today, the same slot goes
    // on to the welcome gift, which has no daily limit and returns until it is taken.
    if (challenge && winName == WinName::ComeBackPassLevel && !glob.CheckTodayComplate(winName)) {
        WindowMgr::Instance().OpenWin(winName);
        glob.SaveTodayComplateTime(winName);
        return true;
    }
    // Beside a challenge, the welcome gift takes that one's slot too.
    if (!IsOnOffer(ComeBackGift::Welcome) || (!challenge && winName != WinName::ComeBackReward)) return false;
    WindowMgr::Instance().OpenWin(WinName::ComeBackReward);
    return true;
}

}  // namespace bellhop
