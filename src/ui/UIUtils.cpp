/*
 * Shows toasts, the loading overlay and flying icons under the tip panel, opens shared dialogs
 * through WindowMgr, and restyles images and texts. What must outlast a call sits in the Popups
 * singleton: toasts for reuse, the loading overlay, and the flag that tells an arriving overlay
 * whether it is still wanted. Prefabs load asynchronously, so a callback carries its own copy of
 * the text or icon name that it needs.
 */
#include "ui/UIUtils.h"

#include "core/assets/ResMgr.h"
#include "core/tables/StringConfMgr.h"
#include "core/timers/TimeUtils.h"
#include "core/util/VUtils.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/UIExp.h"
#include "ui/animation/DTContorl.h"
#include "ui/controls/AutoSizeImage.h"
#include "ui/popups/LazyTip.h"
#include "ui/popups/Tips.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop::UIUtils {
namespace {

constexpr double kSecondsBetweenToasts = 0.5;
constexpr float kFlightSpeed = 600;
constexpr Color kRedTxtColor{0.8078f, 0.1921f, 0, 1};

struct Popups final : Singleton<Popups> {
    std::vector<Ref<AlertTipPopUp>> toasts;
    DateTime lastToast;
    LazyTip<DesTip> desTip{"Assets/Prefabs/Windows/DesTip.prefab"};
    Ref<Object> objLoading;
    bool loadingWanted = false;
};

void IntoTipPanel(std::string_view address, Callback<Object*> arrived) {
    ResMgr::Instance().InstantiateAsync(address, std::move(arrived), WindowMgr::Instance().TipPanel());
}

}  // namespace

void ShowPopAlert(int stringId, std::string_view des) {
    Popups& popups = Popups::Instance();
    const DateTime now = TimeUtils::GetCurrentTime();
    // The absolute value matters when the clock is set back: a large negative gap lets the toast
    // through, where a plain comparison would mute toasts until the clock caught up.
    if (std::abs(now.SecondsSince(popups.lastToast)) < kSecondsBetweenToasts) return;
    popups.lastToast = now;
    const std::string text =
        stringId != 0 && StringConfMgr::Instance().GetModel(stringId) ? Localized(stringId) : std::string(des);
    for (AlertTipPopUp* toast : popups.toasts) {
        if (toast && !toast->GetObject()->IsActiveSelf()) return toast->ShowAlert(text);
    }
    // Reached when no kept toast is idle. The new one joins the list, so later alerts can use it
    // again.
    IntoTipPanel("AlertTip", [text](Object* object) {
        if (auto* toast = object ? object->GetComponent<AlertTipPopUp>() : nullptr)
            Popups::Instance().toasts.emplace_back(toast)->ShowAlert(text);
    });
}

void ShowDesTip(std::string_view des, Vec2 pos, bool dirUp) {
    Popups::Instance().desTip.Show(
        [text = std::string(des), pos, dirUp](DesTip& tip) { tip.SetData(text, pos, dirUp); });
}

void HideDesTip() {
    Popups::Instance().desTip.Hide();
}

void ShowSurePop(std::string_view des, Action sureback, Action cancleback, std::string_view title) {
    WindowMgr::Instance().OpenWin(WinName::SurePop, {title, des, std::move(sureback), std::move(cancleback)});
}

void ShowNetConect(int stringId) {
    WindowMgr::Instance().OpenWin(WinName::NetConect, {stringId});
}

void HideNetConect() {
    WindowMgr::Instance().CloseWin(WinName::NetConect);
}

void ShowLoading() {
    Popups& popups = Popups::Instance();
    // Does nothing while the overlay is held or on its way. After show, hide, show before any
    // arrival, two loads are under way: the first to arrive clears the flag and is kept, the
    // second finds it false and is unloaded.
    if (popups.objLoading || std::exchange(popups.loadingWanted, true)) return;
    IntoTipPanel("Assets/Prefabs/Windows/Loading.prefab", [&popups](Object* overlay) {
        if (!std::exchange(popups.loadingWanted, false)) return ResMgr::Instance().UnLoadInstance(overlay);
        popups.objLoading = overlay;
    });
}

void HideLoading() {
    // Makes an overlay that is still loading unload itself on arrival.
    Popups::Instance().loadingWanted = false;
    ResMgr::Instance().UnLoadInstance(std::exchange(Popups::Instance().objLoading, nullptr));
}

bool loadloading() {
    return Popups::Instance().loadingWanted;
}

void MoveItemAni(const std::string& icon, Vec2 startPos, Vec2 targetPos, Action back) {
    const float flight = Distance(startPos, targetPos) / kFlightSpeed;
    // Timed from the call, so a failed load can't hold it up: 300 units take 0.5 s and `back`
    // comes at 0.75 s, which leaves 0.15 s for the load besides the 0.1 s of the first scaling.
    if (back) TimerMgr::Instance().AddTimer(flight + 0.25f, std::move(back), false);
    IntoTipPanel("Assets/Prefabs/Scenes/Common/MoveTarget.prefab", [=](Object* flyer) {
        if (!flyer) return;
        flyer->Require<AutoSizeImage>(".")->SetSprite(icon);
        flyer->SetPosition(startPos);
        flyer->SetLocalScale(0);
        const auto fly = [=] {
            DTContorl::Scale(flyer, {0, 0}, flight, nullptr, true, Ease::InElastic);
            // Must not kill the current tween, which is the shrinking one started just above under
            // the same id.
            DTContorl::Move(flyer, targetPos, flight, {flyer, [flyer] { ResMgr::Instance().RecycleObj(flyer); }}, false,
                            Ease::InOutCubic);
        };
        DTContorl::Scale(flyer, {1.8f, 1.8f}, 0.1f, {flyer, fly}, true, Ease::Linear);
    });
}

void SetGray(Object* object, bool gray, bool includechild, const std::vector<std::string_view>& exclusive) {
    for (Graphic* graphic : object->GetComponentsInChildren<Graphic>()) {
        // Without `includechild` the names are ignored. With it, a name spares the graphics on
        // that object itself, not those of its children.
        if (includechild ? Contains(exclusive, graphic->GetObject()->Name()) : graphic->GetObject() != object) continue;
        if (auto* image = dynamic_cast<Image*>(graphic)) UIExp::setGray(image, gray);
        if (auto* text = dynamic_cast<Text*>(graphic)) UIExp::setGray(text, gray);
    }
}

void SetOutLine(Image* image, bool light, int r, int g, int b) {
    image->look = light ? Look::Outline : Look::None;
    if (light) Graphic::outlineColor = {r / 255.0f, g / 255.0f, b / 255.0f};
}

void SetRedOrWirte(Text* text, bool enough) {
    text->color = enough ? kWhite : kRedTxtColor;
}

std::string BreakingSpace(std::string_view des) {
    std::string text;
    // Going byte by byte is enough for UTF-8, where no byte of a multi-byte character equals a
    // space.
    for (const char c : des) text += c == ' ' ? "\u00A0" : std::string(1, c);
    return text;
}

void SetNumChangeAni(Text* txt, int start, int end, float time) {
    if (start == end) return UIExp::setText(txt, start);
    const auto show = [=](float t) {
        // Rounds down, also below zero: at t = 0.55, going from 10 to 20 shows 15, and from 20 to
        // 10 shows 14.
        UIExp::setText(txt, start + static_cast<int>(std::floor(double{t} * (end - start))));
    };
    Tween::Value(0, 1, std::abs(end - start) <= 10 ? 0.5f : time, {txt, show});
}

}  // namespace bellhop::UIUtils
