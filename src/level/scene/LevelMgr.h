#pragma once

#include <vector>

#include "core/Singleton.h"
#include "progression/hotels/Kinds.h"

namespace bellhop {

class AttachControl;
class SceneControl;
class StandPosMap;
struct StandPosData;

// How the hotel view was last entered.
enum class EnterMainStatus { None, StartUp, AfterLevel, HotelChanged, WindowClosed };

// Holds the current hotel's scene, which is both the hotel view and every level of that hotel, and answers questions
// about it. Without a scene the answers are empty.
class LevelMgr final : public Singleton<LevelMgr> {
public:
    // The scene that is there stays until the new one has arrived.
    void LoadLevel();
    void EnterFight();
    void EnterMain();
    // The windows that are due on the main screen. An undelivered purchase goes before them.
    void StartAutoOpen();
    bool IsAutoOpening() const;
    // A tap that the tutorial lets through to the scene.
    void CheckClickWhenGuide(Vec2 screenPos);

    SceneControl* SceneCtl() const;
    const StandPosData* GetPosData(int index) const;
    Vec2 GetPosByIndex(int index) const;
    std::vector<int> GetMovePosList(int start, int end) const;
    AttachControl* GetAttachControl(OrderType attachType) const;
    // The same, for one that the scene must have: its absence is logged.
    AttachControl* RequireAttachControl(OrderType attachType) const;
    AttachControl* GetAttachControlByOutId(int outid) const;
    void HideAllOrderNum(bool clear);
    int GetCleanId() const;
    int GetTaxiBornIndex() const;
    int GetChapterBornIndex(ActorType actorType) const;

    EnterMainStatus enterMainStatus = EnterMainStatus::None;

private:
    void OnLevelLoaded(Object* scene);

    Ref<Object> curLevelObj;
    Ref<SceneControl> sceneCtl;
    Ref<StandPosMap> standPosMap;
};

}  // namespace bellhop
