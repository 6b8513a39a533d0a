#pragma once

#include <string>
#include <string_view>

#include "core/Singleton.h"

namespace bellhop {

// The two things that a returning player may be offered. The saved status is the sum of those still open.
enum class ComeBackGift { Challenge = 1, Welcome = 2 };

// Greets a player who has been away: with a challenge of a few levels after a long absence, and with a welcome gift
// when they had left on a loss.
class ComeBackCompontent final : public Singleton<ComeBackCompontent> {
public:
    // Must run while "lastofflinetime" is still that of the previous run.
    void InitData();

    int ComeBackStatus() const;  // 0: nothing is on offer
    int CurPassLevelNum() const;
    bool LevelReceved() const { return IsReceved(ComeBackGift::Challenge); }
    bool BackReceved() const { return IsReceved(ComeBackGift::Welcome); }
    // The challenge is done and its gift waits.
    bool HasReward() const;

    void OnPassLevel();
    // It is the window that holds the challenge's gift back until the levels are won.
    void OnReceved(ComeBackGift kind);
    // For the queue's slot of that name; true when a window was opened.
    bool AutoOpenWin(std::string_view winName);

    int totalPassLevelNum = 0;
    std::string passLevelGiftId;
    std::string comeBackGiftId;

private:
    bool IsOnOffer(ComeBackGift kind) const { return (ComeBackStatus() & static_cast<int>(kind)) != 0; }
    bool IsReceved(ComeBackGift kind) const;
    void Offer(int status);
};

}  // namespace bellhop
