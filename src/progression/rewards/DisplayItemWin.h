#pragma once

#include "ui/windows/WindowBase.h"

namespace bellhop {

struct ItemConf;

// One item of the reward popup, in front of its glow.
class DisplayItemScript final : public Component {
public:
    void SetData(const ItemConf& item, std::string_view num);
};

// Shows what has just been received; it grants nothing. Its data: the item ids, their counts and, if it matters to
// someone, the name of the window that paid.
class DisplayItemWin final : public WindowBase {
public:
    // Runs once, when the popup has next closed.
    void SetBackAction(Action back) { backWin.push_back(std::move(back)); }

private:
    void CacheComponent() override;
    void OnShow() override;
    void OnHideAniComplate() override;
    void CreateItem(int id, int num, Object* row);
    void ParkItems();

    Ref<Object> objTop;
    Ref<Object> objMiddle;
    Ref<Object> objBottom;
    Ref<Object> objItem;
    std::vector<Ref<Object>> showItems;
    std::vector<Ref<Object>> hideItems;
    std::vector<Action> backWin;
};

}  // namespace bellhop
