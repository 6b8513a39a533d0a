#pragma once

#include <array>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "progression/sidetrack/SpurLevelCell.h"

namespace bellhop {

// One hotel's arc of the wheel: its picture, its start point and its twenty levels.
class SpurChapterLevelData {
public:
    void Init(Object* hotelRoot);
    // Draws that hotel, and turns the page to the hotel's place on the wheel.
    void UpdateData(int chapterid);
    // The angle of the node on which the marker belongs; 0 when it is on another page.
    float GetCurLevelAngle();
    SpurLevelCell* GetLevelCell(int level);
    void ChangeUiLayer() { root->SetSiblingIndex(0); }

    int tempChapterId = 0;
    // Scrolling back past the first, or on past the second, brings the neighbouring hotel in.
    float leftAngle = 0;
    float rightAngle = 0;

private:
    Ref<Object> root;
    std::array<SpurLevelCell, 21> levels;
};

// The wheel that carries every hotel's side levels. It turns with the content of the ScrollView on its object. There
// are only two pages: the one that leaves the view is refilled and comes back on the other side.
class SpurScroll final : public Component {
public:
    static constexpr float singeAngle = 21.5f;  // of one hotel

    // The first two children of `rr` are the pages. `backdrop` holds the full-screen scenery of every hotel, which
    // follows the page that is in the middle of the screen.
    void Init(Object* rr, Object* backdrop);
    // Puts the marker on the last level passed, which pays that level's reward when it is due.
    void ShowCurTip(Object* tip);
    // Redraws that hotel's page, if it is one of the two.
    void UpdateData(int chapterid);
    void RotateWithAngle(float angle);
    void StopAutoRotate() { autoRotate.Kill(); }

private:
    void Update() override;
    void TurnToCurLevel();
    void InitRotAngle(float angle);
    void OnScrollDrag();
    void ShowBackdrop();
    int HotelInView() const;
    SpurChapterLevelData* PageOf(int chapterid);

    Ref<Object> rotateRoot;
    Ref<Object> scrollContent;
    Ref<Object> curTip;
    Ref<Object> backdrop;
    std::array<SpurChapterLevelData, 2> pages;
    SpurChapterLevelData* leftData = &pages[0];  // the lower hotel
    SpurChapterLevelData* rightData = &pages[1];
    float lastAngle = 0;
    float lastScrolldis = 0;
    int maxChapterId = 0;
    int backdropHotel = 0;
    Tween autoRotate;
};

}  // namespace bellhop
