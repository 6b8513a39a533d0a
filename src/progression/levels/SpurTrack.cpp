/*
 * Moves the player between the main track and the spur track and records progress on the latter.
 * curLevel is the level in play on either track, while curMainLevel and curSpurlevel remember the
 * place on each. SaveSpurLevel keeps curSpurlevel and the stored value equal, so changes to it go
 * through there.
 */
#include "core/save/DataUtils.h"
#include "host/analytics/DataCollectMgr.h"
#include "level/scene/LevelMgr.h"
#include "progression/features/FunctionOpenCompontents.h"
#include "progression/hotels/HotelConfigHepler.h"
#include "progression/levels/LevelCompontents.h"
#include "tutorial/GuideCompontent.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {

void LevelCompontents::SaveSpurLevel(int levelId) {
    curSpurlevel = levelId;
    DataUtils::SaveData(PlayerPrefsKey::SpurLevel, levelId);
}

bool LevelCompontents::IsUnlockSpurLevel(int hotel) const {
    const int progress = GetChapterProgress(hotel);
    // The progress test comes first, so the hotel's row is read only for a hotel with progress.
    // The comparison is strict: a requirement of 20 is met from 21 on.
    return progress > 0 && HotelsConfMgr::Instance().GetModel(hotel)->requirement < progress &&
           !HotelHasComplate(SpurLevelId(hotel, 1)) &&
           FunctionOpenCompontents::Instance().CheckFunctiongIsOpen(FunctionOpenType::SpurLevel);
}

void LevelCompontents::UnLockSpurLevel() {
    const int next = HotelOf(curSpurlevel) + 1;
    if (HotelHasComplate(curSpurlevel) && IsUnlockSpurLevel(next)) SaveSpurLevel(SpurLevelId(next, 1));
}

void LevelCompontents::ChangeSpurLevel(bool go) {
    WindowMgr& windows = WindowMgr::Instance();
    // The guide that introduces the track shows it from its first level.
    constexpr int kGuidedLevel = 12119;
    if (go && GuideCompontent::Instance().Guideing() && curSpurlevel > kFirstSpurLevel && curLevel == kGuidedLevel)
        SaveSpurLevel(kFirstSpurLevel);
    IsSpurLevel = go;
    if (go) {
        // This may move curSpurlevel to the next hotel, so it has to run before the hotels are
        // compared below.
        UnLockSpurLevel();
        LevelMgr::Instance().enterMainStatus = EnterMainStatus::HotelChanged;
        if (curChapter == HotelOf(curSpurlevel)) {
            // The place on the main track is noted before SetCurLevel replaces curLevel; the way
            // back reads it.
            curMainLevel = curLevel;
            SetCurLevel(curSpurlevel);
            windows.OpenWin(WinName::SpurLevel);
            DataCollectMgr::Instance().CollectWin(DataCollectKey::SelfOpen, WinName::SpurLevel);
        } else {
            windows.OpenWin(WinName::ChapterChange, {"maintospur"});
            ChangeHotel(HotelOf(curSpurlevel), true, true);
        }
        return;
    }

    if (HotelOf(curSpurlevel) == HotelOf(curMainLevel)) {
        SetCurLevel(curMainLevel);
        windows.OpenWin(WinName::Main);
    } else {
        windows.OpenWin(WinName::ChapterChange, {"spurtomain"});
        ChangeHotel(HotelOf(curMainLevel), true, false);
    }
    DataUtils::SaveChangedToServer();
}

void LevelCompontents::OnSpurVictory() {
    // The reward is decided by the level just won, so it is checked before curLevel moves on.
    canRecevedSpurReward = IsSpurRewardLevel(curLevel);
    SetCurLevel(curLevel + 1);
    SaveSpurLevel(curLevel);
}

void LevelCompontents::OnSpureLevelFail() {
    // A loss on level 7 leads to 6, the same value StartFight saved. A checkpoint holds its place,
    // and so does a level with spurLevelBack set.
    if (!IsSpurCheckpoint(curLevel) && !spurLevelBack) SetCurLevel(curLevel - 1);
    SaveSpurLevel(curLevel);
}

void LevelCompontents::OnSpureLevelVictoryEixt() {
    if (!isVictory || !HotelHasComplate(curSpurlevel) || !IsUnlockSpurLevel(curChapter + 1)) return;
    SetCurLevel(SpurLevelId(curChapter + 1, 1));
    SaveSpurLevel(curLevel);
}

}  // namespace bellhop
