/*
 * Puts a text on a badge and plays its entrance in the actor's colour the first time after it was
 * disabled; later texts only replace the words.
 */
#include "level/scene/OrderText.h"

#include "engine/base/Format.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"
#include "ui/UIExp.h"
#include "ui/animation/SpineAniHandle.h"

namespace bellhop {

void OrderText::Describe(Fields& fields) {
    fields("aniHandle", aniHandle);
    fields("txtNum", txtNum);
}

void OrderText::SetText(std::string_view txt, ActorType actorType) {
    UIExp::setText(txtNum, txt);
    // The flag is set even for an actor type that has no colour, for which nothing plays.
    if (!std::exchange(enable, true)) PlayAni(actorType);
}

void OrderText::PlayAni(ActorType actorType) {
    if (actorType != ActorType::Receptionist && actorType != ActorType::Waiter) return;
    const std::string_view colour = actorType == ActorType::Receptionist ? "yellow" : "blue";
    aniHandle->PlayAniByName(Format("appear-{}", colour));
    aniHandle->AddAniByName(Format("idle-{}", colour));
}

}  // namespace bellhop
