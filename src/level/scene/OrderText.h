#pragma once

#include "engine/scene/Component.h"
#include "progression/hotels/Kinds.h"

namespace bellhop {

class SpineAniHandle;
class Text;

// The badge over an attach point: the numbers of the orders queued for it, in the colour of the one who has them.
class OrderText final : public Component {
public:
    void Describe(Fields& fields) override;
    void SetText(std::string_view txt, ActorType actorType);

private:
    void OnDisable() override { enable = false; }
    void PlayAni(ActorType actorType);

    Ref<SpineAniHandle> aniHandle;
    Ref<Text> txtNum;
    bool enable = false;  // it has appeared
};

}  // namespace bellhop
