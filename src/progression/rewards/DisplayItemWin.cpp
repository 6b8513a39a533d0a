/*
 * Lays out the received items in one or two rows and reuses their views from one opening to the
 * next. A view is either in showItems or parked, inactive, in hideItems; CreateItem takes from the
 * parked ones and ParkItems gives all back. Actions left with SetBackAction wait until the closing
 * animation is over.
 */
#include "progression/rewards/DisplayItemWin.h"

#include "core/sound/SoundMgr.h"
#include "engine/base/Log.h"
#include "engine/widgets/Text.h"
#include "progression/items/ItemConf.h"
#include "ui/UIExp.h"
#include "ui/controls/AutoSizeImage.h"

namespace bellhop {
namespace {
constexpr size_t kItemsInOneRow = 4;
}

void DisplayItemScript::SetData(const ItemConf& item, std::string_view num) {
    Require<AutoSizeImage>("imgEffect")->SetSprite(item.lightBg);
    Require<AutoSizeImage>("imgCommom")->SetSprite(item.icon);
    UIExp::setText(Require<Text>("txtNum"), num);
    SetActive(true);
}

void DisplayItemWin::CacheComponent() {
    WindowBase::CacheComponent();
    objTop = Require("Vertical/objTop");
    objMiddle = Require("Vertical/objMiddle");
    objBottom = Require("Vertical/objBottom");
    objItem = Require("DisPlayItem");
    objItem->SetActive(false);
    HookClose("btnClose");
}

void DisplayItemWin::OnShow() {
    WindowBase::OnShow();
    for (Object* row : {objTop, objMiddle, objBottom}) row->SetActive(false);
    // Returns views still on show from an earlier opening, so that they do not mix with the new
    // items.
    ParkItems();

    const auto ids = winDatas.Get<std::vector<int>>(0);
    const auto counts = winDatas.Get<std::vector<int>>(1);
    parentWin = winDatas.Text(2);
    if (ids.size() != counts.size())
        return Log::Error("the reward popup was given {} items and {} counts", ids.size(), counts.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        // Up to four items share the middle row. Beyond that the first half, rounded up, goes to
        // the bottom: of 5 items, (5 + 1) / 2 = 3 go there and the other 2 to the top.
        const bool inLowerHalf = i < (ids.size() + 1) / 2;
        CreateItem(ids[i], counts[i], ids.size() <= kItemsInOneRow ? objMiddle : inLowerHalf ? objBottom : objTop);
    }
    SoundMgr::Instance().PlaySound(SoundId::ButtonPress);
}

void DisplayItemWin::CreateItem(int id, int num, Object* row) {
    const ItemConf* item = ItemConfMgr::Instance().GetModel(id);
    if (!item) return Log::Error("table item has no row {}", id);
    // A row is switched on by its first known item, so one that gets none stays hidden.
    row->SetActive(true);
    if (hideItems.empty()) hideItems.emplace_back(objItem->Clone(row));
    Object* view = showItems.emplace_back(hideItems.back());
    hideItems.pop_back();
    view->SetParent(row);
    // A reused view may already sit anywhere in this row; moving it to the end keeps the order of
    // the ids.
    view->SetAsLastSibling();
    view->Require<DisplayItemScript>(".")->SetData(*item, item->type == ItemType::Outfit ? "" : item->AmountText(num));
}

void DisplayItemWin::ParkItems() {
    for (Object* view : std::exchange(showItems, {})) {
        view->SetActive(false);
        hideItems.emplace_back(view);
    }
}

void DisplayItemWin::OnHideAniComplate() {
    // Whoever hears of the close may open the popup again, with items and actions that belong to the next close.
    const std::vector<Action> actions = std::exchange(backWin, {});
    ParkItems();
    WindowBase::OnHideAniComplate();
    for (const Action& action : actions) action();
}

}  // namespace bellhop
