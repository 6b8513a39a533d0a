#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/events/EventArgs.h"
#include "core/timers/TimerMgr.h"
#include "ui/windows/WinName.h"

namespace bellhop {

class Animator;

enum class WinType { Main, Pop, Tip };

// A screen or a dialog. WindowMgr makes it by name, and it loads its template of that name. A show runs AddListener,
// OnShow, "OnWinShow", the open clip and OnShowAniComplate; a hide runs OnHide, the close clip and OnHideAniComplate.
// Overrides call the base first. A disposed window is destroyed, which silences its callbacks.
class WindowBase : public Tracked {
public:
    WindowBase() = default;
    WindowBase(const WindowBase&) = delete;
    WindowBase& operator=(const WindowBase&) = delete;
    ~WindowBase() override;

    virtual WinType winType() const { return WinType::Pop; }
    virtual void Init(std::string_view name, Object* panel);

    // On a window that is already shown these do nothing but replace the data.
    void Show();
    virtual void Show(const EventArgs& data);
    void Hide();
    // Puts a hidden window back with no OnShow, clip or event.
    virtual void Refresh();

    bool IsShow() const { return isShow; }
    bool IsLoaded() const { return isLoaded; }
    const std::string& Name() const { return winName; }
    Object* GetObject() const { return transform; }

    // Callers set these right after opening; each show clears them.
    void SetHideBackWin(std::string_view name) { hideBackWin = name; }
    void SetParentWin(std::string_view name) { parentWin = name; }
    std::string hideBackWin;  // opens when this window has closed
    std::string parentWin;

protected:
    // A window that has nothing to show at present refuses to.
    virtual bool CanShow() const { return true; }
    virtual void CacheComponent();
    virtual void FitUi();
    virtual void AddListener() {}
    virtual void OnShow() { PlayShowSound(); }
    virtual void OnHide();
    virtual void PlayShowSound();
    virtual void PlayHideSound() {}
    virtual void OnShowAniComplate();
    virtual void OnHideAniComplate();
    virtual void OnClickClose() { Hide(); }
    virtual void OnAdBack(bool /*rewarded*/) {}
    virtual void SecondsUpdate() {}

    template <class T = Object>
    T* Find(std::string_view path) const {
        return transform->Find<T>(path);
    }
    // A missing child is an error that names window and path; the window then does not open.
    template <class T = Object>
    T* Require(std::string_view path) const {
        return transform->Require<T>(path);
    }
    // The world position of a child; zero without one.
    Vec2 PositionOf(std::string_view path) const;
    // Gives the VButton at `path` a click handler.
    class VButton* OnClick(std::string_view path, Action handler) const;
    void HookClose(std::string_view path = "content/btnClose") { OnClick(path, {this, &WindowBase::OnClickClose}); }
    // Asks the manager to release this window once it is hidden.
    void Dispose();

    // Subscriptions that last until the window hides.
    void AddListen(std::string_view eventName, const EventHandler& handler);
    void RemoveListen(std::string_view eventName, const EventHandler& handler, bool find = true);
    void RemoveAllListener();
    // Calls SecondsUpdate now, and every second of unpaused time until the window hides.
    void AddSecondsUpdateTimer();
    void RemoveSecondsUpdateTimer() { secondTimer.Reset(); }

    EventArgs winDatas;
    Ref<Animator> aniWin;
    std::string hideAniName;  // the close clip of aniWin; empty: a hide ends inside the call

private:
    void OnWinLoaded(Object* instance);
    void OnWinInit();
    void DoShowAni();
    void EndShowAni();
    void DoHideAni();
    void OnAniComplate();
    void HoldShield(bool hold);

    std::string winName;
    Ref<Object> transform;
    std::string showAniName;
    std::vector<std::pair<std::string, EventHandler>> eventMap;
    TimerData secondTimer;
    int shows = 0;
    bool closing = false;
    bool isShow = false;
    bool isLoaded = false;
    bool holdsShield = false;
};

// Lets nothing in the window be tapped while it is on its way out, so that a double tap cannot pay twice.
void SetWindowClosing(Object& windowRoot, bool closing);
// The clips whose names say "open" and "close", in any case.
void FindWindowClips(const Animator& animator, std::string& openClip, std::string& closeClip);

}  // namespace bellhop
