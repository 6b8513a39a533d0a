/*
 * Shows a long grid of items through a small set of cells that pass from item to item as the
 * content moves. Layout() gives each item a fixed place and sizes the content; UpdateCurListPos()
 * then goes over the items, and UpdateItem() gives a cell to those in view and takes it from the
 * rest. lastContentPos is the scroll position the items are tested against, shared by scrolling,
 * jumps and the first fill. Init() either fills the list in steps through FirstFill() or hands
 * over to ReBuildList(), and scroll events during the fill are left to its last pass.
 */
#include "ui/lists/VScrollView.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/ScrollView.h"

namespace bellhop {
namespace {

constexpr float kChangeDistance = 2;
constexpr float kArrowStep = 60;
constexpr Vec2 kTopLeft{0, 1};

}  // namespace

void VScrollView::Describe(Fields& fields) {
    fields("templeCell", templeCell);
    fields("topSpace", topSpace);
    fields("bottomSpace", bottomSpace);
    fields("leftSpace", leftSpace);
    fields("rightSpace", rightSpace);
    fields("rowSpace", rowSpace);
    fields("columSpace", columSpace);
    fields("lineCount", lineCount);
    // GetCellPosByIndex() divides by lineCount, so a zero must be turned down when the fields are
    // read.
    if (fields.Source() && lineCount < 1) fields.Source()->FailValue("lineCount");
    if (fields.Source() && (!templeCell || !templeCell->GetComponent<VScrollCell>()))
        fields.Source()->FailValue("templeCell");
}

void VScrollView::OnCreate() {
    // ReBuildList() may have run this already; a second run would add OnScrolled() once more.
    if (scrollRect) return;
    scrollRect = Require<ScrollView>(".");
    cellSize = templeCell->Size();
    // With pivot and anchors at the top left, a cachePos counted from that corner of the content
    // serves directly as a cell's local position.
    templeCell->SetPivot(kTopLeft);
    templeCell->SetAnchors(kTopLeft, kTopLeft);
    templeCell->SetActive(false);
    scrollRect->content->SetPivot(kTopLeft);
    scrollRect->content->SetLocalPosition({});
    scrollRect->onValueChanged.Add({this, &VScrollView::OnScrolled});
}

float VScrollView::Along(Vec2 v) const {
    return scrollRect->horizontal ? v.x : v.y;
}

void VScrollView::Init(int count, Action action, bool rest, float asyncTime) {
    // Filling in steps calls Layout() directly, which needs scrollRect from OnCreate(); only
    // ReBuildList() makes sure of that for an object that was never active. `inited` is set on
    // either path, so a first call that rebuilds uses up the one chance of a stepped fill.
    if (std::exchange(inited, true) || asyncTime <= 0 || !GetObject()->IsActiveInTree()) {
        ReBuildList(count, rest);
        return action();
    }
    Layout(count);
    firstFill = StartRoutine(FirstFill(asyncTime, std::move(action)));
}

Routine VScrollView::FirstFill(float waitTime, Action done) {
    MoveEnable(false);
    co_await NextFrame{};
    for (int index = 0; index < std::ssize(cacheCells); ++index) {
        // Only an item about to receive a cell costs a wait: with 0.05 and 12 items in view the
        // fill takes about 0.6 seconds, however many items lie outside.
        if (!cacheCells[index].cacheCell && InView(cacheCells[index], lastContentPos)) co_await Seconds{waitTime};
        UpdateItem(index, true);
    }
    MoveEnable(true);
    // Initing() goes by this handle, so it is stopped before done() runs, which then finds a list
    // that is no longer filling.
    firstFill.Stop();
    // The list may have been moved in the meantime.
    UpdateCurListPos(Along(scrollRect->content->LocalPosition()), false);
    done();
}

void VScrollView::ReBuildList(int count, bool restPos) {
    // A list on an object that has never been active is not set up yet.
    OnCreate();
    firstFill.Stop();
    // A fill that was stopped halfway has left the touches switched off.
    MoveEnable(true);
    Layout(count);
    if (restPos) {
        scrollRect->StopMovement();
        scrollRect->content->SetLocalPosition({});
    }
    UpdateCurListPos(restPos ? 0 : lastContentPos, true);
}

void VScrollView::Layout(int count) {
    // Cells go back to the pool before the resize, or a shorter list would lose those of the items
    // it drops.
    for (VScrollCacheCell& item : cacheCells) Recycle(item);
    cacheCells.resize(std::max(count, 0));
    for (int index = 0; index < count; ++index) cacheCells[index].cachePos = GetCellPosByIndex(index);
    // An empty list has no last item to measure by, so the content keeps its former size.
    if (count <= 0) return;
    const Vec2 last = cacheCells.back().cachePos;
    const Vec2 size = scrollRect->content->Size();
    scrollRect->content->SetSize(scrollRect->horizontal ? Vec2{last.x + cellSize.x + rightSpace, size.y}
                                                        : Vec2{size.x, cellSize.y + bottomSpace - last.y});
}

Vec2 VScrollView::GetCellPosByIndex(int index) const {
    const int line = index / lineCount;
    const int place = index % lineCount;
    const Vec2 steps = scrollRect->horizontal ? Vec2{float(line), float(place)} : Vec2{float(place), float(line)};
    return (Vec2{leftSpace, topSpace} + Pitch() * steps) * Vec2{1, -1};
}

const VScrollCacheCell* VScrollView::GetCellByIndex(int index) const {
    if (index < 0) Log::Error("{} has no item {}", GetObject()->Path(), index);
    return index >= 0 && index < std::ssize(cacheCells) ? &cacheCells[index] : nullptr;
}

// A list that is pulled past its start counts as being at its start.
bool VScrollView::InView(const VScrollCacheCell& item, float contentPos) const {
    // Content moves left (negative x) or up (positive y) as the list scrolls on, while places run
    // to positive x or negative y. The sign turns both into distances from the start: a vertical
    // content at y 300 has scrolled 300, and an item at y -140 starts at 140.
    const float sign = scrollRect->horizontal ? 1 : -1;
    const float scrolled = std::max(0.0f, -sign * contentPos);
    const float start = sign * Along(item.cachePos);
    return start + Along(cellSize) > scrolled && start < scrolled + Along(scrollRect->viewport->Size());
}

void VScrollView::UpdateCurListPos(float curPos, bool updateActive) {
    lastContentPos = curPos;
    for (int index = 0; index < std::ssize(cacheCells); ++index) UpdateItem(index, updateActive);
}

void VScrollView::UpdateItem(int index, bool updateActive) {
    VScrollCacheCell& item = cacheCells[index];
    // An item that leaves the view gives its cell up here, also when updateActive is false.
    if (!InView(item, lastContentPos)) return Recycle(item);
    if (item.cacheCell && !updateActive) return;
    if (!item.cacheCell && cellPool.empty()) {
        item.cacheCell = templeCell->Clone(scrollRect->content)->GetComponent<VScrollCell>();
    } else if (!item.cacheCell) {
        item.cacheCell = cellPool.front();
        cellPool.pop_front();
    }
    VScrollCell* cell = item.cacheCell;
    cell->GetObject()->SetLocalPosition(item.cachePos);
    // Activation comes before OnShow(), so that a fresh copy has cached its controls by the time
    // it fills them.
    cell->SetActive(true);
    cell->OnShow(index);
}

// The cell joins the back of the pool and UpdateItem() takes from the front, so the one idle
// longest is used first. An item without a cell is left as it is.
void VScrollView::Recycle(VScrollCacheCell& item) {
    if (item.cacheCell) cellPool.emplace_back(std::exchange(item.cacheCell, nullptr))->SetActive(false);
}

void VScrollView::OnScrolled() {
    const float position = Along(scrollRect->content->LocalPosition());
    // The distance is taken from the last pass, not the last event, so slow drags add up: steps of
    // 1.5 and 1 make 2.5 and bring a pass.
    if (!Initing() && std::abs(position - lastContentPos) > kChangeDistance) UpdateCurListPos(position, false);
}

void VScrollView::MoveToCellByTime(int index, float moveTime) {
    const Vec2 from = scrollRect->content->LocalPosition();
    const int line = std::max(index, 0) / lineCount;
    const Vec2 offset = Pitch() * static_cast<float>(line);
    glideTarget = scrollRect->Clamped(scrollRect->horizontal ? Vec2{leftSpace - offset.x, from.y}
                                                             : Vec2{from.x, offset.y - topSpace});
    // The floor on moveTime keeps a zero from dividing; the glide is then over almost at once.
    // Update() does the moving.
    glideSpeed = Distance(from, glideTarget) / std::max(moveTime, 1e-3f);
    gliding = true;
}

void VScrollView::UpdateContentPosition(int index) {
    const Vec2 from = scrollRect->content->LocalPosition();
    const int line = std::max(index, 0) / lineCount;
    const Vec2 offset = Pitch() * static_cast<float>(line);
    const Vec2 target = scrollRect->Clamped(scrollRect->horizontal ? Vec2{-offset.x, from.y} : Vec2{from.x, offset.y});
    scrollRect->StopMovement();
    scrollRect->content->SetLocalPosition(target);
    // Set even during the first fill, whose remaining items are then tested against the new
    // position and still appear one by one.
    lastContentPos = Along(target);
    if (!Initing()) UpdateCurListPos(lastContentPos, false);
}

void VScrollView::MoveEnable(bool valid) {
    for (Object* holder : {GetObject(), scrollRect->viewport.Get()}) {
        if (auto* surface = holder->GetComponent<Graphic>()) surface->raycast = valid;
    }
}

void VScrollView::Update() {
    Object& content = *scrollRect->content;
    if (gliding) {
        content.SetLocalPosition(MoveTowards(content.LocalPosition(), glideTarget, glideSpeed * Time::Delta()));
        gliding = Distance(content.LocalPosition(), glideTarget) > 1e-3f;
    }
    // Both arrows held cancel out.
    if (isLeftBtnDown != isRightBtnDown)
        content.SetLocalPosition(content.LocalPosition() + Vec2{isLeftBtnDown ? kArrowStep : -kArrowStep, 0});
}

Routine VHorizontalLayoutGroup::Reactivate() {
    co_await NextFrame{};
    for (int index = 0; Object* child = GetObject()->Child(index); ++index) {
        // Hidden children stay hidden and cost no frame.
        if (!child->IsActiveSelf()) continue;
        child->SetActive(false);
        child->SetActive(true);
        co_await NextFrame{};
    }
}

}  // namespace bellhop
