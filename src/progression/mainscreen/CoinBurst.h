#pragma once

#include "engine/scene/Component.h"

namespace bellhop {

// After a win its children, which are coins, burst out and fly to `target` one after another.
class CoinBurst final : public Component {
public:
    void Describe(Fields& fields) override;
    void Play();

private:
    void OnEnable() override;
    void Fly(Object* coin);

    Ref<Object> target;
};

}  // namespace bellhop
