/*
 * Runs the side track's screen: its buttons, ticket counter, play button, marker and wheel. OnShow
 * refreshes the figures; once the opening animation is over, OnShowAniComplate places the marker
 * and, after a level, turns the wheel by the step won or lost. A paid reward comes back through
 * OnItemAdded, which loads the next hotel if the track has moved on to it. Progress is read from
 * LevelCompontents, while the window itself remembers just the hotel last seen and whether the
 * player is leaving.
 */
#include "progression/sidetrack/SpurLevelWin.h"

#include "core/events/EvtManager.h"
#include "core/tables/GlobalConfMgr.h"
#include "core/tables/StringConfMgr.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "host/analytics/DataCollectMgr.h"
#include "level/scene/LevelMgr.h"
#include "progression/features/RedPointCompontents.h"
#include "progression/hotels/HotelConfigHepler.h"
#include "progression/items/ItemComponent.h"
#include "progression/items/ItemConf.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/mainscreen/CoinBurst.h"
#include "progression/outfits/DressedCompontents.h"
#include "progression/sidetrack/SpurScroll.h"
#include "progression/upgrades/DeliveryEntry.h"
#include "progression/upgrades/UpgradeCompontents.h"
#include "ui/UIExp.h"
#include "ui/UIUtils.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr int kNextTrackClosedText = 10903;
constexpr int kTicketsFullToast = 10905;
constexpr int kTicketsFullText = 10906;

// The distances between nodes, in degrees. The template agrees with them.
constexpr float kShortStep = 0.7f;
constexpr float kStepBesideReward = 1.1f;
constexpr float kStepToNextHotel = 4.3f;
// The wheel stands still for this many levels at each end of the whole track.
constexpr int kLevelsWithoutTurn = 5;
constexpr int kLevelsPerHotel = 20;

LevelCompontents& Levels() {
    return LevelCompontents::Instance();
}

}  // namespace

SpurLevelWin* SpurLevelWin::Shown() {
    auto* window = WindowMgr::Instance().GetWindow<SpurLevelWin>(WinName::SpurLevel);
    return window && window->IsShow() && window->IsLoaded() ? window : nullptr;
}

void SpurLevelWin::CacheComponent() {
    WindowBase::CacheComponent();
    FitUi();
    HookClose("left/btnExit");
    OnClick("top/btnSet", [] { WindowMgr::Instance().OpenWin(WinName::Set); });
    OnClick("top/CurrencyMenu/btnFightTicket", {this, &SpurLevelWin::OnClickTicket});
    OnClick("down/btnLevelInfo", {this, &SpurLevelWin::OnClickLevelInfo});
    OnClick("down/btnUpgrade", {this, [this] { OpenUnlessFinished(WinName::Upgrade); }});
    OnClick("left/objUpgrade", [] {
        WindowMgr::Instance().OpenWin(WinName::Upgrade);
        DataCollectMgr::Instance().CollectWin(DataCollectKey::SelfOpen, WinName::Upgrade);
    });
    spurScroll = Require<SpurScroll>("ScrollView");
    spurScroll->Init(Require("ScrollView/center"), Require("fullScreen"));
    tranCurTip = Require("curTip");
    tranCurTip->SetActive(false);
}

void SpurLevelWin::AddListener() {
    AddListen(EvtName::OnRedPointTrigger, {this, &SpurLevelWin::OnRedPointTrigger});
}

void SpurLevelWin::OnShow() {
    WindowBase::OnShow();
    // The tickets are brought up to date before UpdateTicket shows them.
    ItemComponent::Instance().UpdateSpurLevelTickets();
    selfClose = false;
    UpdateTicket();
    UIExp::setSprite(tranCurTip->Require<Image>("imgHead"),
                     ItemConfMgr::Instance().IconOf(DressedCompontents::Instance().receptionistId));
    // Remembered so that OnItemAdded can tell when the track has passed into another hotel.
    lastChapter = HotelOf(Levels().curSpurlevel);
    UpdateBtnLevel();
    RedPointCompontents::Instance().CheckRedPoinTrigger(RedPointEvt::System);
    // Done before the timer starts, since DeliveryEntry::Tick goes by minTimeExpressId.
    UpgradeCompontents::Instance().UpdateMinTimeExpress();
    AddSecondsUpdateTimer();
    OpenUpgradeWin(true);
}

