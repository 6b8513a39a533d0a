/*
 * Runs the main screen: it wires the buttons to windows, keeps badges and counters current, and
 * starts a level. CacheComponent and AddListener set up the handlers, OnShow draws the whole state
 * anew, and OnShowAniComplate starts what should wait for the entry animation. While the window is
 * shown, SecondsUpdate refreshes the running times. Widgets are found by path at each use, so the
 * paths here must match the template.
 */
#include "progression/mainscreen/MainWin.h"

#include "core/events/EvtName.h"
#include "core/startup/GameStartConfigs.h"
#include "core/tables/GlobalConfMgr.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "host/analytics/DataCollectMgr.h"
#include "level/driver/FightLogic.h"
#include "level/scene/LevelMgr.h"
#include "liveevents/battlepass/BattlePassCompontent.h"
#include "liveevents/winstreak/WinStreakComponent.h"
#include "offers/giftbags/OfferButtons.h"
#include "offers/levelgifts/PassLevelRewardProgress.h"
#include "progression/features/RedPointCompontents.h"
#include "progression/hotels/HotelsConf.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/mainscreen/CoinBurst.h"
#include "progression/profile/HeadCompontent.h"
#include "progression/profile/PlayerDataWin.h"
#include "progression/upgrades/DeliveryEntry.h"
#include "progression/upgrades/UpgradeCompontents.h"
#include "ui/UIExp.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr std::string_view kDeliveryEntry = "left/ScrollView/Viewport/Content/objUpgrade";
constexpr std::string_view kGiftGroup = "right/ScrollView/Viewport/Content/btnGiftGroup";
constexpr std::string_view kCoins = "down/btnLevelInfo/objGetGoldAnimation";

// The lambda keeps only a view of the name, so the text behind it must live as long as the button,
// as a constant does.
Action Opens(std::string_view window) {
    return [window] { WindowMgr::Instance().OpenWin(window); };
}

// Does what Opens does and then reports the window as opened by SelfOpen; it is for the buttons
// whose use is counted.
Action OpensAndReports(std::string_view window) {
    return [window] {
        WindowMgr::Instance().OpenWin(window);
        DataCollectMgr::Instance().CollectWin(DataCollectKey::SelfOpen, window);
    };
}

}  // namespace

void MainWin::CacheComponent() {
    WindowBase::CacheComponent();
    FitUi();
    OnClick("top/btnHead", Opens(WinName::PlayerData));
    OnClick("top/btnSet", OpensAndReports(WinName::Set));
    OnClick("top/btnMail", Opens(WinName::MailList));
    OnClick("down/btnUpgrade", OpensAndReports(WinName::Upgrade));
    OnClick(kDeliveryEntry, OpensAndReports(WinName::Upgrade));
    OnClick("down/btnLevelInfo", {this, &MainWin::OnClickLevel});
    OnClick(kGiftGroup, Opens(WinName::GiftBagList));

    // Outside the editor the button is hidden and gets no handler either.
    const bool debug = GameStartConfigs::Instance().IsEditor();
    Require("btnGM")->SetActive(debug);
    if (debug) OnClick("btnGM", Opens(WinName::GM));
}

void MainWin::AddListener() {
    AddListen(EvtName::OnRedPointTrigger, {this, &MainWin::OnRedPointTrigger});
    // Closing the gift bag list may leave the group button out of date, and this window is not
    // necessarily shown again afterwards, so the event refreshes it. The first value of the event
    // is the name of the window that closed.
    AddListen(EvtName::OnWinHide, {this, [this](const EventArgs& values) {
                                       if (values.Text(0) == WinName::GiftBagList)
                                           Require<GiftGroupButton>(kGiftGroup)->UpdateGiftGroup();
                                   }});
}

void MainWin::OnShow() {
    WindowBase::OnShow();
    ShowHead();
    // Added on each show and removed in OnHide. The two must stay paired with the same handler, or
    // handlers would remain registered while the window is hidden.
    HeadCompontent::Instance().curSelectedIndex.AddChange({this, &MainWin::ShowHead});
    RedPointCompontents::Instance().CheckRedPoinTrigger(RedPointEvt::All);
    UpdateLevelBtn();
    Require<GiftGroupButton>(kGiftGroup)->UpdateGiftGroup();
    AddSecondsUpdateTimer();
    ShowBattlePassRedNum();
    UpgradeCompontents::Instance().UpdateMinTimeExpress();
}

