/*
 * Shows the contents of a bundle in a bubble that points at a given position. A single lazily
 * loaded tip serves all callers: ShowItemTip hands it the data, SetData fills the cells and Fit
 * then sizes and places the bubble around them.
 */
#include "progression/rewards/GiftItemTip.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"
#include "progression/rewards/BaseItem.h"
#include "progression/rewards/GiftPackConf.h"
#include "ui/UIExp.h"
#include "ui/popups/LazyTip.h"

namespace bellhop {
namespace {

constexpr float kTitleMargin = 50;
// Keeps the bubble's rim clear of the edge of the screen.
constexpr float kScreenMargin = 16;

LazyTip<GiftItemTip>& TheTip() {
    struct Holder final : Singleton<Holder> {
        LazyTip<GiftItemTip> tip{"Assets/Prefabs/Windows/GiftItemTip.prefab"};
    };
    return Holder::Instance().tip;
}

}  // namespace

void GiftItemTip::Describe(Fields& fields) {
    fields("hideTime", hideTime);
}

void GiftItemTip::SetData(const GiftPackConf& bundle, Vec2 pos, std::string_view title) {
    SetActive(true);
    Require("content")->SetPosition(pos);
    UIExp::setText(Require<Text>("content/title"), title);

    Object* itemRoot = Require("content/Items");
    // The cell that comes with the prefab is kept as the first one and is the model for the
    // clones.
    if (items.empty()) items.emplace_back(itemRoot->GetComponentInChildren<BaseItem>(true));
    while (items.size() < bundle.itemid.size())
        items.emplace_back(items[0]->GetObject()->Clone(itemRoot)->GetComponent<BaseItem>());
    for (size_t i = 0; i < items.size(); ++i) {
        // Surplus cells are hidden rather than destroyed, ready for a larger bundle.
        items[i]->SetActive(i < bundle.itemid.size());
        if (i < bundle.itemid.size()) items[i]->SetData(bundle.itemid[i], bundle.num[i]);
    }
    // Has to follow the loop, since the preferred size depends on which cells are active.
    Fit();
    Refresh();
}

// As wide as its items or its title, and moved aside or below the point where it would leave the screen.
void GiftItemTip::Fit() {
    Object* bubble = Require("content/Items");
    Text* title = Require<Text>("content/title");
    Vec2 size = bubble->Require<LayoutGroup>(".")->PreferredSize();
    // With items 200 wide, a title of 230 makes the bubble 280 wide, while a title of 190 leaves
    // it at 200.
    if (const float titleWidth = title->PreferredSize().x; titleWidth > size.x) size.x = titleWidth + kTitleMargin;
    bubble->SetSize(size);

    Object* tail = Require("content/tail");
    const float tailLength = tail->Size().y;
    const Rect screen = WindowMgr::Instance().CanvasRect()->LocalRect();
    const Vec2 point = Require("content")->LocalPosition();
    // Above the point if tail and bubble fit under the top of the screen, otherwise below it.
    const float side = point.y + tailLength + size.y <= screen.max.y ? 1 : -1;
    // Only the bubble shifts sideways, and the tail stays on the point. With the screen ending at
    // 360, a bubble 200 wide and the point at 300, the centre is held at 360 - 100 - 16 = 244, an
    // offset of -56.
    const Vec2 centre{
        Clamp(point.x, screen.min.x + size.x / 2 + kScreenMargin, screen.max.x - size.x / 2 - kScreenMargin) - point.x,
        side * (tailLength + size.y) / 2};
    bubble->SetLocalPosition(centre);
    title->GetObject()->SetLocalPosition(centre + Vec2{0, size.y / 2});
    tail->SetLocalPosition({0, side * tailLength / 2});
    tail->SetLocalScale({1, side});
}

void UIUtils::ShowItemTip(const GiftPackConf* bundle, Vec2 pos, std::string_view title) {
    // The title is copied because its view may not outlive this call. The bundle is held by
    // pointer, so it must still exist when the tip is filled.
    if (bundle)
        TheTip().Show([bundle, pos, text = std::string(title)](GiftItemTip& tip) { tip.SetData(*bundle, pos, text); });
}

void UIUtils::HideItemTip() {
    TheTip().Hide();
}

}  // namespace bellhop