void SpurLevelWin::OnShowAniComplate() {
    WindowBase::OnShowAniComplate();
    PlaceMarker();
    if (LevelMgr::Instance().enterMainStatus != EnterMainStatus::AfterLevel) return;
    if (Levels().isVictory) Require<CoinBurst>("down/btnLevelInfo/objGetGoldAnimation")->Play();
    TurnAfterLevel();
}

// ShowCurTip has to go first: SpurScroll::UpdateData does nothing until a marker has been handed
// over.
void SpurLevelWin::PlaceMarker() {
    spurScroll->ShowCurTip(tranCurTip);
    spurScroll->UpdateData(Levels().curChapter);
}

// Moves the wheel on from where it stands, by one node. With 3 hotels it follows a win for the
// numbers 6 to 54: up to 5 the method returns early, and 55 is 20 * 3 - 5. A loss has only the
// lower limit.
void SpurLevelWin::TurnAfterLevel() {
    const int number = Levels().TempSpurLevel();
    const int level = Levels().curSpurlevel;
    if (number <= kLevelsWithoutTurn) return;
    if (!Levels().isVictory) {
        if (!IsSpurCheckpoint(level)) spurScroll->RotateWithAngle(-kShortStep);
    } else if (number < kLevelsPerHotel * HotelConfigHepler::Instance().GetSpurHotelCount() - kLevelsWithoutTurn) {
        // The win has moved curSpurlevel on, so the marker goes from level - 2 to level - 1. The
        // wider step is taken if either of them has a reward.
        spurScroll->RotateWithAngle(IsSpurRewardLevel(level - 1) || IsSpurRewardLevel(level - 2) ? kStepBesideReward
                                                                                                 : kShortStep);
    }
}

// Also the callback of the box that OpenUnlessFinished shows, so that box leads out of the track.
void SpurLevelWin::OnClickClose() {
    // Has to be set before Hide: OnHideAniComplate reads it to tell leaving the track, which
    // disposes the window, from a hide after which it is kept.
    selfClose = true;
    Hide();
    // The window is freed after its close, and the truck would go down with it.
    Require<DeliveryEntry>("left/objUpgrade")->Park();
    for (const auto popup :
         {WinName::SpurLevelStart, WinName::SpurLevelExit, WinName::SpurLevelFail, WinName::SpurLevelTicket})
        WindowMgr::Instance().DisposWin(popup);
    LevelMgr::Instance().enterMainStatus = EnterMainStatus::WindowClosed;
    Levels().ChangeSpurLevel(false);
}

void SpurLevelWin::OnHideAniComplate() {
    WindowBase::OnHideAniComplate();
    if (selfClose) Dispose();
}

void SpurLevelWin::SecondsUpdate() {
    Require<DeliveryEntry>("left/objUpgrade")->Tick();
}

void SpurLevelWin::UpdateTicket() {
    Text* counter = Find<Text>("top/CurrencyMenu/FightTicket/txtSpurTicket");
    if (!counter) return;
    const int held = ItemComponent::Instance().SpurLevelTiket();
    const int most = GlobalConfMgr::Instance().MaxSpurTicket();
    UIExp::setText(counter, held == most ? Localized(kTicketsFullText) : Format("{}/{}", held, most));
}

// Once the hotel is finished, the button shows the number of the next hotel's first level, with
// the plain picture. After the last hotel it is hidden: with 3 hotels, nextHotel - kFirstHotel is
// then 3, which is not below 3.
void SpurLevelWin::UpdateBtnLevel() {
    const int level = Levels().curSpurlevel;
    const bool finished = Levels().HotelHasComplate(level);
    const int nextHotel = HotelOf(level) + 1;
    Require("down/btnLevelInfo")
        ->SetActive(!finished || nextHotel - kFirstHotel < HotelConfigHepler::Instance().GetSpurHotelCount());

    Image* picture = Require<Image>("down/btnLevelInfo/VImage");
    const LevelConf* row = finished ? nullptr : HotelConfigHepler::Instance().GetLevelConf(level);
    UIExp::setSprite(picture, row && row->IsHard() ? "btn_play2" : "btn_play");
    UIExp::setText(picture->Require<Text>("txtCurrentLevel"),
                   SpurLevelNumber(finished ? SpurLevelId(nextHotel, 1) : level));
}