void MainWin::OnShowAniComplate() {
    WindowBase::OnShowAniComplate();
    // The burst waits for the end of the entry animation, when the level button that holds the
    // coins has settled. It plays only on the return from a victory.
    if (LevelCompontents::Instance().IsBackFromVictory()) Require<CoinBurst>(kCoins)->Play();
    LevelMgr::Instance().StartAutoOpen();
}

void MainWin::OnHide() {
    WindowBase::OnHide();
    HeadCompontent::Instance().curSelectedIndex.RemoveChange({this, &MainWin::ShowHead});
}

bool MainWin::HasComplateProgress() {
    return Require<PassLevelRewardProgress>("top/PassLevelRewardProgress")->HasComplateProgress();
}

void MainWin::SecondsUpdate() {
    // Only the time text is renewed each second; the full UpdateGiftGroup is left to OnShow and to
    // the closing of the list.
    Require<GiftGroupButton>(kGiftGroup)->UpdateGiftGroupTimeText();
    Require<DeliveryEntry>(kDeliveryEntry)->Tick();
}

void MainWin::UpdateLevelBtn() {
    const LevelCompontents& levels = LevelCompontents::Instance();
    Require("down/btnLevelInfo")->SetActive(!levels.HotelHasComplate());
    // With the hotel's track finished the button is hidden, so its picture and texts need no
    // update.
    if (levels.HotelHasComplate()) return;

    Image* picture = Require<Image>("down/btnLevelInfo/VImage");
    UIExp::setSprite(picture, levels.GetLevelMode() == LevelConf::kHardMode ? "btn_play2" : "btn_play", true);
    UIExp::setText(picture->Require<Text>("txtCurrentLevel"), levels.TempLevel());
    const WinStreakComponent& streak = WinStreakComponent::Instance();
    picture->Require("imgAtyIcon")->SetActive(!streak.ComplatedAll());
    UIExp::setText(picture->Require<Text>("imgAtyIcon/txtNum"), streak.winStreakCount);
    // The mark shows only on the exact level the hotel requires: for a requirement of 20 it is on
    // at level 20 and off at 19. CurHotel may be null, hence the test in front.
    picture->Require("ImgNexHotel")->SetActive(levels.CurHotel() && levels.CurHotel()->requirement == levels.curLevel);
}

// The count takes the place of the plain dot.
void MainWin::ShowBattlePassRedNum() {
    // With 0 waiting the plain dot is active and the count is hidden. 5 shows "5", 99 still shows
    // "99", and 100 or more shows "99+" so that the text stays short.
    const int waiting = BattlePassCompontent::Instance().HasHowManyRewards();
    Require("down/btnBattlePass/red")->SetActive(waiting <= 0);
    Require("down/btnBattlePass/imgRedBattlePass")->SetActive(waiting > 0);
    Require<Text>("down/btnBattlePass/imgRedBattlePass/txtBattlePassNum")
        ->SetText(waiting > 99 ? "99+" : std::to_string(waiting));
}

void MainWin::OnClickLevel() {
    // Some levels start straight from the button. The popup is then skipped, and with it the
    // boosters that LevelDataWin adds on Play.
    if (GlobalConfMgr::Instance().NotShowLevelDataWin(LevelCompontents::Instance().curLevel)) {
        FightLogic::Instance().EnterLevel();
    } else {
        WindowMgr::Instance().OpenWin(WinName::LevelData);
    }
}

// The event carries the badge first and its new state second. Badges other than these three are
// ignored here.
void MainWin::OnRedPointTrigger(const EventArgs& values) {
    const auto badge = values.Get<RedPointEvt>(0);
    const bool on = values.Get<bool>(1);
    if (badge == RedPointEvt::Mail) Require("top/btnMail/red")->SetActive(on);
    if (badge == RedPointEvt::System) Require("top/btnSet/red")->SetActive(on);
    if (badge == RedPointEvt::DailyGift) Require("top/diamond/objDailyGiftRed")->SetActive(on);
}

void MainWin::ShowHead() {
    ShowPlayerHead(Require<Image>("top/btnHead"), Require<Image>("top/btnHead/imgHeadBox"));
}

}  // namespace bellhop
