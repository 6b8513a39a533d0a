/*
 * Draws the items of the battle pass list and turns taps on them into claims or explanations. Item
 * 0 is the head, the items after it are levels from 0 up, and the last place belongs to the
 * repeating gift, which BattlePassEndCell draws. All state lives in BattlePassCompontent: a cell
 * reads it when shown, claims through Receive and then redraws the side that changed.
 */
#include "liveevents/battlepass/BattlePassCell.h"

#include "core/events/EvtManager.h"
#include "core/tables/StringConfMgr.h"
#include "liveevents/battlepass/BattlePassCompontent.h"
#include "liveevents/battlepass/BattlePassWin.h"
#include "progression/items/ItemConf.h"
#include "progression/rewards/GiftPackConf.h"

namespace bellhop {
namespace {

constexpr int kActivateText = 30019;
constexpr int kCollectText = 30025;
constexpr int kNeedsGoldTitle = 30050;
constexpr int kNeedsLevelTitle = 30051;
constexpr int kRepeatingTitle = 30052;
constexpr Vec2 kTipOffset{0, 90};

BattlePassCompontent& Pass() {
    return BattlePassCompontent::Instance();
}

std::string SideOf(PassTrack track) {
    return track == PassTrack::Gold ? "center/gold" : "center/free";
}

bool IsLocked(PassTrack track) {
    return track == PassTrack::Gold && !Pass().HasBuy();
}

}  // namespace

void BattlePassCell::CacheComponents() {
    for (const PassTrack track : {PassTrack::Gold, PassTrack::Free}) {
        // The whole side and its claim button share one action, so OnClickSide alone decides what
        // a tap means.
        const Action click{this, [this, track] { OnClickSide(track); }};
        OnTap(SideOf(track), click);
        OnTap(SideOf(track) + "/btnGet", click);
    }
}

void BattlePassCell::AddListens() {
    EvtManager::Instance().AddListener(EvtName::OnPayEnd, {this, &BattlePassCell::OnPayEnd});
}

void BattlePassCell::RemoveListens() {
    EvtManager::Instance().RemoveListener(EvtName::OnPayEnd, {this, &BattlePassCell::OnPayEnd});
}

void BattlePassCell::OnPayEnd(const EventArgs& values) {
    // A purchase can lift the lock of the paid side, so only that one is redrawn. The head and the
    // end place have their centre hidden and are skipped.
    if (values.Get<bool>(0) && Require("center")->IsActiveSelf()) UpdateSide(PassTrack::Gold);
}

void BattlePassCell::OnShow(int idx) {
    VScrollCell::OnShow(idx);
    const bool end = Pass().IsEndFreeRewards(idx);
    SetShown("head", idx == 0);
    SetShown("end", end);
    SetShown("center", idx > 0 && !end);
    if (end && BattlePassWin::Shown()) BattlePassWin::Shown()->OnEndCellShow(Require("end"));
    if (end || idx == 0) return;

    // Level 0 shows no number. The badges add up: item 13 is level 12 and shows imgOneLv and
    // imgTwoLv, and from level 21 imgThreeLv joins them.
    SetText("center/txtLv", Level() > 0 ? std::to_string(Level()) : "");
    SetShown("center/imgZeroLv", Level() == 0);
    SetShown("center/imgOneLv", Level() > 0);
    SetShown("center/imgTwoLv", Level() > 10);
    SetShown("center/imgThreeLv", Level() > 20);
    UpdateSide(PassTrack::Gold);
    UpdateSide(PassTrack::Free);
}

void BattlePassCell::UpdateSide(PassTrack track) {
    const GiftPackConf* gift = Pass().GetGiftByIndex(Level(), track);
    if (!gift) return;
    const std::string side = SideOf(track);
    // A pack with an icon of its own counts as a bundle even when it holds a single item.
    const bool single = gift->itemid.size() == 1 && gift->icon.empty();
    const ItemConf* item = single ? ItemConfMgr::Instance().GetModel(gift->itemid[0]) : nullptr;
    SetSprite(side + "/imgIcon", item ? item->icon : gift->icon);
    SetText(side + "/txtNum", item ? "x" + item->AmountText(gift->num[0]) : "");
    if (track == PassTrack::Gold) {
        SetShown(side + "/boxBg", !single);
        SetShown(side + "/objLock", IsLocked(track));
        // Keeps the highest bundle level drawn so far; scrolling back does not lower it.
        if (!single) Pass().curShowRightItem = std::max(Pass().curShowRightItem, Level());
    }
    // Measured against lastShowLv, not the current level, so a level gained since then does not
    // offer its button yet.
    const bool reached = Level() <= Pass().lastShowLv;
    const bool received = Pass().IsReceived(Level(), track);
    SetShown(side + "/btnGet", reached && !received && !IsLocked(track));
    SetShown(side + "/objReceived", reached && received);
}

void BattlePassCell::OnClickSide(PassTrack track) {
    if (Pass().IsReceived(Level(), track)) return;
    if (Level() <= Pass().lastShowLv && !IsLocked(track)) {
        Pass().Receive(Level(), track);
        return UpdateSide(track);
    }
    // Reached for a reward that cannot be claimed yet. On the paid side the missing purchase is
    // named before the missing level.
    ShowGiftTip(Pass().GetGiftByIndex(Level(), track), Require(SideOf(track))->Position() + kTipOffset,
                IsLocked(track) ? kNeedsGoldTitle : kNeedsLevelTitle);
}

void BattlePassEndCell::OnCreate() {
    OnTap("btnBuy", {this, &BattlePassEndCell::OnClickBuy});
    OnTap("btnIcon", {this, [this] {
                          ShowGiftTip(Pass().GetGiftByIndex(Pass().curConf->RepeatLevel(), PassTrack::Gold),
                                      Require("btnIcon")->Position(), kRepeatingTitle);
                      }});
}

void BattlePassEndCell::OnEnable() {
    for (const std::string_view event : {EvtName::OnRedPointTrigger, EvtName::OnPayEnd})
        EvtManager::Instance().AddListener(event, {this, &BattlePassEndCell::Refresh});
    // Catches up with whatever changed while the cell was disabled and heard no events.
    Refresh();
}

void BattlePassEndCell::OnDisable() {
    for (const std::string_view event : {EvtName::OnRedPointTrigger, EvtName::OnPayEnd})
        EvtManager::Instance().RemoveListener(event, {this, &BattlePassEndCell::Refresh});
}

// Before the purchase the button sells the paid track and is always usable. Afterwards it claims
// copies of the gift and needs at least one waiting.
void BattlePassEndCell::Refresh() {
    const bool bought = Pass().HasBuy();
    SetText("btnBuy/Text", Localized(bought ? kCollectText : kActivateText));
    SetShown("btnBuy/VImage", !bought);
    SetText("txtNum", bought ? std::to_string(Pass().GetGoldGetNum()) : "");
    // Only the button's own picture greys; its label keeps its colour.
    const bool usable = !bought || Pass().GetGoldGetNum() > 0;
    Require<VButton>("btnBuy")->SetEnabled(usable);
    UIExp::setGray(Require<Image>("btnBuy"), !usable);
}

void BattlePassEndCell::OnClickBuy() {
    // Receive turns a level at or past the repeating one into the first unclaimed copy, so each
    // tap pays out one.
    if (Pass().HasBuy()) return Pass().Receive(Pass().CurLv(), PassTrack::Gold);
    if (BattlePassWin* window = BattlePassWin::Shown()) window->ShowGoldWin();
}

}  // namespace bellhop
