#pragma once

#include "level/entities/Actor.h"

namespace bellhop {

class AttachControl;
class GuestPatience;
class Kitchen;

// Belongs to a kitchen and takes no orders. Before each batch he asks for an ingredient, and fetches it himself when
// nobody brings it in time.
class Chef final : public Actor {
public:
    Chef() : Actor(ActorType::Chef) {}
    void Init(Kitchen& owner);

    void ShowNeed();
    bool HasNeed() const;
    void HideNeed();
    int CurNeedId() const { return curNeedId; }

    void OnAngry() override;
    void ResetData() override;
    void PauseTime() override;
    void ResumeTime() override;

private:
    void OnResLoaded(Object* obj) override;
    void ChangeScale() override {}
    void OnArrived() override;
    void WalkTo(AttachControl* attach, std::string_view clip);
    void SetHandItem(bool show) { ShowCarried(handitem, show ? curNeedId : 0); }

    Ref<Kitchen> kitchen;
    Ref<GuestPatience> patience;
    Ref<SpriteRenderer> handitem;
    Ref<AttachControl> targetAttach;
    int curNeedId = 0;
};

}  // namespace bellhop
