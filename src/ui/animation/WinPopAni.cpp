/*
 * Plays the opening or closing tween of a window part and runs a callback at its end. OnEnable
 * plays the pop record and then reports the shown window to the guide; CloseWinAnim marks the
 * window as closing and plays the close record. Both go through Play, which first kills the
 * running tween, so a close during the pop cuts off the pop's report.
 */
#include "ui/animation/WinPopAni.h"

#include "engine/scene/Fields.h"
#include "tutorial/GuideCompontent.h"
#include "ui/windows/WindowBase.h"

namespace bellhop {

void WinPopAni::WinAnimationValue::Describe(Fields& fields) {
    fields("animType", animType);
    fields("obj", obj);
    fields("froms", froms);
    fields("tos", tos);
    fields("time", time);
    fields("ease", ease);
}

void WinPopAni::Describe(Fields& fields) {
    fields.Records("pop", popAnimData);
    fields.Records("close", closeAnimData);
}

void WinPopAni::OnEnable() {
    Play(popAnimData,
         {this,
          [this] { GuideCompontent::Instance().AttachCondition(GuideCondition::OnWinShowEnd, GetObject()->Name()); }});
}

void WinPopAni::CloseWinAnim(Action callback) {
    SetWindowClosing(*GetObject(), true);
    Play(closeAnimData, std::move(callback));
}

void WinPopAni::Play(const std::vector<WinAnimationValue>& values, Action done) {
    Stop();
    // Only the first record is played. Without one, or without its object, the callback comes at
    // once, so closing doesn't depend on an animation.
    if (values.empty() || !values[0].obj) return done();
    const WinAnimationValue& value = values[0];
    if (value.animType == AnimType::Scale) {
        value.obj->SetLocalScale(value.froms);
        tweener = Tween::Scale(value.obj, value.tos, value.time);
    } else {
        value.obj->SetLocalPosition(value.froms);
        tweener = Tween::MoveLocal(value.obj, value.tos, value.time);
    }
    tweener.SetEase(value.ease).OnComplete(std::move(done));
}

}  // namespace bellhop
