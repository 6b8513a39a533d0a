#include "level/guests/GuestAniShineConf.h"
#include "support/LevelTest.h"
#include "ui/animation/SpineAniHandle.h"

namespace bellhop {
namespace {

using ActorTest = LevelTest;

// A figure with nothing of its own: a guest's template, and one of the guests' skeletons to put into it.
class Figure final : public Actor {
public:
    explicit Figure(std::string skeleton) : Actor(ActorType::Guest), skeleton(std::move(skeleton)) {}
    void Load() { LoadRes("Assets/Prefabs/Actor/Guest.prefab"); }
    std::string Playing() const {
        return isLoaded ? gameObject->GetComponentInChildren<SpineAniHandle>()->GetCurAniName() : "";
    }

private:
    std::string GetSpinePath() override { return skeleton; }

    std::string skeleton;
};

TEST_F(ActorTest, AClipAskedForBeforeTheFigureHasComeStartsWithItsSkeleton) {
    StartLoggedIn();
    GoTo(11105);
    const GuestAniShineConf& look = GuestAniShineConfMgr::Instance().GetAllModel().front();
    Figure figure(look.name);
    figure.Load();
    figure.PlayAni(look.happy);
    ASSERT_FALSE(figure.IsLoaded());
    RunUntil([&] { return figure.Playing() == look.happy; }, 5);
}

}  // namespace
}  // namespace bellhop
