#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Pointer.h"

namespace bellhop {

class ScrollView;

// A cell of a VScrollView. It fills its controls in OnShow, from its window's data at that index.
class VScrollCell : public Component {
public:
    virtual void OnShow(int idx) { index = idx; }
    virtual void UpdateData() {}
    virtual void OnClick() {}

    int index = 0;

protected:
    virtual void CacheComponents() {}
    virtual void AddListens() {}
    virtual void RemoveListens() {}
    virtual void OnHide() {}

private:
    void OnCreate() final { CacheComponents(); }
    void OnEnable() final { AddListens(); }
    void OnDisable() final { RemoveListens(), OnHide(); }
};

// The place of one item in a list, and the cell that shows it while it is in view.
struct VScrollCacheCell {
    Vec2 cachePos;
    Ref<VScrollCell> cacheCell;
};

// A grid of any number of items on the ScrollView of its object. Only the visible ones have cells, which are copies
// of `templeCell` and are used again as they scroll out of view.
class VScrollView final : public Component, public PressHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent&) override { gliding = false; }

    // The first call lets the cells appear `asyncTime` apart, while the list cannot be dragged. Later ones rebuild.
    void Init(int count, Action action = nullptr, bool rest = false, float asyncTime = 0.05f);
    // Cuts a first fill short, whose callback then never comes.
    void ReBuildList(int count, bool restPos = false);
    void UpdateAllCellData() { UpdateCurListPos(lastContentPos, true); }
    void MoveToCellByTime(int index, float moveTime);
    void UpdateContentPosition(int index);
    Vec2 GetCellPosByIndex(int index) const;
    const VScrollCacheCell* GetCellByIndex(int index) const;
    void MoveEnable(bool valid);
    bool Initing() const { return firstFill.IsRunning(); }

    // While set, the content moves sideways every frame.
    bool isLeftBtnDown = false;
    bool isRightBtnDown = false;

private:
    void OnCreate() override;
    void Update() override;
    void OnScrolled();
    void Layout(int count);
    Routine FirstFill(float waitTime, Action done);
    bool InView(const VScrollCacheCell& item, float contentPos) const;
    void UpdateCurListPos(float curPos, bool updateActive);
    void UpdateItem(int index, bool updateActive);
    void Recycle(VScrollCacheCell& item);
    Vec2 Pitch() const { return cellSize + Vec2{columSpace, rowSpace}; }
    float Along(Vec2 v) const;

    Ref<Object> templeCell;
    float topSpace = 0;
    float bottomSpace = 0;
    float leftSpace = 0;
    float rightSpace = 0;
    float rowSpace = 0;
    float columSpace = 0;
    int lineCount = 1;

    Ref<ScrollView> scrollRect;
    Vec2 cellSize;
    std::vector<VScrollCacheCell> cacheCells;
    std::deque<Ref<VScrollCell>> cellPool;
    float lastContentPos = 0;
    bool inited = false;
    Routine firstFill;
    bool gliding = false;
    Vec2 glideTarget;
    float glideSpeed = 1;
};

// A row that can be made to show its children afresh, one a frame.
class VHorizontalLayoutGroup final : public HorizontalLayoutGroup {
public:
    void Refresh() { StartRoutine(Reactivate()); }

private:
    Routine Reactivate();
};

}  // namespace bellhop
