/*
 * Plays the arrival of finished upgrades. ShowArrival drives the truck in, a timer then calls
 * Unveil to show one icon or a list, and a second timer brings the button that closes the window.
 * The deliveries stay in upOverList until that click, as the cells and Unveil read them from
 * there.
 */
#include "progression/upgrades/ExpressWin.h"

#include <algorithm>

#include "core/sound/SoundMgr.h"
#include "core/util/VUtils.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/widgets/Image.h"
#include "progression/upgrades/UpGradeIconScript.h"
#include "progression/upgrades/UpgradeCompontents.h"
#include "ui/UIExp.h"
#include "ui/animation/SpineAniHandle.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr float kDriveInSpeed = 1.5f;
constexpr float kDriveInSeconds = 2;
constexpr float kUnveilSeconds = 1;

}  // namespace

void ExpressCell::OnShow(int idx) {
    VScrollCell::OnShow(idx);
    // Released before the row is looked up, so that a cell without a row does not keep its former
    // icon.
    objLoad.Release();
    const HotelInstallationConf* row = EntryOf(UpgradeCompontents::Instance().upOverList, idx, "the deliveries");
    if (!row) return;
    objLoad.Load(row->res, Require("img"), [row](Object* icon) {
        UpGradeIconScript::Present(*icon, *row);
        icon->SetLocalScale(0.5f);
    });
}

void ExpressWin::CacheComponent() {
    WindowBase::CacheComponent();
    HookClose("content/btnReceive");
}

void ExpressWin::OnShow() {
    WindowBase::OnShow();
    SoundMgr::Instance().PlaySound(SoundId::Delivery);
    for (const char* path : {"content/imgIcon", "content/VScrollView", "content/ExpressBg"})
        Require(path)->SetActive(false);
    ShowArrival();
}

void ExpressWin::ShowArrival() {
    const auto& delivered = UpgradeCompontents::Instance().upOverList;
    // With nothing to show the button is there at once; otherwise it waits until the end of
    // Unveil, so the arrival is not cut short.
    Require("content/btnReceive")->SetActive(delivered.empty());
    if (delivered.empty()) return;
    const bool several = delivered.size() > 1;
    if (!several) UpdateNewId(*delivered.front());

    auto* truck = Require<SpineAniHandle>("content/objUpgradeOver");
    truck->GetSkeleton()->timeScale = kDriveInSpeed;
    truck->PlayAniByName("truck_state1");
    truck->AddAniByName("truck_state3");
    timerData = TimerMgr::Instance().AddTimer(kDriveInSeconds, {this, [this, several] { Unveil(several); }}, false);
}

void ExpressWin::UpdateNewId(const HotelInstallationConf& row) {
    Image* frame = Require<Image>("content/imgIcon");
    objLoad.Release();
    // The callback uses the row when the icon has loaded, so the row must live until then.
    objLoad.Load(row.res, frame->GetObject(), [&row](Object* icon) { UpGradeIconScript::Present(*icon, row); });
    // The level already includes this delivery: with a maxLv of 3, level 3 gets the blue box and
    // level 4 the purple one.
    UIExp::setSprite(frame, UpgradeCompontents::Instance().GetHotelInstallationLevel(row.id) > row.maxLv ? "box-purple"
                                                                                                         : "box-blue");
}

void ExpressWin::Unveil(bool several) {
    auto* truck = Require<SpineAniHandle>("content/objUpgradeOver");
    // Undoes the faster speed of the drive in.
    truck->GetSkeleton()->timeScale = 1;
    truck->PlayAniByName("truck_state4", true);
    aniWin->Play(several ? "upgradeItemList" : "upgradeItem");
    if (several) {
        auto* list = Require<VScrollView>("content/VScrollView");
        list->SetActive(true);
        const int count = static_cast<int>(UpgradeCompontents::Instance().upOverList.size());
        // A short row stands in the middle.
        const Vec2 room = list->GetObject()->Size();
        // The place of the cell after the last one gives the width that the cells need. If that is
        // 450 in a room of 600, the list shrinks to 450; a longer row keeps 600 and scrolls.
        list->GetObject()->SetSize({std::min(room.x, list->GetCellPosByIndex(count).x), room.y});
        list->Init(count);
    }
    timerData = TimerMgr::Instance().AddTimer(
        kUnveilSeconds, {this, [this] { Require("content/btnReceive")->SetActive(true); }}, false);
}

void ExpressWin::OnClickClose() {
    // Emptied before hiding, because SpurLevelWin offers no upgrades while deliveries wait here.
    UpgradeCompontents::Instance().upOverList.clear();
    Hide();
}

void ExpressWin::OnHide() {
    WindowBase::OnHide();
    objLoad.Release();
    // Both timers use this window, so neither may outlast its hiding.
    timerData.Reset();
}

void ExpressWin::OnHideAniComplate() {
    WindowBase::OnHideAniComplate();
    Dispose();
    if (UpgradeCompontents::Instance().HasSomeCouldUp()) WindowMgr::Instance().OpenWin(WinName::Upgrade);
}

}  // namespace bellhop
