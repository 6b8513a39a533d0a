/*
 * Switches a hotel's scene between the hotel view and a level, and routes touches. A switch starts
 * a clip and a camera zoom, and the real change waits for the callback at the end of the zoom:
 * OnEnterLevelAniComplate hands over to FightLogic, and OnEnterMainAniComplate brings the music,
 * windows and talk. OnStart reaches the same two endings without a zoom. Update looks for new
 * touches and passes them on according to which view is active.
 */
#include "level/scene/SceneControl.h"

#include "core/sound/SoundMgr.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/base/Reversed.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "level/driver/FightLogic.h"
#include "level/entities/EntityMgr.h"
#include "level/facilities/HotelInstallationModel.h"
#include "level/scene/CameraController.h"
#include "level/scene/LevelMgr.h"
#include "level/scene/SceneDialogCompontent.h"
#include "level/staff/Character.h"
#include "progression/levels/LevelCompontents.h"
#include "tutorial/GuideCompontent.h"
#include "ui/windows/WinName.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {

namespace {

int HotelMusic() {
    // Integer division gives four hotels in a row the same track: kFirstHotel to kFirstHotel + 3
    // add 0, and kFirstHotel + 4 adds 1.
    return SoundId::FirstHotelMusic + (LevelCompontents::Instance().curChapter - kFirstHotel) / 4;
}

}  // namespace

void SceneControl::Describe(Fields& fields) {
    fields("sceneMainSize", sceneMainSize);
    fields("sceneFightSize", sceneFightSize);
    fields("moveMin", moveMin);
    fields("moveMax", moveMax);
    fields("curCleanId", curCleanId);
    fields("taxiBornIndex", taxiBornIndex);
    fields("waiterBornIndex", waiterBornIndex);
    fields.Records("attach", attachCtls);
}

void SceneControl::OnCreate() {
    // Created here because OnStart can run straight into OnEnterMainAniComplate, which uses the
    // queue.
    windowQueue = GetObject()->AddComponent<AutoWindowQueue>();
    if (CameraController::Exists())
        CameraController::Instance().SetBounds(moveMin, moveMax, sceneFightSize, sceneMainSize);
}

void SceneControl::OnStart() {
    for (auto* model : GetObject()->GetComponentsInChildren<HotelInstallationModel>()) model->SetUp();
    // The staff must be asked for before the hotel view opens below, since its greeting needs one
    // of them as the speaker.
    EntityMgr::Instance().CreateCharacter();
    if (LevelCompontents::Instance().curLevel == kFirstLevel) return StartInsideFirstLevel();
    OnEnterMainAniComplate();
}

// A new player does not see the hotel view first, so the scene is put as its way into a level would leave it.
void SceneControl::StartInsideFirstLevel() {
    if (auto* bunting = Find<SpriteRenderer>("s-1-bg-dcj4")) bunting->color = kWhite.WithAlpha(0);
    if (auto* background = Find<SpriteRenderer>("sceneBg")) background->color = {0.6f, 0.6f, 0.6f};
    if (Object* glow = Find("s-1-bg-dcj4/s-1-bg-dcj4-l-50%")) glow->SetActive(false);
    CameraController::Instance().EnterLevelWithOutAni({this, &SceneControl::OnEnterLevelAniComplate});
}

void SceneControl::PlayClip(std::string_view prefix) {
    // The chapter is part of the clip's name: in chapter 3 the prefix "enterlevel" gives
    // "enterlevel3".
    if (auto* anim = GetComponent<Animator>())
        anim->Play(Format("{}{}", prefix, LevelCompontents::Instance().curChapter));
}

void SceneControl::EnterLevel() {
    windowQueue->Stop();
    PlayClip("enterlevel");
    // The id is worked out afresh, so this matches the track that was started only while
    // curChapter is unchanged.
    SoundMgr::Instance().StopSoundById(HotelMusic());
    CameraController::Instance().EnterLevel({this, &SceneControl::OnEnterLevelAniComplate});
}

void SceneControl::OnEnterLevelAniComplate() {
    FightLogic::Instance().OnEnterFight();
}

