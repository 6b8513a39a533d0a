/*
 * Carries a window from request to disposal: loading its template, showing, hiding and showing
 * again. Show() only notes the wish while the template loads, and OnWinLoaded() picks it up; from
 * then on OnWinInit() activates the window, runs the subclass's steps and starts the open clip.
 * Hide() takes the listeners off and starts the close clip, whose end deactivates the window. Both
 * clips report through OnAniComplate(), which goes by `closing` to tell them apart. The shield,
 * held by at most one claim per window, keeps clicks out while a window is on its way.
 */
#include "ui/windows/WindowBase.h"

#include <algorithm>

#include "core/assets/ResMgr.h"
#include "core/events/EvtManager.h"
#include "core/sound/SoundMgr.h"
#include "core/util/VLogger.h"
#include "core/util/VUtils.h"
#include "engine/animation/Animator.h"
#include "engine/base/Element.h"
#include "engine/widgets/Image.h"
#include "tutorial/GuideCompontent.h"
#include "ui/animation/ClipEventAttach.h"
#include "ui/controls/VButton.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {

void SetWindowClosing(Object& windowRoot, bool closing) {
    Object* cover = windowRoot.Find("closingCover");
    if (!cover && !closing) return;
    if (!cover) {
        cover = Object::Create("closingCover", &windowRoot);
        cover->SetAnchors({0, 0}, {1, 1});
        cover->AddComponent<Empty4Raycast>();
    }
    // Moved to the end each time, since children added later would otherwise lie above the cover
    // and still take touches.
    cover->SetAsLastSibling();
    cover->SetActive(closing);
}

// Case is ignored, a name holding both words counts as open, and the last match wins. Without a
// match the string is left alone, and callers read an empty one as no clip.
void FindWindowClips(const Animator& animator, std::string& openClip, std::string& closeClip) {
    for (const std::string& clip : animator.ClipNames()) {
        std::string lower = clip;
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (lower.find("open") != lower.npos) {
            openClip = clip;
        } else if (lower.find("close") != lower.npos) {
            closeClip = clip;
        }
    }
}

WindowBase::~WindowBase() = default;

void WindowBase::Init(std::string_view name, Object* panel) {
    winName = name;
    ResMgr::Instance().InstantiateAsync(name, {this, &WindowBase::OnWinLoaded}, panel);
}

void WindowBase::OnWinLoaded(Object* instance) {
    transform = instance;
    try {
        if (!instance) throw ContentError("its template did not load");
        isLoaded = true;
        CacheComponent();
    } catch (const ContentError& error) {
        Log::Error("the window {} cannot open: {}", winName, error.what());
        isLoaded = isShow = false;
        HoldShield(false);
        return WindowMgr::Instance().Forget(winName);
    }
    // A Show() during loading has only set isShow, so the show begins here. If a Hide() followed,
    // the window stays inactive and the shield it left up comes down.
    if (isShow) return OnWinInit();
    transform->SetActive(false);
    HoldShield(false);
}

void WindowBase::CacheComponent() {
    aniWin = transform->GetComponent<Animator>();
    if (aniWin) FindWindowClips(*aniWin, showAniName, hideAniName);
    // The first frame would otherwise show the popup at full size before its open clip takes over.
    if (!showAniName.empty() && winType() == WinType::Pop) {
        if (Object* content = Find("content")) content->SetLocalScale(0);
        if (auto* mask = Find<Image>("mask")) mask->color.a = 0;
    }
    if (auto* clipEvents = transform->GetComponent<ClipEventAttach>())
        clipEvents->SetEventBack("OnAniComplate", {this, &WindowBase::OnAniComplate});
}

void WindowBase::FitUi() {
    // The root gives up the notch's width and the backdrop gets it back: at 80, one loses 80 and
    // the other gains 80. fullScreen is preferred to mask.
    const Vec2 notch{WindowMgr::Instance().HairHight, 0};
    transform->SetSizeDelta(transform->SizeDelta() - notch);
    if (Object* backdrop = Find("fullScreen") ? Find("fullScreen") : Find("mask"))
        backdrop->SetSizeDelta(backdrop->SizeDelta() + notch);
}

void WindowBase::Show(const EventArgs& data) {
    // The data is replaced even when the window is showing already, though OnShow() does not run
    // again then.
    winDatas = data;
    Show();
}

void WindowBase::Show() {
    if (isShow || !CanShow()) return;
    // Both belong to a single show, so a value set before Show() is lost.
    parentWin.clear();
    hideBackWin.clear();
    HoldShield(true);
    isShow = true;
    ++WindowMgr::Instance().showCount;
    if (isLoaded) OnWinInit();
}

