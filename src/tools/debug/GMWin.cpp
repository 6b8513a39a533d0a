/*
 * Changes the running game from a debug window: it jumps to a level or wins the current one, adds
 * items, and switches ads and the skipping of payment. The click handlers read their numbers at
 * the moment of the click and do nothing if one cannot be parsed. The two switches live in AdMgr
 * and SDKMgr; OnShow copies them to the toggles, and a changed toggle writes back.
 */
#include "tools/debug/GMWin.h"

#include "engine/base/Parse.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "host/ads/AdMgr.h"
#include "host/sdk/SDKMgr.h"
#include "level/driver/FightLogic.h"
#include "progression/items/ItemComponent.h"
#include "progression/items/ItemConf.h"
#include "progression/items/ItemId.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/mainscreen/MainWin.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {

void GMWin::CacheComponent() {
    WindowBase::CacheComponent();
    HookClose();
    OnClick("content/btnSkipLevel", {this, &GMWin::OnClickSkipLevel});
    OnClick("content/btnAddGold", {this, &GMWin::OnClickAddGold});
    OnClick("content/btnAddGot", {this, &GMWin::OnClickAddGot});
    OnClick("content/btnAddItem", {this, &GMWin::OnClickAddItem});
    OnClick("content/btnSkipCurLevel", {this, &GMWin::OnClickSkipCurLevel});
    Require<Toggle>("content/tglAdOpen")->onValueChanged.Add({this, &GMWin::OnAdOpenChange});
    Require<Toggle>("content/tglPayOpen")->onValueChanged.Add({this, &GMWin::OnPayOpenChange});
}

void GMWin::OnShow() {
    WindowBase::OnShow();
    // If SetOn sets off the listener, that merely writes the same value back.
    Require<Toggle>("content/tglAdOpen")->SetOn(AdMgr::Instance().Open);
    Require<Toggle>("content/tglPayOpen")->SetOn(SDKMgr::Instance().skipPay);
}

void GMWin::OnHideAniComplate() {
    WindowBase::OnHideAniComplate();
    // Closing gives the window up instead of keeping it hidden, once the closing animation has
    // played out.
    Dispose();
}

// Empty when the text is not a whole number that fits an int, which the callers take as a reason
// to do nothing.
std::optional<int> GMWin::NumberIn(std::string_view field) const {
    return TryParse<int>(Require<InputField>(field)->GetText());
}

void GMWin::OnClickSkipLevel() {
    const std::optional<int> hotel = NumberIn("content/inputChapter");
    const std::optional<int> level = NumberIn("content/inputLevel");
    // A running level would be scored as the one jumped to.
    if (!hotel || !level || FightLogic::Instance().InFighScene()) return;
    LevelCompontents::Instance().GmSkipLevel(*hotel, *level);
    // The main window may be absent, hidden or still loading. Its level button is updated only
    // when it is there to be seen.
    MainWin* main = WindowMgr::Instance().GetWindow<MainWin>(WinName::Main);
    if (main && main->IsShow() && main->IsLoaded()) main->UpdateLevelBtn();
}

void GMWin::OnClickAddGold() {
    // The condition tests whether a number was read, not its value, so a 0 is passed on too.
    if (const auto count = NumberIn("content/inputGold")) ItemComponent::Instance().AddItemNum(ItemId::Gold, *count);
}

void GMWin::OnClickAddGot() {
    if (const auto count = NumberIn("content/inputGot")) ItemComponent::Instance().AddItemNum(ItemId::Diamond, *count);
}

void GMWin::OnClickAddItem() {
    const std::optional<int> id = NumberIn("content/inputItemId");
    const std::optional<int> count = NumberIn("content/inputItemNum");
    // The lookup keeps ids without an item configuration out of the player's items.
    if (id && count && ItemConfMgr::Instance().GetModel(*id)) ItemComponent::Instance().AddItemNum(*id, *count);
}

void GMWin::OnAdOpenChange(bool on) {
    AdMgr::Instance().Open = on;
}

void GMWin::OnPayOpenChange(bool on) {
    SDKMgr::Instance().skipPay = on;
}

void GMWin::OnClickSkipCurLevel() {
    // The cheering would wait for the end of a pause, behind a shield that keeps anyone from ending it.
    if (!FightLogic::Instance().Pause()) FightLogic::Instance().OnVictory();
}

}  // namespace bellhop
