/*
 * Draws the sign-in window and its day cells. SignWin hands each cell a row of today's set, and
 * the cell asks SignComponent for the state of that day. The button hides the window and lets
 * UpdateSignData do the rest.
 */
#include "liveevents/signin/SignWin.h"

#include "core/tables/StringConfMgr.h"
#include "liveevents/signin/SignComponent.h"
#include "progression/items/ItemConf.h"

namespace bellhop {
namespace {

constexpr int kDayText = 10603;
constexpr int kSignedText = 10614;

// Needs a row with at least one item. A quality of 2 turns the icon "x" into "x-2", and 0 leaves
// it as it is.
std::string IconOf(const SignConf& row) {
    const std::string icon = ItemConfMgr::Instance().IconOf(row.itemid[0]);
    return row.quality != 0 ? Format("{}-{}", icon, row.quality) : icon;
}

}  // namespace

void SignCellScript::SetData(const SignConf& row) {
    if (row.itemid.empty() || row.num.empty()) return;
    // Two items in one row mean a reward with an outfit, which gets a fixed picture and its own
    // label; the number shown is still that of the first item.
    const bool withOutfit = row.itemid.size() == 2;
    SetText("txtDays", Localized(kDayText, SignConf::DayOf(row.id)));
    SetText("txtNum", row.num[0]);
    SetSprite("imgIcon", withOutfit ? "man-sign-2004" : IconOf(row));
    // Looked up with Find and tested, because a cell may lack this label.
    if (Object* label = Find("objGetDress")) label->SetActive(withOutfit);

    const SignState state = SignComponent::Instance().CheckSignState(row.id);
    SetShown("imgNoSign", state == SignState::NoSign);
    SetShown("imgCanSign", state == SignState::CanSign);
    SetShown("imgSigned", state == SignState::Signed);
    SetShown("imgYlq", state == SignState::Signed);
    SetShown("txtNum", state != SignState::Signed);
}

void SignWin::CacheComponent() {
    WindowBase::CacheComponent();
    OnClick("content/btnDouble", {this, &SignWin::OnClickSign});
}

void SignWin::OnShow() {
    WindowBase::OnShow();
    const SignComponent& sign = SignComponent::Instance();
    int day = 0;
    // Cells are matched to days by their order among the children, the first being day 0 for
    // GetSignConfByIndex. A cell without a row keeps what it showed.
    for (SignCellScript* cell : Require("content/objList/SignCell")->GetComponentsInChildren<SignCellScript>()) {
        if (const SignConf* row = sign.GetSignConfByIndex(day++)) cell->SetData(*row);
    }
    SetText("content/btnDouble/txtlq", Localized(sign.todayIsSign ? kSignedText : EventText::Claim));
}

void SignWin::OnClickSign() {
    if (SignComponent::Instance().todayIsSign) return;
    // Hidden first, since UpdateSignData goes on to show the rewards.
    Hide();
    SignComponent::Instance().UpdateSignData();
}

}  // namespace bellhop
