/*
 * Runs the hotel wheel: ChapterWin lays out a page of icons, turns them and shows the selected
 * hotel's progress, while each ChapterHotelScript handles taps on its own icon. UpdateHotels
 * builds a page and sets the selection; Step moves the selection within it. Browsing changes the
 * current chapter in LevelCompontents, so StopBrowsing has to run before the player closes the
 * window or moves in. Moving in hands over to the scene loader and finishes in OnLevelLoaded or
 * OnLevelLoadFailed.
 */
#include "progression/hotels/ChapterWin.h"

#include <algorithm>

#include "core/events/EvtManager.h"
#include "core/tables/StringConfMgr.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "host/analytics/DataCollectMgr.h"
#include "level/scene/LevelMgr.h"
#include "progression/hotels/HotelConfigHepler.h"
#include "progression/items/ItemComponent.h"
#include "progression/levels/LevelCompontents.h"
#include "ui/UIExp.h"
#include "ui/UIUtils.h"
#include "ui/controls/VButton.h"

namespace bellhop {
namespace {

constexpr int kFutureHotelText = 10509;
constexpr int kWinPreviousText = 10516;
constexpr int kComingSoonText = 10659;
constexpr int kClosedText = 10687;

constexpr int kHotelsPerPage = 4;
constexpr float kUnitAngle = 28;
constexpr float kTurnSeconds = 0.2f;

LevelCompontents& Levels() {
    return LevelCompontents::Instance();
}

// Derived from the number of rows, so hotel ids must run without gaps from kFirstHotel. An empty
// table gives the id just before the first hotel.
int LastHotel() {
    return kFirstHotel + static_cast<int>(HotelsConfMgr::Instance().GetAllModel().size()) - 1;
}

// The level being played decides which hotel is current, whatever page was looked at last.
void StopBrowsing() {
    Levels().ChangeCurChapterId(HotelOf(Levels().curLevel));
}

}  // namespace

void ChapterHotelScript::OnCreate() {
    Require<VButton>("Hotel")->AddListener({this, &ChapterHotelScript::OnClickOk});
}

// Also called from OnLevelLoaded, so the loading sign and both listeners go whether the move ends
// or the icon is disabled first.
void ChapterHotelScript::OnDisable() {
    UIUtils::HideLoading();
    EvtManager::Instance().RemoveListener(EvtName::OnLevelLoaded, {this, &ChapterHotelScript::OnLevelLoaded});
    EvtManager::Instance().RemoveListener(EvtName::OnLevelLoadFailed, {this, &ChapterHotelScript::OnLevelLoadFailed});
}

void ChapterHotelScript::SetData(const HotelsConf* row, int idex, float angle) {
    conf = row;
    index = idex;
    // The placeholder has no row and does not count as locked: it shows its own picture in colour
    // and without a padlock.
    const bool locked = conf && !Levels().IsUnlockChapter(conf->id);
    Image* icon = Require<Image>("Hotel/objHotel/hotelIcon");
    UIExp::setSprite(icon, conf ? conf->icon : "scene-0", true);
    UIExp::setGray(icon, locked);
    Require("Hotel/objHotel/imgLock")->SetActive(locked);
    GetObject()->SetLocalRotation(angle);
}

void ChapterHotelScript::OnClickOk() {
    auto* window = WindowMgr::Instance().GetWindow<ChapterWin>(WinName::Chapter);
    // A tap on a neighbour turns the wheel by one step, however many places away the icon is.
    if (index > window->SelectIndex()) return window->OnClickRight();
    if (index < window->SelectIndex()) return window->OnClickLeft();
    // The selection changes when a turn starts, so the icon on its way to the top already passes
    // the two checks above. It must arrive before a tap moves in.
    if (window->IsTurning()) return;
    conf&& Levels().IsUnlockChapter(conf->id) ? MoveIn() : ExplainClosed();
}

void ChapterHotelScript::MoveIn() {
    // Input stays blocked from here until OnLevelLoaded lowers the shield, on success and on
    // failure alike.
    shield.Raise();
    EvtManager::Instance().AddListener(EvtName::OnLevelLoaded, {this, &ChapterHotelScript::OnLevelLoaded});
    EvtManager::Instance().AddListener(EvtName::OnLevelLoadFailed, {this, &ChapterHotelScript::OnLevelLoadFailed});
    UIUtils::ShowLoading();
    // Must come before leftHotel is read; otherwise a failed load would return the player to the
    // hotel last browsed instead of the one being played.
    StopBrowsing();
    leftHotel = Levels().curChapter;
    // The new scene brings the main window back by itself.
    if (Levels().ChangeHotel(conf->id, false, true)) return;
    // Here ChangeHotel returned false, so this branch opens the main window and does the work of
    // the load event itself.
    LevelMgr::Instance().enterMainStatus = EnterMainStatus::WindowClosed;
    WindowMgr::Instance().OpenWin(WinName::Main);
    OnLevelLoaded();
}

void ChapterHotelScript::ExplainClosed() const {
    if (!conf) return UIUtils::ShowPopAlert(kComingSoonText);
    // A hotel with no row before it gets no message.
    if (const HotelsConf* previous = HotelsConfMgr::Instance().GetModel(conf->id - 1))
        UIUtils::ShowPopAlert(0, Localized(kWinPreviousText, previous->hotelName));
}

void ChapterHotelScript::OnLevelLoaded() {
    OnDisable();
    WindowMgr::Instance().CloseWin(WinName::Chapter);
    shield.Lower();
}

void ChapterHotelScript::OnLevelLoadFailed() {
    // The clean-up is the same as after a success; then the player is sent back to the hotel left
    // in MoveIn.
    OnLevelLoaded();
    Levels().ChangeHotel(leftHotel);
}

void ChapterWin::CacheComponent() {
    WindowBase::CacheComponent();
    HookClose("btnExit");
    OnClick("btnLeft", {this, &ChapterWin::OnClickLeft});
    OnClick("btnRight", {this, &ChapterWin::OnClickRight});
    // The argument is also the hotel to select, so the previous page opens on its first hotel.
    OnClick("btnLastChapter", {this, [this] { UpdateHotels(firstHotel - kHotelsPerPage); }});
    OnClick("btnNextChapter", {this, &ChapterWin::OnClickNextChapter});
    OnClick("objProfit/btnProfit", {this, &ChapterWin::OnClickProfit});
}

void ChapterWin::AddListener() {
    AddListen(EvtName::OnItemNumChanged, {this, &ChapterWin::OnGoldChanged});
}

void ChapterWin::OnShow() {
    WindowBase::OnShow();
    exit = false;
    Levels().profitTime.AddChange({this, &ChapterWin::UpdateTime}, true);
    UpdateHotels(Levels().curChapter);
}

void ChapterWin::OnHide() {
    WindowBase::OnHide();
    Levels().profitTime.RemoveChange({this, &ChapterWin::UpdateTime});
    // Zero stands for no selection, as it does for the placeholder.
    Levels().selectHotelId = 0;
}

void ChapterWin::OnClickClose() {
    StopBrowsing();
    DataCollectMgr::Instance().CollectWin(DataCollectKey::SelfClose, Name());
    LevelMgr::Instance().enterMainStatus = EnterMainStatus::WindowClosed;
    // Marks a close by the player. When MoveIn closes the window the flag stays false, and
    // OnHideAniComplate does not open the main window a second time.
    exit = true;
    Hide();
}

void ChapterWin::OnHideAniComplate() {
    WindowBase::OnHideAniComplate();
    Dispose();
    if (exit) WindowMgr::Instance().OpenWin(WinName::Main);
}

void ChapterWin::UpdateHotels(int curChapter) {
    Levels().ChangeCurChapterId(curChapter);
    // Integer division rounds down to the start of the page: the hotel five places after the first
    // gives 5 / 4 * 4 = 4, so its page starts four places after the first. Ids below the first
    // hotel land on the first page.
    firstHotel = kFirstHotel + std::max(0, curChapter - kFirstHotel) / kHotelsPerPage * kHotelsPerPage;
    ShowScenery();

    // The last page ends with a placeholder, even when it is full.
    const bool lastPage = firstHotel + kHotelsPerPage > LastHotel();
    // The extra slot is the placeholder. A last page with two hotels has three slots and a full
    // one has five; with an empty hotel table the placeholder stands alone.
    const int slots = lastPage ? std::max(0, LastHotel() - firstHotel + 1) + 1 : kHotelsPerPage;
    Object* wheel = Require("objCenter");
    while (wheel->ChildCount() < slots) wheel->Child(0)->Clone(wheel);
    hotels.clear();
    // Icons beyond the page's slots are hidden and kept for a larger page. They stay out of the
    // hotels list, whose size is the limit for Step and RefreashBtn.
    for (int slot = 0; Object* icon = wheel->Child(slot); ++slot) {
        icon->SetActive(slot < slots);
        if (slot >= slots) continue;
        const int hotel = firstHotel + slot;
        hotels.emplace_back(icon->Require<ChapterHotelScript>("."))
            ->SetData(hotel <= LastHotel() ? HotelsConfMgr::Instance().GetModel(hotel) : nullptr, slot,
                      -kUnitAngle * static_cast<float>(slot));
    }
    // A chapter outside the page, such as one past the last hotel, falls on the nearest slot.
    curSelectIndex = std::clamp(curChapter - firstHotel, 0, slots - 1);
    // A turn still under way would go on rotating the wheel away from the angle set next.
    quence.Kill();
    // Cancels the icon's own angle and so brings it upright: slot 2 sits at -56 degrees and the
    // wheel turns to 56.
    wheel->SetLocalRotation(kUnitAngle * static_cast<float>(curSelectIndex));

    Require("btnLastChapter")->SetActive(firstHotel > kFirstHotel);
    Require("btnNextChapter")->SetActive(!lastPage);
    RefreashHotelChapterinfo();
    RefreashBtn();
    OnGoldChanged();
}

void ChapterWin::ShowScenery() {
    for (const char* coin : {"gold/goldIcon", "objProfit/btnProfit/VImage"})
        UIExp::setSprite(Require<Image>(coin), ItemComponent::Instance().GoldIcon());
    // The pictures are named after the page's first hotel, so the hotels of one page share them.
    UIExp::setSprite(Require<Image>("fullScreen"),
                     Format("Assets/Arts/Textures/UI/A_BigBG/chapter_bg_{}.png", firstHotel));
    UIExp::setSprite(Require<Image>("fullScreen/hailang"), Format("chapter_hailang_{}", firstHotel));
}

void ChapterWin::RefreashHotelChapterinfo() {
    LevelCompontents& levels = Levels();
    const HotelsConf* hotel = hotels[curSelectIndex]->Conf();
    levels.selectHotelId = hotel ? hotel->id : 0;
    UIExp::setText(Require<Text>("VImage/txtHotelName"), hotel ? hotel->hotelName : Localized(kFutureHotelText));

    const bool open = hotel && levels.IsUnlockChapter(hotel->id);
    // The first hotel has no saved progress until a level is won.
    const int progress = open ? std::max(levels.GetChapterProgress(hotel->id), MainLevelId(hotel->id, 1)) : 0;
    // Progress equal to the requirement means that level is still to be won, hence the strict
    // comparison.
    const bool requirementWon = open && progress > hotel->requirement;
    Require("objProfit")->SetActive(open);
    Require("objProfit/objRedPoint")->SetActive(open && levels.IsReceivedProfit(hotel->id));
    Require("VImage/progressLayout/objSign")->SetActive(requirementWon);

    Text* label = Require<Text>("VImage/progressLayout/txtLevelProgress");
    // An earlier hotel may have hidden the label at the end of this method, and a closed hotel
    // returns before that point.
    label->SetActive(true);
    if (!open) return UIExp::setText(label, Localized(kClosedText));
    // The goal has two stages. With a requirement at level 20 of 40 main levels, the label reads
    // 7/20 at level 7 and 21/40 once the requirement is won.
    const int goal = requirementWon ? HotelConfigHepler::Instance().GetHotelMainLevelCount(hotel->id)
                                    : MainLevelNumber(hotel->requirement);
    UIExp::setText(label, Format("{}/{}", MainLevelNumber(progress), goal));
    // Past the last main level the number would exceed the goal, as in 41/40, so the label is
    // hidden.
    label->SetActive(MainLevelNumber(progress) <= goal);
}

void ChapterWin::RefreashBtn() {
    Require("btnLeft")->SetActive(curSelectIndex > 0);
    Require("btnRight")->SetActive(curSelectIndex + 1 < std::ssize(hotels));
}

void ChapterWin::Step(int direction) {
    const int next = curSelectIndex + direction;
    // RotateBy is relative, so a step begun in the middle of a turn would leave the wheel between
    // two icons.
    if (IsTurning() || next < 0 || next >= std::ssize(hotels)) return;
    // Changed before the animation ends: the buttons and the hotel's details already describe the
    // icon that is coming up.
    curSelectIndex = next;
    quence = Tween::RotateBy(Require("objCenter"), kUnitAngle * static_cast<float>(direction), kTurnSeconds);
    RefreashBtn();
    RefreashHotelChapterinfo();
}

// The next page opens on its highest open hotel.
void ChapterWin::OnClickNextChapter() {
    int hotel = firstHotel + kHotelsPerPage;
    // The search for the highest open hotel ends at the page's last hotel or at the first locked
    // one. If the page's first hotel is locked, it is selected all the same.
    const int last = std::min(hotel + kHotelsPerPage - 1, LastHotel());
    while (hotel < last && Levels().IsUnlockChapter(hotel) && Levels().IsUnlockChapter(hotel + 1)) ++hotel;
    UpdateHotels(hotel);
}

void ChapterWin::OnClickProfit() {
    Levels().ReceivedProfit();
    // Read again so that the badge matches the state after collecting.
    RefreashHotelChapterinfo();
}

void ChapterWin::OnGoldChanged() {
    UIExp::setText(Require<Text>("gold/txtGold"), ItemComponent::Instance().Gold());
}

void ChapterWin::UpdateTime() {
    UIExp::setText(Require<Text>("objProfit/btnProfit/txtProfit"), Levels().profitTime.Value());
}

}  // namespace bellhop
