#include "level/guests/GuestAniShineConf.h"
#include "support/LevelTest.h"
#include "ui/animation/SpineAniHandle.h"

namespace bellhop {
namespace {

using ActorTest = LevelTest;

// A figure with nothing of its own: a guest's template, and one of the guests' skeletons to put into it. It asks for
// `onCome` as soon as its template is there, which is before its own skeleton is.
class Figure final : public Actor {
public:
    Figure(std::string skeleton, std::string onCome)
        : Actor(ActorType::Guest), skeleton(std::move(skeleton)), onCome(std::move(onCome)) {}
    void Load() { LoadRes("Assets/Prefabs/Actor/Guest.prefab"); }
    std::string Playing() const {
        return isLoaded ? gameObject->GetComponentInChildren<SpineAniHandle>()->GetCurAniName() : "";
    }

    bool skeletonCame = false;
    bool askedBeforeTheSkeleton = false;

private:
    std::string GetSpinePath() override { return skeleton; }
    void OnResLoaded(Object* obj) override {
        Actor::OnResLoaded(obj);
        if (onCome.empty()) return;
        PlayAni(onCome);
        askedBeforeTheSkeleton = !skeletonCame;
    }
    void OnReLoad() override {
        skeletonCame = true;
        Actor::OnReLoad();
    }

    std::string skeleton;
    std::string onCome;
};

TEST_F(ActorTest, AClipCountsOnceTheFigureHasComeAndStartsWithItsSkeleton) {
    StartLoggedIn();
    GoTo(11105);
    const auto& looks = GuestAniShineConfMgr::Instance().GetAllModel();
    ASSERT_GE(looks.size(), 2);

    // Before its template there is nothing to play on, and nothing to keep.
    Figure early(looks[0].name, "");
    early.Load();
    early.PlayAni(looks[0].happy);
    ASSERT_FALSE(early.IsLoaded());
    Figure arrived(looks[1].name, looks[1].happy);
    arrived.Load();

    RunUntil([&] { return early.skeletonCame && arrived.skeletonCame; }, 5);
    RunFrames(2);
    EXPECT_EQ(early.Playing(), "");
    EXPECT_TRUE(arrived.askedBeforeTheSkeleton);
    EXPECT_EQ(arrived.Playing(), looks[1].happy);
}

}  // namespace
}  // namespace bellhop
