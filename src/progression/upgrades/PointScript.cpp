/*
 * Draws one level pip: its colour by track, its fill by progress, and a blink during delivery.
 */
#include "progression/upgrades/PointScript.h"

#include "engine/animation/Animator.h"
#include "engine/widgets/Image.h"
#include "ui/UIExp.h"

namespace bellhop {

void PointScript::Show(bool spur) {
    UIExp::setSprite(Require<Image>("imgAction"), spur ? "bubble-purple" : "bubble-green");
}

void PointScript::IsActionPoint(bool reached) {
    Require("imgAction")->SetActive(reached);
}

void PointScript::PlayPointAnimtion(bool play) {
    Animator* animator = Require<Animator>(".");
    if (play) {
        animator->Play("point");
    } else {
        animator->Stop();
        // Stopping can leave the picture in the middle of a blink, so its plain colour is put
        // back.
        Require<Image>("imgAction")->color = kWhite;
    }
}

}  // namespace bellhop