void WindowBase::OnWinInit() {
    HoldShield(false);
    SetWindowClosing(*transform, false);
    transform->SetAsLastSibling();
    transform->SetActive(true);
    // Any of these steps may hide the window again, which ends the show.
    const auto stillShowing = [this, thisShow = ++shows] { return isShow && shows == thisShow; };
    AddListener();
    OnShow();
    // isShow alone is not enough: if OnShow() hides and shows the window again, isShow is true but
    // `shows` has gone from, say, 4 to 5, and the inner show has done the rest.
    if (!stillShowing()) return;
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnWinShow, winName);
    EvtManager::Instance().DispatchEvent(EvtName::OnWinShow, {winName});
    if (!stillShowing()) return;
    // A guide that comes up at the end of the clip would otherwise find the player gone, or behind another window.
    if (GuideCompontent::Instance().WouldStart(GuideCondition::OnWinShowEnd, winName)) HoldShield(true);
    DoShowAni();
}

void WindowBase::Hide() {
    isShow = false;
    RemoveSecondsUpdateTimer();
    // The shield stays up here until loading ends, and OnWinLoaded() lowers it.
    if (!isLoaded) return;
    HoldShield(false);
    RemoveAllListener();
    OnHide();
    DoHideAni();
}

// Brings a hidden window back without OnShow(), its events or its clip. Hide() removed the
// listeners, so they are added again.
void WindowBase::Refresh() {
    if (isShow) return;
    AddListener();
    SetWindowClosing(*transform, false);
    transform->SetActive(true);
    isShow = true;
    // A close clip leaves the window faded out.
    if (aniWin && !showAniName.empty()) aniWin->ShowEndOf(showAniName);
}

void WindowBase::OnHide() {
    // An override that calls the base first finds its data gone.
    winDatas = {};
    PlayHideSound();
}

void WindowBase::PlayShowSound() {
    if (winType() == WinType::Pop) SoundMgr::Instance().PlaySound(SoundId::PopupOpen);
}

void WindowBase::DoShowAni() {
    closing = false;
    if (!showAniName.empty() && aniWin->Play(showAniName)) return;
    // A close clip still running would report its end as that of the open one, as `closing` is
    // already false.
    if (aniWin && !hideAniName.empty()) aniWin->Stop();
    EndShowAni();
}

// The guide, if one comes, raises its own shield before this one falls.
void WindowBase::EndShowAni() {
    OnShowAniComplate();
    if (isShow) HoldShield(false);
}

void WindowBase::DoHideAni() {
    closing = true;
    if (hideAniName.empty()) return OnHideAniComplate();
    // On a window that is hidden already the clip cannot play, and nothing more happens.
    if (aniWin->Play(hideAniName)) SetWindowClosing(*transform, true);
}

void WindowBase::OnAniComplate() {
    closing ? OnHideAniComplate() : EndShowAni();
}

void WindowBase::OnShowAniComplate() {
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnWinShowEnd, winName);
}

void WindowBase::OnHideAniComplate() {
    transform->SetActive(false);
    EvtManager::Instance().DispatchEvent(EvtName::OnWinHide, {winName});
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnWinHide, winName);
    // A copy is passed because the opening may lead back to this window, whose Show() clears
    // hideBackWin.
    if (!hideBackWin.empty()) WindowMgr::Instance().OpenWin(std::string(hideBackWin));
}

// Before loading, or without such a child, the result is zero, which looks like a real position at
// the origin.
Vec2 WindowBase::PositionOf(std::string_view path) const {
    const Object* child = isLoaded ? Find(path) : nullptr;
    return child ? child->Position() : Vec2{};
}

VButton* WindowBase::OnClick(std::string_view path, Action handler) const {
    auto* button = Require<VButton>(path);
    button->AddListener(std::move(handler));
    return button;
}

void WindowBase::Dispose() {
    WindowMgr::Instance().DisposWin(winName);
}

void WindowBase::AddListen(std::string_view eventName, const EventHandler& handler) {
    std::pair subscription(std::string(eventName), handler);
    // A second entry for the same event and handler is refused, so eventMap holds each pair once.
    if (Contains(eventMap, subscription)) return VLogger::LogWarning(Format("添加重复事件:{}", eventName));
    eventMap.push_back(std::move(subscription));
    EvtManager::Instance().AddListener(eventName, handler);
}

void WindowBase::RemoveListen(std::string_view eventName, const EventHandler& handler, bool find) {
    // With `find` false the handler is removed without a look at eventMap, which suits one that
    // AddListen() did not record.
    if (!find || std::erase(eventMap, std::pair(std::string(eventName), handler)) > 0)
        EvtManager::Instance().RemoveListener(eventName, handler);
}

void WindowBase::RemoveAllListener() {
    // The map is emptied first, so the loop walks a list that nobody else can change.
    for (const auto& [name, handler] : std::exchange(eventMap, {}))
        EvtManager::Instance().RemoveListener(name, handler);
}

void WindowBase::AddSecondsUpdateTimer() {
    // The handle is stored before the first call, which may already hide the window.
    secondTimer.Reset();
    secondTimer = TimerMgr::Instance().AddLoopTimer(1, {this, &WindowBase::SecondsUpdate}, false);
    // Called at once, so that a countdown need not wait a second for its first value.
    SecondsUpdate();
}

void WindowBase::HoldShield(bool hold) {
    // Only a change is passed on: holding twice and releasing once makes one call of each kind.
    if (std::exchange(holdsShield, hold) != hold) WindowMgr::Instance().SetClickStatus(!hold);
}

}  // namespace bellhop
