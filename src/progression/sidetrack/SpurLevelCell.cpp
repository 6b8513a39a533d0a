/*
 * Draws one node of the side track, answers taps on it and pays its reward when the marker is
 * placed on it. UpdateData gives the node its chapter and level, and its looks follow from
 * comparing that level with the player's curSpurlevel. ShowCurTip moves the marker and, if a
 * reward is due, starts the payment: a single item flies to its counter, anything else goes
 * through the popup. Either way the track window is looked up again at the end, since it may have
 * closed meanwhile.
 */
#include "progression/sidetrack/SpurLevelCell.h"

#include "core/tables/StringConfMgr.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "progression/hotels/HotelConfigHepler.h"
#include "progression/items/ItemComponent.h"
#include "progression/items/ItemConf.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/rewards/GiftItemTip.h"
#include "progression/rewards/GiftPackConf.h"
#include "progression/rewards/Rewards.h"
#include "progression/sidetrack/SpurLevelWin.h"
#include "progression/sidetrack/SpurReward.h"
#include "ui/UIExp.h"
#include "ui/UIUtils.h"
#include "ui/controls/VButton.h"

namespace bellhop {
namespace {

constexpr int kAheadText = 10899;
constexpr int kRewardAheadText = 10900;
constexpr int kRewardTitleText = 10901;
constexpr int kTrackClosedText = 10902;

// By the time a reward has been shown, the player may have left the track or started a level.
void ReportPaid() {
    if (SpurLevelWin* window = SpurLevelWin::Shown()) window->OnItemAdded();
}

Vec2 FlyTargetOf(int item, const SpurLevelWin& window) {
    if (item == ItemComponent::Instance().ChapterGoldId()) return window.GetGoldIconPos();
    if (item == ItemId::Diamond) return window.GetGotIconPos();
    if (item == ItemId::UnlimitedEnergy) return window.GetEnegryIconPos();
    // Items without a counter of their own fly to the level icon.
    return item == ItemId::SpurTicket ? window.GetTicketIconPos() : window.GetLevelIconPos();
}

}  // namespace

bool SpurLevelCell::IsRewardDue() {
    const LevelCompontents& levels = LevelCompontents::Instance();
    // Both are needed: the flag says that a reward is still owed, and the second test that the
    // player has just come back from a win.
    return levels.canRecevedSpurReward && levels.IsBackFromVictory();
}

void SpurLevelCell::Init(Object* node) {
    root = node;
    root->Require<VButton>(".")->AddListener({this, &SpurLevelCell::OnClick});
    // Not every node has a reward picture, so later uses test for it or rely on a tap on it.
    imgReward = root->Find("imgReward");
    if (imgReward) imgReward->Require<VButton>(".")->AddListener({this, &SpurLevelCell::OnClickReward});
}

float SpurLevelCell::GetAngle() const {
    // Turns the node's rotation round: 90 becomes 270. Zero is kept apart, as it would otherwise
    // become 360 and put the first node at the end of the page.
    return root->LocalRotation() == 0 ? 0 : 360 - root->LocalRotation();
}

bool SpurLevelCell::IsRewardNode() const {
    // The first node of a page, such as level 200, never counts as a reward node.
    return IsSpurRewardLevel(curLevel) && !IsStart();
}

bool SpurLevelCell::IsPassed() const {
    // The level the player is on does not count as passed.
    return curLevel < LevelCompontents::Instance().curSpurlevel;
}

std::string SpurLevelCell::Picture() const {
    if (!IsRewardNode())
        return IsPassed() && LevelCompontents::Instance().IsUnlockSpurLevel(curChapter) ? "zx-ziji" : "zx-di";
    if (IsPassed()) return "zx-lv";
    // Among rewards still ahead, every twentieth level has its own picture: 220 gets "zx-zi", 215
    // gets "zx-lan".
    return curLevel % 20 == 0 ? "zx-zi" : "zx-lan";
}

const GiftPackConf* SpurLevelCell::Reward() const {
    return IsStart() ? nullptr : SpurReward::Of(curLevel);
}

void SpurLevelCell::UpdateData(int chapterid, int level) {
    curChapter = chapterid;
    curLevel = level;
    UIExp::setSprite(root->Require<Image>("."), Picture());
    if (auto* number = root->Find<Text>("txtLevel")) UIExp::setText(number, SpurLevelNumber(level));
    if (!imgReward) return;

    // The bundle's own icon wins, then that of its first item. With neither, the picture stays as
    // it is.
    if (const GiftPackConf* pack = Reward(); pack && !(pack->icon.empty() && pack->itemid.empty()))
        UIExp::setSprite(imgReward->Require<Image>("."),
                         pack->icon.empty() ? ItemConfMgr::Instance().IconOf(pack->itemid.front()) : pack->icon);
    if (Object* hook = root->Find("hook")) hook->SetActive(IsPassed());
    if (Object* effect = root->Find("effcet")) effect->SetActive(!IsPassed());
    if (auto* aniReward = root->GetComponent<Animator>()) {
        aniReward->Play();
        if (IsPassed()) aniReward->Stop();
    }
}

void SpurLevelCell::OnClick() {
    const LevelCompontents& levels = LevelCompontents::Instance();
    const bool open = levels.IsUnlockSpurLevel(curChapter);
    // The current level and those behind it need no explanation on an open track.
    if (open && curLevel <= levels.curSpurlevel) return;
    // A reward node gives the reward hint even while the track is closed. Only a plain node of a
    // closed track goes on to name the hotel and the main level it requires.
    if (open || IsRewardNode())
        return UIUtils::ShowDesTip(Localized(IsRewardNode() ? kRewardAheadText : kAheadText), root->Position());
    if (const HotelsConf* hotel = HotelsConfMgr::Instance().GetModel(curChapter))
        UIUtils::ShowDesTip(Localized(kTrackClosedText, hotel->hotelName, MainLevelNumber(hotel->requirement)),
                            root->Position());
}

void SpurLevelCell::OnClickReward() {
    const GiftPackConf* pack = IsPassed() ? nullptr : Reward();
    if (!pack) return;
    const std::string title = Localized(kRewardTitleText, SpurLevelNumber(curLevel));
    // A bundle without items has nothing to list in the bubble, so only the title is shown.
    pack->itemid.empty() ? UIUtils::ShowDesTip(title, imgReward->Position())
                         : UIUtils::ShowItemTip(pack, imgReward->Position(), title);
}

void SpurLevelCell::ShowCurTip(Object* tip) {
    // The marker becomes a child of the node, centred on its top edge, and sits on the reward
    // picture if there is one.
    Object* curTipRoot = imgReward ? imgReward : root;
    tip->SetParent(curTipRoot);
    tip->SetLocalPosition({1, curTipRoot->Size().y / 2});
    tip->SetLocalRotation(0);

    const GiftPackConf* pack = IsRewardDue() ? Reward() : nullptr;
    if (!pack || pack->itemid.empty()) return;
    // Cleared before the payment starts, because a flying item is granted only on landing and
    // another call in between would pay twice.
    LevelCompontents::Instance().canRecevedSpurReward = false;
    PayReward(*pack);
}

void SpurLevelCell::PayReward(const GiftPackConf& pack) {
    const SpurLevelWin* window = SpurLevelWin::Shown();
    // Only a single item known to the table can fly; several items, or an unknown one, use the
    // popup.
    const ItemConf* item = pack.itemid.size() == 1 ? ItemConfMgr::Instance().GetModel(pack.itemid.front()) : nullptr;
    if (!item || !window) {
        // The popup shows only the lists it is given, and the grant follows in the same frame.
        Rewards::Show(pack.itemid, pack.num, [] { ReportPaid(); });
        return SpurReward::Grant();
    }
    // The callback captures nothing, so it depends neither on this cell nor on the window still
    // being there. The grant comes before the report, so that the window hears of it once the item
    // is owned.
    UIUtils::MoveItemAni(item->icon, root->Position(), FlyTargetOf(item->id, *window), [] {
        SpurReward::Grant();
        ReportPaid();
    });
}

}  // namespace bellhop
