#pragma once

#include <map>
#include <memory>

#include "core/Singleton.h"
#include "ui/windows/WindowBase.h"

namespace bellhop {

// Opens, finds, closes and disposes windows by name, and keeps the counted shield that blocks input.
class WindowMgr final : public Singleton<WindowMgr> {
public:
    // Under the names of the classes.
    template <class... Windows>
    static void Register() {
        (Register(typeid(Windows), []() -> std::shared_ptr<WindowBase> { return std::make_shared<Windows>(); }), ...);
    }

    // The window comes back at once, loaded or not. A name without a class is logged and gives null.
    WindowBase* OpenWin(std::string_view winName);
    WindowBase* OpenWin(std::string_view winName, const EventArgs& datas);
    WindowBase* GetWindow(std::string_view winName);
    // Never makes one.
    template <class T>
    T* GetWindow(std::string_view winName) const {
        return dynamic_cast<T*>(Cached(winName));
    }
    void CloseWin(std::string_view winName);
    void RefreshWin(std::string_view winName);
    // Releases the window 0.1 s from now, unless it is shown again by then.
    void DisposWin(std::string_view winName);

    bool HasShow(std::string_view winName) const;
    bool HasWinLoaded(std::string_view winName) const;
    bool PopPanelHasChildShow() const;

    bool CanClick() const { return shieldNum == 0; }
    // Goes up whenever a window starts to show. A press that sees it change before its release was covered.
    int ShowCount() const { return showCount; }
    // False raises the shield and true lowers it. Every raise needs its one lower; see also InputShield.
    void SetClickStatus(bool enable);

    Object* MainPanel() const { return mainPanel; }
    Object* PopPanel() const { return popPanel; }
    Object* TipPanel() const { return tipPanel; }
    Object* CanvasRect() const { return uiRoot; }
    // The point in the space of `rect` (null: the canvas).
    Vec2 ScreenToUIPoints(const Object* rect, Vec2 screenPoint) const;
    Vec2 WorldToUIPoints(Vec2 world, const Object* rect = nullptr) const;

    // The inset for a notch in the screen; a desktop has none.
    const float HairHight = 0;

private:
    friend class WindowBase;
    using Factory = std::shared_ptr<WindowBase> (*)();

    static void Register(const std::type_info& type, Factory factory);
    void Init() override;
    WindowBase* Cached(std::string_view winName) const;
    void Forget(const std::string& winName);

    std::map<std::string, std::shared_ptr<WindowBase>, std::less<>> cacheWins;
    Ref<Object> uiRoot;
    Ref<Object> mainPanel;
    Ref<Object> popPanel;
    Ref<Object> tipPanel;
    Ref<Object> shieldPanel;
    int shieldNum = 0;
    int showCount = 0;
};

// One raise of the input shield that cannot be lowered twice, nor outlive its holder.
class InputShield {
public:
    InputShield() = default;
    InputShield(const InputShield&) = delete;
    InputShield& operator=(const InputShield&) = delete;
    ~InputShield() { Lower(); }

    void Raise() {
        if (!std::exchange(raised, true)) WindowMgr::Instance().SetClickStatus(false);
    }
    void Lower() {
        if (std::exchange(raised, false)) WindowMgr::Instance().SetClickStatus(true);
    }

private:
    bool raised = false;
};

}  // namespace bellhop
