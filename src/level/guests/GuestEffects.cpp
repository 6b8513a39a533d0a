// What the player sees when a guest is served: its thanks, its gold, and what it carries away.
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Text.h"
#include "level/driver/FightLogic.h"
#include "level/facilities/Lodging.h"
#include "level/guests/Guest.h"
#include "level/scene/AttachControl.h"
#include "progression/levels/LevelCompontents.h"
#include "ui/UIExp.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {

namespace {

constexpr float kLikeSeconds = 1;
constexpr float kGoldSeconds = 1.21f;

// The level screen shows only the icon that is the level's target.
Action FlyIcon(Vec2 from, TargetTpye target) {
    // Bound now and run when the effect is over, so the icon sets off from where the effect was
    // shown.
    return [from, target] { FightLogic::Instance().MoveTarget(from, target); };
}

}  // namespace

Vec2 Guest::AnchorPos(std::string_view child) const {
    const Object* anchor = gameObject->Find(child);
    // A missing anchor is logged and the guest's own position stands in, so the effect still
    // appears.
    if (!anchor) Log::Error("the guest's template has no {}", child);
    return (anchor ? anchor : gameObject.Get())->Position();
}

bool Guest::NeedIsLuggage() const {
    // Luggage is recognised by the drop id of the room that the guest was given; without a room
    // nothing counts as luggage.
    return lodging && lodging->GetDropId() == curNeedId;
}

void Guest::ShowLike() {
    LevelCompontents& level = LevelCompontents::Instance();
    if (WantsBath() || NeedIsLuggage() || curWaitType != WaitType::Green || !level.TargetIsUnLock(TargetTpye::Like))
        return;
    // The Like is counted here, before the effect loads; the icon that flies later is for show.
    level.ChangeTargetComplateNum(TargetTpye::Like);
    // The position is taken before the spawn, because the guest may have moved by the time the
    // effect is there.
    Effects::Spawn("Assets/Prefabs/Scenes/Common/Like.prefab", nullptr, [at = AnchorPos("likePos")](Object* like) {
        like->SetPosition(at);
        Effects::Play(like, "appearance", false);
        Effects::Queue(like, "disappearance", false);
        AddTimer(kLikeSeconds, Effects::Recycling(like, FlyIcon(at, TargetTpye::Like)));
    });
}

void Guest::ShowManzu() {
    static constexpr std::string_view kPraise[] = {"good-job", "nice", "yeah"};
    // Thanks are for a guest still in the green stage that has been given a room or table.
    if (curWaitType != WaitType::Green || !lodging) return;
    // A guest that wants 3 and was given lodging with thing id 3 gets one of the three praises and
    // sends off a MatchKey and a Key. With any other lodging it says "thank" and sends the Key
    // alone.
    const bool match = lodging->ThingId() == curNeedId;
    const std::string_view clip = match ? kPraise[Random::Range(0, std::ssize(kPraise))] : "thank";
    const Vec2 at = AnchorPos("manzuPos");
    const Action flyKeys = [at, match] {
        if (match) FightLogic::Instance().MoveTarget(at, TargetTpye::MatchKey);
        FightLogic::Instance().MoveTarget(at, TargetTpye::Key);
    };
    Effects::Spawn("Assets/Prefabs/Scenes/Common/Manzu.prefab", nullptr, [at, clip, flyKeys](Object* bubble) {
        bubble->SetPosition(at);
        Effects::Play(bubble, clip, false, Effects::Recycling(bubble, flyKeys));
    });
}

void Guest::ShowGold(int num) {
    // Every four hotels have a gold of their own.
    const int coin = (LevelCompontents::Instance().curChapter - kFirstHotel) / 4;
    const auto show = [num, at = AnchorPos("tranGoldAni")](Object* pop) {
        // The pop-up hangs under the main panel, so the world position is converted for it, while
        // the flying icon starts from the world position itself.
        pop->SetLocalPosition(WindowMgr::Instance().WorldToUIPoints(at));
        UIExp::setText(pop->Require<Text>("VText"), Format("+{}", num));
        // Doubling changes the clip and not the text, which shows `num` as it was passed in.
        const bool doubled = LevelCompontents::Instance().HasSomeItem(LevelItemType::DoubleGold);
        pop->Require<Animator>(".")->Play(doubled ? "hightlight_x2" : "hightlight");
        AddTimer(kGoldSeconds, Effects::Recycling(pop, FlyIcon(at, TargetTpye::Gold)));
    };
    Effects::Spawn(Format("Assets/Prefabs/Scenes/Common/ShowGoldAni_{}.prefab", coin),
                   WindowMgr::Instance().MainPanel(), show);
}

SpriteRenderer* Guest::ItemRenderer(bool preorder) const {
    // Null while the guest has no skeleton, since both followers hang on it.
    return spine ? spine->Find<SpriteRenderer>(preorder ? "preorderFollower/item" : "itemFollower/item") : nullptr;
}

void Guest::SetItem() {
    // Songs and the bath itself are nothing to carry.
    if (curOrderType == OrderType::Arena || WantsBath() || !targetAttach) return;
    const HotelInstallationModel* model = targetAttach->bindSceneThing;
    if (!model)
        return Log::Error("客人{}-{}的bindSceneThing空,curOrderType:{}", id, targetAttach->name, NameOf(curOrderType));
    // Luggage is left out even where the facility shows its items.
    if (model->showItem && !NeedIsLuggage())
        ShowCarried(ItemRenderer(targetAttach->attachType == OrderType::PreOrder), curNeedId);
}

void Guest::HideItem() {
    const HotelInstallationModel* model = targetAttach ? targetAttach->bindSceneThing.Get() : nullptr;
    // An item bound to the body stays with the guest after this; Recycle clears it at the end.
    if (model && model->showItem && !model->itemBindBody)
        ShowCarried(ItemRenderer(targetAttach->attachType == OrderType::PreOrder), 0);
}

}  // namespace bellhop
