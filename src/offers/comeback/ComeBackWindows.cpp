/*
 * Shows the two come-back offers and passes the player's choice on to ComeBackCompontent, which
 * holds the state and pays. The challenge window draws its bar and button from the saved count
 * each time it is shown; its button claims the gift or opens the level window. The welcome window
 * has a single button. Both dispose of themselves once their hide animation is over.
 */
#include "offers/comeback/ComeBackWindows.h"

#include "core/tables/StringConfMgr.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "offers/comeback/ComeBackCompontent.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/rewards/GiftItemTip.h"
#include "progression/rewards/Rewards.h"
#include "ui/UIExp.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr int kClaimText = 10606;
constexpr int kPlayText = 10785;
constexpr int kRewardTitle = 80060;
// The bar is drawn in three parts of this width.
constexpr int kMarkerPlaces = 3;
constexpr float kMarkerStep = 143;

// Also true for a total of 0 or less, which spares OnShow a division by zero.
bool IsChallengeDone() {
    const ComeBackCompontent& comeBack = ComeBackCompontent::Instance();
    return comeBack.CurPassLevelNum() >= comeBack.totalPassLevelNum;
}

}  // namespace

void ComeBackPassLevelWin::CacheComponent() {
    WindowBase::CacheComponent();
    HookClose();
    OnClick("content/btnGet", {this, &ComeBackPassLevelWin::OnClickGet});
    OnClick("content/btnShowGifts", {this, &ComeBackPassLevelWin::OnClickShowGifts});
}

void ComeBackPassLevelWin::OnShow() {
    WindowBase::OnShow();
    const bool done = IsChallengeDone();
    // An unfinished challenge shows the button only while the hotel still has something to play; a
    // finished one can be claimed regardless.
    Require("content/btnGet")->SetActive(done || !LevelCompontents::Instance().HotelHasComplate());
    UIExp::setText(Require<Text>("content/btnGet/txtLabel"), Localized(done ? kClaimText : kPlayText));

    const int won = ComeBackCompontent::Instance().CurPassLevelNum();
    const auto total = static_cast<float>(ComeBackCompontent::Instance().totalPassLevelNum);
    auto* imgLevel = Require<Image>("content/imgLevel");
    // With one of three levels won, this bar fills to 1/3 and the one for the next level to 2/3.
    // When all are won, the second is emptied.
    imgLevel->SetFill(done ? 1 : static_cast<float>(won) / total);
    Require<Image>("content/imgLevelNext")->SetFill(done ? 0 : static_cast<float>(won + 1) / total);

    Object* marker = Require("content/objMarque");
    marker->SetActive(!done);
    // The places are measured from the middle part of the bar: no wins put the marker 143 to its
    // left, one win right on it, two wins 143 to its right.
    const float x =
        won < kMarkerPlaces ? imgLevel->GetObject()->LocalPosition().x + kMarkerStep * static_cast<float>(won - 1) : 0;
    marker->SetLocalPosition({x, marker->LocalPosition().y});
}

void ComeBackPassLevelWin::OnClickGet() {
    // Asked again at the tap, because OnReceved does not compare the levels won with the total.
    if (IsChallengeDone()) {
        ComeBackCompontent::Instance().OnReceved(ComeBackGift::Challenge);
    } else {
        WindowMgr::Instance().OpenWin(WinName::LevelData);
    }
    Hide();
}

void ComeBackPassLevelWin::OnClickShowGifts() {
    // The tip shows the same bundle that OnReceved pays for the challenge.
    UIUtils::ShowItemTip(Rewards::FindPayable(ComeBackCompontent::Instance().passLevelGiftId),
                         Require("content/btnShowGifts")->Position(), Localized(kRewardTitle));
}

void ComeBackPassLevelWin::OnHideAniComplate() {
    WindowBase::OnHideAniComplate();
    // The animation still needs the window's objects, so they are given up only after it.
    Dispose();
}

void ComeBackRewardWin::CacheComponent() {
    WindowBase::CacheComponent();
    // Hides even if OnReceved pays nothing, since no other way out is wired here and the player
    // would be stuck.
    OnClick("content/btnGet", {this, [this] {
                                   ComeBackCompontent::Instance().OnReceved(ComeBackGift::Welcome);
                                   Hide();
                               }});
}

void ComeBackRewardWin::OnHideAniComplate() {
    WindowBase::OnHideAniComplate();
    Dispose();
}

}  // namespace bellhop
