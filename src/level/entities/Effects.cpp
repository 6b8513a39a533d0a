/*
 * Brings effects from the pool, plays clips on them and gives them back. An object from Spawn can
 * be handed to Play or Queue, with Recycling as the end action. EffectSlot keeps a single effect
 * instead, and its `wanted` and `loading` flags let Show and Hide alternate during a load without
 * starting a second one.
 */
#include "level/entities/Effects.h"

#include "core/assets/ResMgr.h"
#include "ui/animation/SpineAniHandle.h"

namespace bellhop {

namespace Effects {

namespace {

SpineAniHandle* HandleOf(const Object* effect) {
    return effect ? effect->GetComponentInChildren<SpineAniHandle>(true) : nullptr;
}

}  // namespace

void Spawn(std::string_view path, Object* parent, Callback<Object*> onShown) {
    const auto onLoaded = [onShown](Object* effect) {
        if (effect && onShown) return onShown(effect);
        // Without an `onShown` nobody would take hold of the effect, so it goes straight back.
        ResMgr::Instance().RecycleObj(effect);
    };
    ResMgr::Instance().InstantiateAsync(path, onLoaded, parent);
}

void Play(Object* effect, std::string_view clip, bool loop, Action onEnd) {
    SpineAniHandle* handle = HandleOf(effect);
    handle ? handle->PlayAniByName(clip, loop, std::move(onEnd)) : onEnd();
}

void Queue(Object* effect, std::string_view clip, bool loop, Action onEnd) {
    SpineAniHandle* handle = HandleOf(effect);
    handle ? handle->AddAniByName(clip, loop, std::move(onEnd)) : onEnd();
}

void Stop(Object* effect) {
    if (SpineAniHandle* handle = HandleOf(effect)) handle->StopAll();
}

Action Recycling(Object* effect, Action then) {
    return {effect, [effect, then] {
                // The effect is given back before `then` runs, so `then` must not go on using it.
                ResMgr::Instance().RecycleObj(effect);
                then();
            }};
}

}  // namespace Effects

void EffectSlot::Show(std::string_view path, Object* parent, Callback<Object*> onShown) {
    wanted = true;
    if (effect) return onShown(effect);
    onArrival = std::move(onShown);
    // A Show during a load replaces only the callback; its path and parent are not used.
    if (!std::exchange(loading, true)) ResMgr::Instance().InstantiateAsync(path, {this, &EffectSlot::OnLoaded}, parent);
}

void EffectSlot::OnLoaded(Object* loaded) {
    loading = false;
    // A Hide during the load only clears `wanted`, and the effect is given back here on arrival.
    if (!loaded || !wanted) return ResMgr::Instance().RecycleObj(loaded);
    effect = loaded;
    onArrival(loaded);
}

void EffectSlot::Hide() {
    ResMgr::Instance().RecycleObj(Release());
}

Object* EffectSlot::Release() {
    wanted = false;
    return std::exchange(effect, nullptr);
}

Object* EffectSlot::Get() const {
    return effect;
}

}  // namespace bellhop
