#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace bellhop {

enum class AnimType { Position, Scale };

constexpr auto EnumNames(AnimType) {
    return std::to_array<EnumName<AnimType>>({{AnimType::Position, "Position"}, {AnimType::Scale, "Scale"}});
}

// Slides or scales a part of a window in whenever it is enabled, by its <pop> record, and out by its <close> record.
class WinPopAni final : public Component {
public:
    void Describe(Fields& fields) override;
    void CloseWinAnim(Action callback);
    void Stop() { tweener.Kill(); }

private:
    struct WinAnimationValue {
        void Describe(Fields& fields);

        AnimType animType = AnimType::Scale;
        Ref<Object> obj;
        Vec2 froms;
        Vec2 tos;
        float time = 0.3f;
        Ease ease = Ease::OutBack;
    };

    void OnEnable() override;
    void Play(const std::vector<WinAnimationValue>& values, Action done);

    std::vector<WinAnimationValue> popAnimData;
    std::vector<WinAnimationValue> closeAnimData;
    Tween tweener;
};

}  // namespace bellhop
