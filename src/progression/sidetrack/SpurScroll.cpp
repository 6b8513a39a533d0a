/*
 * Turns a long wheel of side levels with just two page objects. A drag or a tween moves the scroll
 * content; Update notices the new position, and OnScrollDrag turns the wheel to match and refills
 * a page when a neighbouring hotel comes near. lastScrolldis and lastAngle hold the same position
 * in content units and in degrees, so they must change together. Once a refill is done, leftData
 * points to the page of the lower hotel, which is why the pointers are swapped.
 */
#include "progression/sidetrack/SpurScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "progression/hotels/HotelConfigHepler.h"
#include "progression/levels/LevelCompontents.h"
#include "ui/UIExp.h"

namespace bellhop {
namespace {

constexpr float kPageWidth = 4000;  // of the scroll content
// 4000 / 21.5, so about 186 units of content turn the wheel by one degree.
constexpr float kWidthPerDegree = kPageWidth / SpurScroll::singeAngle;
// The wheel is always this far ahead of the content, so that the very first nodes rest on the left of the screen.
constexpr float kLeadAngle = 2.8f;
// Where a hotel's roadside gives way to the next one's, between its flag and the next page's first tree.
constexpr float kPageEndAngle = 17.9f;

// 0 for the first hotel, 21.5 for the second, 43 for the third.
float StartAngleOf(int hotel) {
    return static_cast<float>(hotel - kFirstHotel) * SpurScroll::singeAngle;
}

// Shows the child of `parent` that is named after the hotel's scenery, and hides the others.
void ShowScenery(Object& parent, const HotelsConf& hotel) {
    bool found = false;
    for (const auto& child : parent.Children()) {
        const bool shown = child->Name() == hotel.spurScenery;
        child->SetActive(shown);
        found = found || shown;
    }
    if (!found)
        Log::Error("table chapter, hotel {}: the side track has no scenery \"{}\"", hotel.id, hotel.spurScenery);
}

}  // namespace

void SpurChapterLevelData::Init(Object* hotelRoot) {
    root = hotelRoot;
    for (int k = 0; k < std::ssize(levels); ++k) levels[k].Init(root->Require(Format("node{}", k)));
    // These angles are measured within the page, so whoever compares them with the wheel adds the
    // hotel's start angle.
    leftAngle = levels[11].GetAngle();
    rightAngle = levels[12].GetAngle();
}

void SpurChapterLevelData::UpdateData(int chapterid) {
    tempChapterId = chapterid;
    // Turned back by the hotel's start, so the page stands upright when the wheel has turned just
    // as far: -21.5 for the second hotel.
    root->SetLocalRotation(-StartAngleOf(chapterid));
    const HotelsConf* hotel = HotelsConfMgr::Instance().GetModel(chapterid);
    // A hotel missing from the table leaves the page hidden. With a single hotel, TurnToCurLevel
    // still asks for the one after it.
    root->SetActive(hotel != nullptr);
    if (!hotel) return;

    const LevelCompontents& progress = LevelCompontents::Instance();
    UIExp::setSprite(root->Require<Image>("imgIcon"), hotel->spurIcon, true);
    ShowScenery(*root->Require("imgIcon/scenery"), *hotel);
    for (int k = 0; k < std::ssize(levels); ++k) levels[k].UpdateData(chapterid, SpurLevelId(chapterid, k));
    root->Require("imgIcon/imgCar")->SetActive(chapterid == HotelOf(progress.curSpurlevel));
    root->Require("imgIcon/imgClear")->SetActive(hotel->requirement >= progress.GetChapterProgress(chapterid));
}

float SpurChapterLevelData::GetCurLevelAngle() {
    const SpurLevelCell* cell = GetLevelCell(LevelCompontents::Instance().curSpurlevel - 1);
    return cell ? cell->GetAngle() : 0;
}

SpurLevelCell* SpurChapterLevelData::GetLevelCell(int level) {
    const auto found = std::ranges::find(levels, level, &SpurLevelCell::Level);
    return found != levels.end() ? &*found : nullptr;
}

void SpurScroll::Init(Object* rr, Object* backdropRoot) {
    rotateRoot = rr;
    backdrop = backdropRoot;
    scrollContent = Require<ScrollView>(".")->content;
    const int hotels = HotelConfigHepler::Instance().GetSpurHotelCount();
    maxChapterId = kFirstHotel + hotels - 1;
    scrollContent->SetSize({kPageWidth * static_cast<float>(hotels), scrollContent->Size().y});
    leftData->Init(rr->Require("page1"));
    rightData->Init(rr->Require("page2"));
    // Needs both pages ready and maxChapterId set.
    TurnToCurLevel();
}

void SpurScroll::TurnToCurLevel() {
    const int hotel = HotelOf(LevelCompontents::Instance().curSpurlevel);
    // The current hotel is drawn first, because the angle of its marked node decides which
    // neighbour goes on the other page.
    leftData->UpdateData(hotel);
    const float angle = leftData->GetCurLevelAngle();
    InitRotAngle(StartAngleOf(hotel) + angle);

    // From node 12 onwards the next hotel is taken, before it the previous one. The first hotel
    // has no previous one and the last has no next.
    const bool nextIsNearer = hotel == kFirstHotel || (angle >= leftData->rightAngle && hotel < maxChapterId);
    rightData->UpdateData(nextIsNearer ? hotel + 1 : hotel - 1);
    // The current hotel is now the higher of the two, so it becomes the right page.
    if (!nextIsNearer) std::swap(leftData, rightData);
    rightData->ChangeUiLayer();
}

void SpurScroll::InitRotAngle(float angle) {
    const float scrolled = angle > kLeadAngle ? angle - kLeadAngle : angle;
    lastAngle = scrolled + kLeadAngle;
    rotateRoot->SetLocalRotation(lastAngle);
    lastScrolldis = -scrolled * kWidthPerDegree;
    Require<ScrollView>(".")->StopMovement();
    // The same value as lastScrolldis, so that Update does not take the jump for a drag.
    scrollContent->SetLocalPosition({lastScrolldis, 0});
    ShowBackdrop();
}

// Watching the position also catches RotateWithAngle, which moves nothing but the content.
void SpurScroll::Update() {
    if (scrollContent && scrollContent->LocalPosition().x != lastScrolldis) OnScrollDrag();
}

void SpurScroll::OnScrollDrag() {
    lastScrolldis = scrollContent->LocalPosition().x;
    const float angle = kLeadAngle - lastScrolldis / kWidthPerDegree;
    const float before = std::exchange(lastAngle, angle);
    rotateRoot->SetLocalRotation(angle);
    ShowBackdrop();

    const int left = leftData->tempChapterId;
    const int right = rightData->tempChapterId;
    // With hotels 2 and 3 on the pages, passing node 12 of hotel 3 refills the page of hotel 2
    // with hotel 4. The way back is taken at node 11 of hotel 3, so while node 12 lies beyond node
    // 11, small moves around one border do not refill the pages to and fro.
    if (angle > before && right < maxChapterId && angle > StartAngleOf(right) + rightData->rightAngle) {
        leftData->UpdateData(right + 1);
    } else if (angle < before && left > kFirstHotel && angle < StartAngleOf(left) + leftData->leftAngle) {
        rightData->UpdateData(left - 1);
    } else {
        return;
    }
    std::swap(leftData, rightData);
    rightData->ChangeUiLayer();
    // The marker's page may just have been given to another hotel, or have come back.
    if (curTip) ShowCurTip(curTip);
}

void SpurScroll::RotateWithAngle(float angle) {
    constexpr float kFramesPerDegree = 20;
    StopAutoRotate();
    // Twenty frames a degree at the present frame time, so 0.7 degrees take 14 frames. A negative
    // angle gives 0 seconds.
    const float seconds = std::max(0.0f, Time::Delta() * angle * kFramesPerDegree);
    autoRotate = Tween::MoveAxis(scrollContent, &Vec2::x, true, lastScrolldis - angle * kWidthPerDegree, seconds)
                     .SetEase(Ease::OutCirc);
}

void SpurScroll::ShowBackdrop() {
    const int hotel = HotelInView();
    // The exchange notes the new hotel while comparing the old one, so the scenery is searched
    // only when the hotel changes.
    if (!backdrop || hotel == std::exchange(backdropHotel, hotel)) return;
    if (const HotelsConf* row = HotelsConfMgr::Instance().GetModel(hotel)) ShowScenery(*backdrop, *row);
}

// At 10 degrees, floor(-7.9 / 21.5) + 1 is 0, the first hotel. The second begins at 17.9 and the
// third at 39.4.
int SpurScroll::HotelInView() const {
    // The middle of the screen is at the wheel's own angle.
    const float pages = std::floor((lastAngle - kPageEndAngle) / singeAngle) + 1;
    return std::clamp(kFirstHotel + static_cast<int>(pages), kFirstHotel, maxChapterId);
}

SpurChapterLevelData* SpurScroll::PageOf(int chapterid) {
    const auto found = std::ranges::find(pages, chapterid, &SpurChapterLevelData::tempChapterId);
    return found != pages.end() ? &*found : nullptr;
}

void SpurScroll::ShowCurTip(Object* tip) {
    if (!curTip) curTip = tip;
    const LevelCompontents& levels = LevelCompontents::Instance();
    // Only its node pays a reward, and the player may have scrolled that away before playing.
    if (!PageOf(levels.curChapter) && SpurLevelCell::IsRewardDue()) TurnToCurLevel();
    // Looked up again, since TurnToCurLevel may have refilled the pages.
    SpurChapterLevelData* page = PageOf(levels.curChapter);
    curTip->SetActive(page != nullptr);
    if (SpurLevelCell* cell = page ? page->GetLevelCell(levels.curSpurlevel - 1) : nullptr) cell->ShowCurTip(curTip);
}

void SpurScroll::UpdateData(int chapterid) {
    if (SpurChapterLevelData* page = curTip ? PageOf(chapterid) : nullptr) page->UpdateData(chapterid);
}

}  // namespace bellhop