void SpurLevelWin::OnClickTicket() {
    if (ItemComponent::Instance().SpurLevelTiket() >= GlobalConfMgr::Instance().MaxSpurTicket())
        return UIUtils::ShowPopAlert(kTicketsFullToast);
    WindowMgr::Instance().OpenWin(WinName::SpurLevelTicket);
}

void SpurLevelWin::OnClickLevelInfo() {
    if (!UIUtils::loadloading()) OpenUnlessFinished(WinName::SpurLevelStart);
}

// Opens the window while the current hotel has levels left. After that it names the main level
// that opens the next hotel; if there is no next hotel, or it is open already, the tap does
// nothing.
void SpurLevelWin::OpenUnlessFinished(std::string_view window) {
    if (!Levels().HotelHasComplate(Levels().curSpurlevel)) {
        WindowMgr::Instance().OpenWin(window);
        return;
    }
    const int nextHotel = HotelOf(Levels().curSpurlevel) + 1;
    if (!HotelsConfMgr::Instance().HasModel(nextHotel) || Levels().IsUnlockSpurLevel(nextHotel)) return;
    const HotelsConf& hotel = *HotelsConfMgr::Instance().GetModel(nextHotel);
    UIUtils::ShowSurePop(Localized(kNextTrackClosedText, hotel.hotelName, MainLevelNumber(hotel.requirement)),
                         {this, &SpurLevelWin::OnClickClose});
}

void SpurLevelWin::OpenUpgradeWin(bool onShow) {
    UpgradeCompontents& upgrades = UpgradeCompontents::Instance();
    // A reward comes first, and asks again once it is paid.
    const bool rewardFollows = onShow && IsSpurRewardLevel(Levels().curLevel - 1);
    // Deliveries waiting in upOverList hold this back: ExpressWin presents them, and opens the
    // upgrade window itself as it closes.
    if (Levels().IsBackFromVictory() && upgrades.upOverList.empty() && !rewardFollows && upgrades.HasSomeCouldUp())
        WindowMgr::Instance().OpenWin(WinName::Upgrade);
}

void SpurLevelWin::OnItemAdded() {
    UpdateTicket();
    // Comes before the comparison below, so that a hotel change made by this call is noticed.
    Levels().OnSpureLevelVictoryEixt();
    if (const int hotel = HotelOf(Levels().curSpurlevel); std::exchange(lastChapter, hotel) != hotel) {
        // Registered before the load is asked for, so that an end that comes at once is heard too.
        // A failed load must also end the wait, or the loading screen would stay.
        for (const auto ended : {EvtName::OnLevelLoaded, EvtName::OnLevelLoadFailed})
            EvtManager::Instance().AddListener(ended, {this, &SpurLevelWin::OnLevelLoaded});
        UIUtils::ShowLoading();
        Levels().ChangeHotel(hotel, true, true);
        spurScroll->RotateWithAngle(kStepToNextHotel);
        PlaceMarker();
        // The hotel left behind is redrawn as well, because its page still shows the car, which
        // belongs to the hotel of the current side level.
        spurScroll->UpdateData(hotel - 1);
    }
    OpenUpgradeWin(false);
}

void SpurLevelWin::OnLevelLoaded() {
    // Whichever event comes first removes both, so that a later scene load does not end up here.
    for (const auto ended : {EvtName::OnLevelLoaded, EvtName::OnLevelLoadFailed})
        EvtManager::Instance().RemoveListener(ended, {this, &SpurLevelWin::OnLevelLoaded});
    UIUtils::HideLoading();
}

void SpurLevelWin::OnRedPointTrigger(const EventArgs& values) {
    if (values.Get<RedPointEvt>(0) == RedPointEvt::System) Require("top/btnSet/red")->SetActive(values.Get<bool>(1));
}

}  // namespace bellhop