void SceneControl::EnterMain() {
    PlayClip("entermain");
    CameraController::Instance().EnterMain({this, &SceneControl::OnEnterMainAniComplate});
}

void SceneControl::OnEnterMainAniComplate() {
    SoundMgr::Instance().PlaySound(HotelMusic());
    WindowMgr& windows = WindowMgr::Instance();
    const LevelCompontents& level = LevelCompontents::Instance();
    const EnterMainStatus status = LevelMgr::Instance().enterMainStatus;
    // A spur level goes back to its own window, and only after a level. The queue, the main window
    // and the talk are all skipped.
    if (level.IsSpurLevel) {
        if (status == EnterMainStatus::AfterLevel && !windows.HasShow(WinName::SpurLevel))
            windows.OpenWin(WinName::SpurLevel);
        return;
    }
    windowQueue->Rewind();
    // The chapter change window keeps the main window and the talk away, but the queue has been
    // rewound by then.
    if (windows.HasShow(WinName::ChapterChange)) return;
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnEnterMain, level.curLevel);
    windows.OpenWin(WinName::Main);

    SceneDialogCompontent& talk = SceneDialogCompontent::Instance();
    // The other ways of entering the hotel view bring no talk.
    if (status == EnterMainStatus::AfterLevel) {
        talk.ShowDialog(level.isVictory ? SceneDialogType::Victory : SceneDialogType::Fail);
    } else if (status == EnterMainStatus::StartUp) {
        talk.ShowDialog(SceneDialogType::Login);
    }
}

void SceneControl::Update() {
    const FightLogic& fight = FightLogic::Instance();
    const WindowMgr& windows = WindowMgr::Instance();
    // During the tutorial, taps for the scene come in through LevelMgr::CheckClickWhenGuide
    // instead.
    if (GuideCompontent::Instance().Guideing()) return;
    if (fight.InFighScene() && (fight.Pause() || !fight.Fighting())) return;
    // Only touches that began in this frame count, and the last in the list goes first. In a
    // level, a touch that hits nothing lets the next one try; in the hotel view the first one
    // examined ends the search.
    for (const Touch& touch : Reversed{Input::Touches()}) {
        if (touch.phase != TouchPhase::Began) continue;
        if (windows.PopPanelHasChildShow()) return;
        if (fight.InFighScene()) {
            if (CheckClick(touch.position)) return;
        } else if (windows.HasShow(WinName::Main)) {
            return CheckCharacterClick(touch.position);
        }
    }
}

bool SceneControl::CheckClick(Vec2 screenPos) {
    const Vec2 point = Camera::Main()->ScreenToWorld(screenPos);
    for (AttachControl& attach : attachCtls) {
        if (!attach.CheckClick(point)) continue;
        attach.OnCick();
        return true;
    }
    return false;
}

void SceneControl::CheckCharacterClick(Vec2 screenPos) {
    const Vec2 point = Camera::Main()->ScreenToWorld(screenPos);
    const auto chat = [point](ActorType type, int speaker) {
        const Character* staff = EntityMgr::Instance().GetCharacter(type);
        if (staff && staff->CheckClick(point))
            SceneDialogCompontent::Instance().ShowDialog(SceneDialogType::SmallTalk, speaker);
    };
    chat(ActorType::Receptionist, SceneDialogCompontent::kReceptionist);
    chat(ActorType::Waiter, SceneDialogCompontent::kWaiter);
}

AttachControl* SceneControl::GetAttachControl(OrderType attachType) {
    for (AttachControl& attach : attachCtls) {
        if (attach.attachType == attachType) return &attach;
    }
    return nullptr;
}

AttachControl* SceneControl::GetAttachControlByOutId(int outid) {
    for (AttachControl& attach : attachCtls) {
        // A result above 0 counts as a match, so the facility is asked about the item and not
        // compared by type.
        if (attach.GetOutIdByOutId(outid) > 0) return &attach;
    }
    return nullptr;
}

void SceneControl::HideAllOrderNum(bool clear) {
    for (AttachControl& attach : attachCtls) attach.HideOrderNum(clear);
}

}  // namespace bellhop
