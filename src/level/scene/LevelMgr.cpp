/*
 * Brings in the scene of the current hotel and answers questions about it for the rest of the
 * game. Loading is asynchronous: LoadLevel sends the request, and OnLevelLoaded swaps the new
 * scene in, looks up its SceneControl and StandPosMap and then announces it by event. The other
 * calls mostly pass through to those two components and fall back to null, 0 or an empty position
 * when the component is absent. EnterMain also records how the hotel view was reached, which
 * SceneControl and StartAutoOpen read later.
 */
#include "level/scene/LevelMgr.h"

#include "core/assets/ResMgr.h"
#include "core/events/EvtManager.h"
#include "core/save/DataUtils.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "host/sdk/SDKMgr.h"
#include "level/scene/SceneControl.h"
#include "level/scene/SceneDialogCompontent.h"
#include "level/scene/StandPosMap.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/player/GlobCompontents.h"
#include "progression/upgrades/UpgradeCompontents.h"
#include "ui/UIUtils.h"
#include "ui/windows/WinName.h"

namespace bellhop {

void LevelMgr::LoadLevel() {
    ResMgr::Instance().ReleaseAllCache();
    ResMgr::Instance().InstantiateAsync(LevelCompontents::Instance().GetLevelResPath(),
                                        {this, &LevelMgr::OnLevelLoaded});
}

// A null scene means that the load failed. The fields are then left alone, so the old scene keeps
// working, and listeners get OnLevelLoadFailed instead of OnLevelLoaded.
void LevelMgr::OnLevelLoaded(Object* scene) {
    if (!scene) {
        constexpr int kHotelNotLoadedText = 21001;
        UIUtils::ShowPopAlert(kHotelNotLoadedText);
        return EvtManager::Instance().DispatchEvent(EvtName::OnLevelLoadFailed);
    }
    scene->SetName(Format("Level_{}", LevelCompontents::Instance().curChapter));
    // curLevelObj still holds the previous scene here, so this has to come before the assignment
    // below.
    ResMgr::Instance().UnLoadInstance(curLevelObj);
    curLevelObj = scene;
    scene->SetPosition({});
    scene->SetLocalRotation(0);
    sceneCtl = scene->GetComponent<SceneControl>();
    standPosMap = scene->GetComponent<StandPosMap>();
    if (!sceneCtl || !standPosMap) Log::Error("{} lacks its SceneControl or its StandPosMap", scene->Name());
    // The fields are already set, so a listener can query the new scene. upOverList is emptied
    // only after the dispatch call.
    EvtManager::Instance().DispatchEvent(EvtName::OnLevelLoaded);
    UpgradeCompontents::Instance().upOverList.clear();
}

void LevelMgr::EnterFight() {
    SceneDialogCompontent::Instance().HideDialog();
    if (sceneCtl) sceneCtl->EnterLevel();
}

void LevelMgr::EnterMain() {
    DataUtils::SaveChangedToServer();
    // Set before the zoom starts, because SceneControl reads it when the zoom ends to choose the
    // windows and the line of talk.
    enterMainStatus = EnterMainStatus::AfterLevel;
    GlobCompontents::Instance().SaveCurEixtComplate(WinName::Upgrade, 0);
    if (sceneCtl) sceneCtl->EnterMain();
}

void LevelMgr::StartAutoOpen() {
    // The purchase check stands first, so it runs even when there is no scene.
    if (SDKMgr::Instance().CheckHistoryPayData() || !sceneCtl) return;
    // The argument is true after start-up or a level, and false for HotelChanged, WindowClosed and
    // None.
    sceneCtl->windowQueue->StartAutoOpen(enterMainStatus == EnterMainStatus::StartUp ||
                                         enterMainStatus == EnterMainStatus::AfterLevel);
}

bool LevelMgr::IsAutoOpening() const {
    return sceneCtl && sceneCtl->windowQueue->IsAutoOpening();
}

void LevelMgr::CheckClickWhenGuide(Vec2 screenPos) {
    if (sceneCtl) sceneCtl->CheckClick(screenPos);
}

SceneControl* LevelMgr::SceneCtl() const {
    return sceneCtl;
}

const StandPosData* LevelMgr::GetPosData(int index) const {
    return standPosMap ? standPosMap->GetPosData(index) : nullptr;
}

Vec2 LevelMgr::GetPosByIndex(int index) const {
    return standPosMap ? standPosMap->GetPosByIndex(index) : Vec2{};
}

std::vector<int> LevelMgr::GetMovePosList(int start, int end) const {
    // Without a map the path still has two entries, as paths from the map do, and it stays at the
    // start.
    return standPosMap ? standPosMap->GetMovePosList(start, end) : std::vector{start, start};
}

AttachControl* LevelMgr::GetAttachControl(OrderType attachType) const {
    return sceneCtl ? sceneCtl->GetAttachControl(attachType) : nullptr;
}

AttachControl* LevelMgr::RequireAttachControl(OrderType attachType) const {
    AttachControl* attach = GetAttachControl(attachType);
    if (!attach)
        Log::Error("hotel {} has no attach point {}", LevelCompontents::Instance().curChapter, NameOf(attachType));
    return attach;
}

AttachControl* LevelMgr::GetAttachControlByOutId(int outid) const {
    return sceneCtl ? sceneCtl->GetAttachControlByOutId(outid) : nullptr;
}

void LevelMgr::HideAllOrderNum(bool clear) {
    if (sceneCtl) sceneCtl->HideAllOrderNum(clear);
}

int LevelMgr::GetCleanId() const {
    return sceneCtl ? sceneCtl->curCleanId : 0;
}

int LevelMgr::GetTaxiBornIndex() const {
    return sceneCtl ? sceneCtl->taxiBornIndex : 0;
}

// The waiter's node is a field of the scene, while the receptionist's is read from the check-in
// desk, whose absence is logged. Other actor types get 0 without an error.
int LevelMgr::GetChapterBornIndex(ActorType actorType) const {
    if (actorType == ActorType::Waiter) return sceneCtl ? sceneCtl->waiterBornIndex : 0;
    const AttachControl* desk =
        actorType == ActorType::Receptionist ? RequireAttachControl(OrderType::CheckIn) : nullptr;
    return desk ? desk->GetPosIndex(actorType) : 0;
}

}  // namespace bellhop
