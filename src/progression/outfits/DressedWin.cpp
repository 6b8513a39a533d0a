/*
 * Runs the dressing room, where a tap only changes a preview. The cells and the window share the
 * selection fields of DressedCompontents: a tab change sets the occupation and resets its preview
 * to the worn outfit, the list then asks for its rows by index, and a tap stores the tapped key
 * and has the window redraw the figure. What is worn is read here but not written. OnDressChanged
 * refreshes the cells' marks and the open tab's figure.
 */
#include "progression/outfits/DressedWin.h"

#include "core/events/EvtManager.h"
#include "core/tables/StringConfMgr.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "host/analytics/DataCollectMgr.h"
#include "level/scene/LevelMgr.h"
#include "progression/items/ItemConf.h"
#include "progression/outfits/DressedCharacter.h"
#include "progression/outfits/DressedCompontents.h"
#include "ui/UIExp.h"
#include "ui/controls/VButton.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr Color kLableOn{0.87f, 0.65f, 0.45f, 1};
constexpr std::string_view kWaiterTab = "tGroup/objToggle1";
constexpr std::string_view kReceptionistTab = "tGroup/objToggle2";

DressedCompontents& Outfits() {
    return DressedCompontents::Instance();
}

int WornBy(int occupation) {
    return occupation == Occupation::Waiter ? Outfits().waiterId : Outfits().receptionistId;
}

// Returns a reference so that callers can store a pick through it; the worn ids stay untouched.
int& PreviewOf(int occupation) {
    return occupation == Occupation::Waiter ? Outfits().selectWaiterId : Outfits().selectReceptionistId;
}

// The badge of an outfit's first bonus.
std::string BonusText(const DressedConf& row) {
    // Needs a row with at least one bonus, which the caller ensures with ShowsBonus(). A share of
    // 0.15 is shown as 15 percent, while another kind loses its fraction, so 2.7 gives +2.
    const auto& [type, value] = *row.attribute.begin();
    const auto kind = static_cast<FightAttribute>(type);
    const bool isShare = kind == FightAttribute::AddResultGold || kind == FightAttribute::AddCharacterSpeed;
    return isShare ? Format("+{}%", StringUtils::FloatToText(value * 100)) : Format("+{}", static_cast<int>(value));
}

}  // namespace

void DressedCell::CacheComponents() {
    Require<VButton>("btn")->AddListener({this, &DressedCell::OnClick});
}

void DressedCell::AddListens() {
    EvtManager::Instance().AddListener(EvtName::OnDressChanged, {this, &DressedCell::Refresh});
}

void DressedCell::RemoveListens() {
    EvtManager::Instance().RemoveListener(EvtName::OnDressChanged, {this, &DressedCell::Refresh});
}

void DressedCell::OnShow(int idx) {
    VScrollCell::OnShow(idx);
    curConf = Outfits().GetDressedConfByIndex(idx);
    // A cell without a row keeps what it showed before, and Refresh and OnClick then do nothing.
    if (!curConf) return;
    Require("btn/Quality")->SetActive(curConf->ShowsBonus());
    if (curConf->ShowsBonus()) {
        UIExp::setText(Require<Text>("btn/Quality/txtQuality"), BonusText(*curConf));
        UIExp::setSprite(Require<Image>("btn/Quality/imgQuality"), curConf->attributeres.front(), true);
    }
    UIExp::setSprite(Require<Image>("btn/imgIcon"), ItemConfMgr::Instance().IconOf(curConf->Key()));
    UIExp::setText(Require<Text>("btn/objName/txtStyle"), Localized(curConf->style));
    Refresh();
}

void DressedCell::Refresh() {
    if (!curConf) return;
    // Key() and not id is compared, since the worn ids hold keys: with the switch on, row 10003
    // counts as worn when the worn id is 3.
    const bool worn = curConf->Key() == WornBy(Outfits().selectOccupation);
    Require("btn/imgLock")->SetActive(!Outfits().IsUnLock(curConf->Key()));
    Require("btn/objSelect")->SetActive(worn);
    Require("btn/objName/txtStyle")->SetActive(!worn);
}

void DressedCell::OnClick() {
    if (!curConf) return;
    Outfits().selectId = PreviewOf(curConf->occupation) = curConf->Key();
    if (auto* window = WindowMgr::Instance().GetWindow<DressedWin>(WinName::Dressed)) window->UpdateDressedCharacter();
}

void DressedWin::CacheComponent() {
    WindowBase::CacheComponent();
    HookClose("btnClose");
    for (const auto tab : {kWaiterTab, kReceptionistTab})
        Require<Toggle>(tab)->onValueChanged.Add({this, &DressedWin::SetEveryToggle});
}

void DressedWin::AddListener() {
    AddListen(EvtName::OnDressChanged, {this, &DressedWin::UpdateDressedCharacter});
}

void DressedWin::OnShow() {
    WindowBase::OnShow();
    SetEveryToggle(true);
}

void DressedWin::OnClickClose() {
    Hide();
    DataCollectMgr::Instance().CollectWin(DataCollectKey::SelfClose, Name());
    // Only AfterLevel lets GlobCompontents::CheckUpgradeAutoOpen go on, so returning from here
    // does not open the upgrade window as the end of a level can.
    LevelMgr::Instance().enterMainStatus = EnterMainStatus::WindowClosed;
    WindowMgr::Instance().OpenWin(WinName::Main);
}

void DressedWin::OnHideAniComplate() {
    WindowBase::OnHideAniComplate();
    Dispose();
}

void DressedWin::SetEveryToggle(bool on) {
    // Both tabs report here. The one that goes off is ignored, so a switch rebuilds the list for
    // the tab that goes on.
    if (!on) return;
    // UpdateList comes first because it resets the open tab's preview, which ShowPreview then
    // draws. The other figure keeps its last pick.
    UpdateList();
    ShowPreview(Occupation::Receptionist);
    ShowPreview(Occupation::Waiter);
}

void DressedWin::UpdateList() {
    DressedCompontents& outfits = Outfits();
    const bool waiter = Require<Toggle>(kWaiterTab)->IsOn();
    outfits.selectOccupation = waiter ? Occupation::Waiter : Occupation::Receptionist;
    outfits.selectId = PreviewOf(outfits.selectOccupation) = WornBy(outfits.selectOccupation);
    // The occupation has to be set before Init, as the cells look up their rows in the list of the
    // selected one.
    Require<VScrollView>("VScrollView")
        ->Init(static_cast<int>((waiter ? outfits.waiterDress : outfits.receptionistDress).size()), nullptr, true);
    UIExp::setTextColor(Require(kWaiterTab)->Require<Text>("Label"), waiter ? kLableOn : kWhite);
    UIExp::setTextColor(Require(kReceptionistTab)->Require<Text>("Label"), waiter ? kWhite : kLableOn);
}

void DressedWin::UpdateDressedCharacter() {
    ShowPreview(Outfits().selectOccupation);
}

void DressedWin::ShowPreview(int occupation) {
    Require<DressedCharacter>(occupation == Occupation::Waiter ? "DressedWaiter" : "DressedReceptionist")
        ->UpdateDressed(DressedConfMgr::Instance().GetModel(PreviewOf(occupation)));
}

}  // namespace bellhop
