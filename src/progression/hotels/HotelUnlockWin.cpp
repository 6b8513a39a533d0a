/*
 * Fills and runs the window for a newly opened hotel. The bundle is paid out in GrantPassGifts,
 * apart from the window; OnShow displays the current hotel's bundle, and JumpHotel hands it to the
 * rewards display on the way to the chapter window. Both the grant and the display choose the
 * bundle through PassGiftsOf, so one without items is neither granted nor shown.
 */
#include "progression/hotels/HotelUnlockWin.h"

#include "core/tables/StringConfMgr.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "progression/hotels/HotelsConf.h"
#include "progression/items/ItemConf.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/rewards/GiftPackConf.h"
#include "progression/rewards/Rewards.h"
#include "ui/UIExp.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr int kTitleText = 10688;
constexpr int kGoText = 10689;
constexpr int kDescriptionText = 10690;

void OpenChapterWin() {
    WindowMgr::Instance().CloseWin(WinName::Main);
    WindowMgr::Instance().OpenWin(WinName::Chapter);
}

void FillRow(Object& row, int itemId, int count) {
    UIExp::setSprite(row.Require<Image>("imgIcon"), ItemConfMgr::Instance().IconOf(itemId), true);
    UIExp::setText(row.Require<Text>("txtNum"), Format("x{}", count));
}

// Null without one that holds items.
const GiftPackConf* PassGiftsOf(const HotelsConf* hotel) {
    // A null hotel and an unknown bundle both end as null, so callers need a single test.
    const GiftPackConf* bundle = hotel ? GiftPackConfMgr::Instance().GetModel(hotel->chapterPassGifts) : nullptr;
    return bundle && !bundle->itemid.empty() ? bundle : nullptr;
}

}  // namespace

void HotelUnlockWin::GrantPassGifts() {
    const LevelCompontents& levels = LevelCompontents::Instance();
    const HotelsConf* hotel = levels.CurHotel();
    // The win must already have moved curLevel on: with a requirement of 11120, only 11121 passes.
    // A hotel with no successor in the table grants nothing.
    if (!hotel || levels.curLevel != hotel->requirement + 1 || !HotelsConfMgr::Instance().HasModel(hotel->id + 1))
        return;
    if (const GiftPackConf* bundle = PassGiftsOf(hotel)) Rewards::Grant(bundle->itemid, bundle->num);
}

void HotelUnlockWin::CacheComponent() {
    WindowBase::CacheComponent();
    OnClick("Content/btnGo", {this, &HotelUnlockWin::JumpHotel});
}

void HotelUnlockWin::OnShow() {
    WindowBase::OnShow();
    const LevelCompontents& levels = LevelCompontents::Instance();
    // Beyond the last hotel there is no row, and the picture stays as it was.
    if (const HotelsConf* next = HotelsConfMgr::Instance().GetModel(levels.curChapter + 1))
        UIExp::setSprite(Require<Image>("Content/hotelImage"), next->icon);
    ShowGifts(PassGiftsOf(levels.CurHotel()));
    UIExp::setText(Require<Text>("Content/showText"), Localized(kDescriptionText));
    UIExp::setText(Require<Text>("Content/btnGo/txtGo"), Localized(kGoText));
    UIExp::setText(Require<Text>("Content/title"), Localized(kTitleText));
    if (aniWin) aniWin->Play();
}

void HotelUnlockWin::ShowGifts(const GiftPackConf* bundle) {
    curRewardConf = bundle;
    Object* board = Require("Content/backBorad");
    board->SetActive(curRewardConf != nullptr);
    // The hotel picture and the gift board replace each other, so exactly one of them shows.
    Require<Image>("Content/hotelImage")->SetEnabled(!curRewardConf);
    if (!curRewardConf) return;

    // The first row shows the last item, and its copies the others.
    const std::vector<int>& ids = curRewardConf->itemid;
    Object* first = board->Require("BaseItem");
    // Five icons shrink to 0.6, six or more to 0.5. This comes before the loop so that the clones
    // take over the scale.
    if (ids.size() >= 5) first->Require("imgIcon")->SetLocalScale(ids.size() == 5 ? 0.6f : 0.5f);
    // With three items, 0 and 1 go into clones and 2 into the original row. `num` needs an entry
    // for each item.
    for (size_t i = 0; i < ids.size(); ++i)
        FillRow(i + 1 < ids.size() ? *first->Clone(board) : *first, ids[i], curRewardConf->num[i]);
}

void HotelUnlockWin::JumpHotel() {
    // The field is cleared before hiding, and the local copy carries the bundle on; another click
    // would find null and show no rewards.
    const GiftPackConf* bundle = std::exchange(curRewardConf, nullptr);
    Hide();
    bundle ? Rewards::Show(bundle->itemid, bundle->num, OpenChapterWin) : OpenChapterWin();
}

void HotelUnlockWin::OnHideAniComplate() {
    WindowBase::OnHideAniComplate();
    Dispose();
}

}  // namespace bellhop
