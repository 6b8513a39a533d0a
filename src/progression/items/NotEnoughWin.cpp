/*
 * Prices missing gold in diamonds and settles the trade once the window has closed. Open passes
 * both prices as window data, and OnShow works out the cost from them and the gold held. OnClickGo
 * records the decision, and OnHideAniComplate takes the currency, runs the callback and disposes
 * of the window.
 */
#include "progression/items/NotEnoughWin.h"

#include "core/tables/GlobalConfMgr.h"
#include "core/util/StringUtils.h"
#include "engine/base/Log.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "progression/items/ItemComponent.h"
#include "progression/player/GlobCompontents.h"
#include "ui/UIExp.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {

void NotEnoughWin::Open(int gold, int diamonds, Answer answer) {
    WindowMgr& windows = WindowMgr::Instance();
    windows.OpenWin(WinName::NotEnough, {gold, diamonds});
    if (auto* window = windows.GetWindow<NotEnoughWin>(WinName::NotEnough)) window->SetExChangedBack(std::move(answer));
}

// With the bands "1,100,10|101,-1,20", 95 missing gold costs 10 diamonds (9.5 rounded up) and 101
// costs 6 (5.05 rounded up). Bands with fewer than three numbers are skipped, as are rates of 0 or
// less, which could not be divided by.
std::optional<int> NotEnoughWin::DiamondsFor(int missingGold, std::string_view bands) {
    for (const auto& band : StringUtils::ConvertStrToDBKey_ListInt(bands, '|')) {
        if (band.size() < 3) continue;
        const int min = band[0], max = band[1], rate = band[2];
        if (rate > 0 && missingGold >= min && (max == -1 || missingGold <= max))
            return static_cast<int>(std::ceil(static_cast<double>(missingGold) / rate));
    }
    return std::nullopt;
}

void NotEnoughWin::CacheComponent() {
    WindowBase::CacheComponent();
    HookClose();
    OnClick("content/btnGo", {this, &NotEnoughWin::OnClickGo});
}

void NotEnoughWin::OnShow() {
    WindowBase::OnShow();
    const ItemComponent& items = ItemComponent::Instance();
    exchanged = false;
    needGold = winDatas.Get<int>(0);
    const int missing = needGold - items.Gold();
    costDimond = DiamondsFor(missing, GlobalConfMgr::Instance().GetDiamondChangeGold());
    // The purchase's own price in diamonds is added, so the check in OnClickGo covers both parts
    // at once.
    if (costDimond) {
        *costDimond += winDatas.Get<int>(1);
    } else {
        Log::Error("table global, row 1024: no band covers {} gold", missing);
    }

    for (const char* icon : {"content/imgGold1", "content/imgGold2"})
        UIExp::setSprite(Require<Image>(icon), items.GoldIcon(), true);
    UIExp::setText(Require<Text>("content/txtNeed"), missing);
    UIExp::setText(Require<Text>("content/txtGold"), items.Gold());
    UIExp::setText(Require<Text>("content/txtDiamond"), costDimond ? std::to_string(*costDimond) : "");
}

void NotEnoughWin::OnClickGo() {
    if (costDimond && ItemComponent::Instance().GotEnoug(*costDimond)) {
        exchanged = true;
    } else if (costDimond) {
        exChangedBack = nullptr;
        GlobCompontents::Instance().OpenStoreWin(StorePath::DiamondsShort);
    }
    Hide();
}

void NotEnoughWin::OnHideAniComplate() {
    WindowBase::OnHideAniComplate();
    // The price leaves in the frame in which the buyer hands over the goods, so that both are saved or neither.
    const bool accepted = std::exchange(exchanged, false);
    if (accepted) {
        ItemComponent& items = ItemComponent::Instance();
        // With 60 gold held for a price of 100, the 60 leave here and the diamonds below stand for
        // the other 40.
        items.SubItem(ItemId::Gold, items.Gold());
        items.SubItem(ItemId::Diamond, *costDimond);
    }
    // The callback is moved out of the member before it runs, so it cannot be called a second
    // time.
    std::exchange(exChangedBack, nullptr)(accepted, needGold);
    Dispose();
}

}  // namespace bellhop
