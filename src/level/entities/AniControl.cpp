/*
 * Passes animation calls on to the SpineAniHandle that Init was given, testing for it at every
 * call. An entity can therefore be asked to animate before its object has loaded. Init may run
 * again with another handle, which later calls then use, or with null, which silences the control.
 */
#include "level/entities/AniControl.h"

#include "ui/animation/SpineAniHandle.h"

namespace bellhop {

void AniControl::Init(SpineAniHandle* handle) {
    aniHandle = handle;
}

AniControl::operator bool() const {
    return aniHandle;
}

// Without a handle, or with an empty name, `onEnd` is dropped unrun, so no step that has to happen
// should hang on it alone.
void AniControl::PlayAni(std::string_view aniName, bool loop, Action onEnd, int layer) {
    if (aniHandle && !aniName.empty()) aniHandle->PlayAniByName(aniName, loop, std::move(onEnd), layer);
}

void AniControl::AddAni(std::string_view aniName, bool loop, Action onEnd, int layer, float mixdur) {
    if (aniHandle && !aniName.empty()) aniHandle->AddAniByName(aniName, loop, std::move(onEnd), layer, mixdur);
}

void AniControl::PauseAni() {
    if (aniHandle) aniHandle->PauseAni();
}

void AniControl::ResumeAni() {
    if (aniHandle) aniHandle->ResumeAni();
}

void AniControl::StopAllAni() {
    if (aniHandle) aniHandle->StopAll();
}

void AniControl::SetAniNull(int layer) {
    if (aniHandle) aniHandle->SetNull(layer);
}

void AniControl::SetSkin(std::string_view skin) {
    if (aniHandle) aniHandle->SetSkin(skin);
}

void AniControl::ReLoadSpine(const std::string& path, Action loadBack) {
    if (aniHandle) aniHandle->ReloadSpine(path, std::move(loadBack));
}

void AniControl::RecycleSpine(const std::string& path) {
    if (aniHandle) aniHandle->RecycleSpine(path);
}

}  // namespace bellhop
