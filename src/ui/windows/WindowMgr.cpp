/*
 * Windows are made on demand from factories registered under their class names and kept in one
 * cache. Opening a name takes the window from the cache, or else makes it and starts its load
 * under the panel for its type, and then shows it. Closing, refreshing and disposing work only on
 * what is cached and pass over other names. Disposal is put off twice, by a short timer and then
 * to the next frame, so that code still running in the window can finish.
 */
#include "ui/windows/WindowMgr.h"

#include <algorithm>

#include "core/assets/ResMgr.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Scene.h"

namespace bellhop {
namespace {

constexpr float kDisposeDelay = 0.1f;

// The transparent comparison lets a string_view be looked up without building a string.
auto& Factories() {
    static Immortal<std::map<std::string, std::shared_ptr<WindowBase> (*)(), std::less<>>> factories;
    return *factories;
}

}  // namespace

// A second registration of the same class name replaces the first.
void WindowMgr::Register(const std::type_info& type, Factory factory) {
    Factories()[ComponentTypes::NameOf(type)] = factory;
}

void WindowMgr::Init() {
    uiRoot = Scene::FindWithTag("UIRoot");
    mainPanel = uiRoot->Require("MainPanel");
    popPanel = uiRoot->Require("PopPanel");
    tipPanel = uiRoot->Require("TipPanel");
    shieldPanel = uiRoot->Require("ShieldPanel");
    // The count is 0 here and cannot go below it, so this only switches the shield off, however
    // the scene was saved.
    SetClickStatus(true);
}

WindowBase* WindowMgr::OpenWin(std::string_view winName) {
    WindowBase* window = GetWindow(winName);
    if (window) window->Show();
    return window;
}

WindowBase* WindowMgr::OpenWin(std::string_view winName, const EventArgs& datas) {
    WindowBase* window = GetWindow(winName);
    if (window) window->Show(datas);
    return window;
}

WindowBase* WindowMgr::GetWindow(std::string_view winName) {
    if (WindowBase* cached = Cached(winName)) return cached;
    const auto factory = Factories().find(winName);
    if (factory == Factories().end()) {
        Log::Error("there is no window {}", winName);
        return nullptr;
    }
    // Cached before Init, so that a lookup of the same name from inside Init finds this window and
    // does not make another.
    WindowBase* window = cacheWins.emplace(winName, factory->second()).first->second.get();
    const WinType type = window->winType();
    window->Init(winName, type == WinType::Main ? mainPanel : type == WinType::Pop ? popPanel : tipPanel);
    return window;
}

WindowBase* WindowMgr::Cached(std::string_view winName) const {
    const auto found = cacheWins.find(winName);
    return found != cacheWins.end() ? found->second.get() : nullptr;
}

void WindowMgr::CloseWin(std::string_view winName) {
    if (WindowBase* window = Cached(winName)) window->Hide();
}

void WindowMgr::RefreshWin(std::string_view winName) {
    // The loaded check also covers a name that is not cached, so the pointer is not null.
    if (HasWinLoaded(winName)) Cached(winName)->Refresh();
}

void WindowMgr::DisposWin(std::string_view winName) {
    // Both conditions are tested when the timer fires. A window shown again stays, one still
    // loading stays, and a second request for a window already gone does nothing. The name is
    // copied because the caller's view may not last that long.
    const auto release = [this, name = std::string(winName)] {
        if (HasWinLoaded(name) && !HasShow(name)) Forget(name);
    };
    TimerMgr::Instance().AddTimer(kDisposeDelay, {this, release}, false);
}

void WindowMgr::Forget(const std::string& winName) {
    // This copy keeps the window alive through the erase. Opening the name again before the next
    // frame makes a new window.
    std::shared_ptr<WindowBase> window = cacheWins.at(winName);
    cacheWins.erase(winName);
    // It may be on the call stack, so it lives until the next frame begins. Its callbacks can run until then, so its
    // objects stay as long.
    Engine::Post([window] { ResMgr::Instance().UnLoadInstance(window->GetObject()); });
}

bool WindowMgr::HasShow(std::string_view winName) const {
    const WindowBase* window = Cached(winName);
    return window && window->IsShow();
}

bool WindowMgr::HasWinLoaded(std::string_view winName) const {
    const WindowBase* window = Cached(winName);
    return window && window->IsLoaded();
}

bool WindowMgr::PopPanelHasChildShow() const {
    return std::ranges::any_of(
        cacheWins, [](const auto& entry) { return entry.second->IsShow() && entry.second->winType() == WinType::Pop; });
}

void WindowMgr::SetClickStatus(bool enable) {
    // Two raises and one lower give 1, 2, 1, so the shield stays up until the second lower. A
    // surplus lower stops at 0 and cannot cancel a later raise.
    shieldNum = std::max(0, shieldNum + (enable ? -1 : 1));
    shieldPanel->SetActive(shieldNum > 0);
}

Vec2 WindowMgr::ScreenToUIPoints(const Object* rect, Vec2 screenPoint) const {
    return (rect ? rect : uiRoot.Get())->LocalToWorld().Inverse() * Canvas::ScreenToWorld(screenPoint);
}

Vec2 WindowMgr::WorldToUIPoints(Vec2 world, const Object* rect) const {
    // The main camera gives the screen point, and the canvas then maps that into the space of the
    // rect.
    return ScreenToUIPoints(rect, Camera::Main()->WorldToScreen(world));
}

}  // namespace bellhop
