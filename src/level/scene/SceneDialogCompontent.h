#pragma once

#include "core/Singleton.h"
#include "core/events/EventArgs.h"
#include "core/timers/TimerMgr.h"
#include "level/entities/Effects.h"

namespace bellhop {

class Character;

enum class SceneDialogType { UpLevel, Login, Victory, Fail, SmallTalk };

// What the staff say in the hotel view: it picks a line and shows it for a while in a bubble that follows the speaker.
class SceneDialogCompontent final : public Singleton<SceneDialogCompontent> {
public:
    static constexpr int kWaiter = 1;
    static constexpr int kReceptionist = 2;

    // `pa` is the installation for UpLevel, and the speaker for SmallTalk.
    void ShowDialog(SceneDialogType sceneDialogType, int pa = 0);
    void HideDialog();

private:
    void Init() override;
    int ChooseLine(SceneDialogType type, int pa);
    void Say();
    void ShowText(Object* bubble);
    void UpdatePos();
    void KeepBehindWindows();
    void OnWinHide(const EventArgs& datas);
    void OnUpWinHide();

    EffectSlot dialog;
    TimerData showTimer;
    Ref<Character> speaker;
    int line = 0;
    int victory = 0;  // wins since the last special line
    int upid = 0;     // an upgrade that has not been remarked on
};

}  // namespace bellhop
