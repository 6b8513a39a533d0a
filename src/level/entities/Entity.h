#pragma once

#include <string>

#include "core/timers/TimerMgr.h"
#include "level/entities/AniControl.h"

namespace bellhop {

class Object;

// The base of everything that acts in a hotel's scene, actors and facilities alike: an object, its animation, and the
// hooks through which EntityMgr pauses and resets them all.
class Entity : public Tracked {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // Null until an actor's template has arrived.
    Object* GetObject() const { return gameObject; }

    // The level's pause, and the tutorial's pause of timers alone.
    virtual void OnPause() {}
    virtual void OnResume();
    virtual void PauseTime() {}
    virtual void ResumeTime() {}
    virtual void ChangeGuideSpeed(float sc) { guideAddSpeed = sc; }

    // Nothing while there is no animation to play on. Once there is, the name is kept, and a skeleton that comes later
    // starts with it.
    virtual void PlayAni(std::string_view aniName, bool loop = false, Action onEnd = {}, int layer = 0);
    // After the clip that is playing.
    void AddAni(std::string_view aniName, bool loop = false, Action onEnd = {}, int layer = 0, float mixdur = 0.1f);
    void PauseAni() { aniCtl.PauseAni(); }
    void ResumeAni() { aniCtl.ResumeAni(); }
    void StopAllAni() { aniCtl.StopAllAni(); }
    void SetAniNull(int layer) { aniCtl.SetAniNull(layer); }

    virtual void ResetData() {}
    virtual void RestTimer() {}
    virtual void Destory();

protected:
    // Turns the name that was asked for into a clip of this entity's skeleton; an empty one plays nothing.
    virtual std::string GetAniName(std::string_view aniName, bool& /*loop*/) const { return std::string(aniName); }
    virtual void LoadBackWhenPause() {}
    // On the list that stops with the level.
    static TimerData AddTimer(float delay, Action action) {
        return TimerMgr::Instance().AddTimer(delay, std::move(action));
    }

    Ref<Object> gameObject;
    AniControl aniCtl;
    std::string curAniName;
    bool loadBack = false;  // it arrived during a pause, and starts at the resume
    float guideAddSpeed = 1;
};

}  // namespace bellhop
