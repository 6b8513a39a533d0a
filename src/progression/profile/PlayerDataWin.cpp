/*
 * Lets the player change name, avatar and frame, and keeps the preview and the cells in step
 * through the shared curSelectedIndex of HeadCompontent. A tab sets the kind to list, clears the
 * selection and refills the scroll view, whose cells look up their own rows. A click on an
 * unlocked cell writes the choice to PlayerBaseData and then moves the index; that change redraws
 * the marks in the cells and the preview in the window. The window listens only between OnShow and
 * OnHide.
 */
#include "progression/profile/PlayerDataWin.h"

#include "core/save/PlayerBaseData.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "progression/profile/HeadCompontent.h"
#include "ui/UIExp.h"
#include "ui/UIUtils.h"
#include "ui/controls/VButton.h"

namespace bellhop {
namespace {

constexpr int kNameRefusedText = 10823;

HeadCompontent& Heads() {
    return HeadCompontent::Instance();
}

}  // namespace

void ShowPlayerHead(Image* head, Image* frame, bool nativeSize) {
    UIExp::setSprite(head, Heads().HeadSprite(PlayerBaseData::Instance().Headid()), nativeSize);
    UIExp::setSprite(frame, Heads().HeadBoxSprite(PlayerBaseData::Instance().HeadBoxId()), nativeSize);
}

void HeadCell::CacheComponents() {
    Require<VButton>("btn")->AddListener({this, &HeadCell::OnClick});
}

void HeadCell::AddListens() {
    Heads().curSelectedIndex.AddChange({this, &HeadCell::OnSelectedChanged});
}

void HeadCell::RemoveListens() {
    Heads().curSelectedIndex.RemoveChange({this, &HeadCell::OnSelectedChanged});
}

void HeadCell::OnShow(int idx) {
    VScrollCell::OnShow(idx);
    // Null for an index without a row. OnClick and OnSelectedChanged test for it too, so such a
    // cell does not react.
    curConf = Heads().GetHeadConfByIndex(idx);
    if (!curConf) return;
    // OnClick goes by this copy, so the lock is judged as of the last time the cell was shown.
    unLock = Heads().CheckHeadUnLock(curConf->id);

    Require("btn/imgHead")->SetActive(curConf->IsAvatar());
    Require("btn/imgHeadBox")->SetActive(!curConf->IsAvatar());
    UIExp::setSprite(Require<Image>(curConf->IsAvatar() ? "btn/imgHead" : "btn/imgHeadBox"), curConf->res);
    Require("btn/objSelected")->SetActive(false);
    // This also takes off the outline that a recycled cell may have.
    UIUtils::SetGray(Require("btn"), !unLock, true, {"objSelected", "imgUnlock"});
    Require("btn/imgUnlock")->SetActive(!unLock);
}

void HeadCell::OnSelectedChanged(int oldValue, int newValue) {
    // ShowTab changes the kind before it resets the index, so cells that still hold a row of the
    // other tab ignore that reset.
    if (!curConf || curConf->IsAvatar() != (Heads().curSelectedTp == HeadType::Avatar)) return;
    // Only the cell that loses the mark and the one that gains it have work to do: when the index
    // goes from 2 to 5, cell 2 clears itself, cell 5 marks itself and the others return.
    if (oldValue != index && newValue != index) return;
    if (curConf->IsAvatar()) return Require("btn/objSelected")->SetActive(newValue == index);
    UIUtils::SetOutLine(Require<Image>("btn/imgHeadBox"), newValue == index, 255, 66, 66);
}

void HeadCell::OnClick() {
    if (!curConf) return;
    if (!unLock) return UIUtils::ShowDesTip(HeadConfMgr::GetUnLockDes(*curConf), Require("btn")->Position(), false);
    PlayerBaseData& player = PlayerBaseData::Instance();
    // The choice is stored before the index moves, because the window's OnHeadChanged reads the
    // worn ids back from PlayerBaseData and would otherwise draw the old ones.
    curConf->IsAvatar() ? player.ChangedHead(curConf->id) : player.ChangedHeadBox(curConf->id);
    Heads().curSelectedIndex.SetValue(index);
}

void PlayerDataWin::CacheComponent() {
    WindowBase::CacheComponent();
    HookClose();
    Require<Toggle>("content/tGroup/tglHead")->onValueChanged.Add({this, &PlayerDataWin::OnHeadToggleChanged});
    Require<Toggle>("content/tGroup/tglHeadBox")->onValueChanged.Add({this, &PlayerDataWin::OnHeadBoxToggleChanged});
    Require<InputField>("content/inputName")->onEndEdit.Add({this, &PlayerDataWin::OnNameEnterComplate});
}

void PlayerDataWin::OnShow() {
    WindowBase::OnShow();
    Heads().curSelectedIndex.AddChange({this, &PlayerDataWin::OnHeadChanged});
    Require<InputField>("content/inputName")->SetText(PlayerBaseData::Instance().Name());
    ShowTab(Require<Toggle>("content/tGroup/tglHead")->IsOn() ? HeadType::Avatar : HeadType::Frame);
    // Draws the preview directly, so that it does not depend on the reset in ShowTab counting as a
    // change.
    OnHeadChanged();
}

void PlayerDataWin::OnHide() {
    WindowBase::OnHide();
    Heads().curSelectedIndex.RemoveChange({this, &PlayerDataWin::OnHeadChanged});
}

void PlayerDataWin::OnHideAniComplate() {
    WindowBase::OnHideAniComplate();
    Dispose();
}

void PlayerDataWin::OnHeadToggleChanged(bool isOn) {
    // The toggle that goes off reports as well; acting only on the one that goes on fills the list
    // once.
    if (isOn) ShowTab(HeadType::Avatar);
}

void PlayerDataWin::OnHeadBoxToggleChanged(bool isOn) {
    if (isOn) ShowTab(HeadType::Frame);
}

void PlayerDataWin::ShowTab(int headType) {
    Heads().curSelectedTp = headType;
    Heads().curSelectedIndex.SetValue(HeadCompontent::kNone);
    Require<VScrollView>("content/zsvHeads")->Init(static_cast<int>(Heads().SelectedConfs().size()), nullptr, true);
}

void PlayerDataWin::OnHeadChanged() {
    ShowPlayerHead(Require<Image>("content/imgHead"), Require<Image>("content/imgHeadBox"), true);
}

void PlayerDataWin::OnNameEnterComplate() {
    auto* input = Require<InputField>("content/inputName");
    const std::string name = input->GetText();
    // An empty name is refused without asking ChangeName. After any refusal the field goes back to
    // the stored name, so it does not keep text that was not saved.
    if (!name.empty() && PlayerBaseData::Instance().ChangeName(name)) return;
    input->SetText(PlayerBaseData::Instance().Name());
    UIUtils::ShowPopAlert(kNameRefusedText);
}

}  // namespace bellhop
