#pragma once

#include "engine/base/Format.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/UIExp.h"
#include "ui/controls/AutoSizeImage.h"
#include "ui/controls/VButton.h"
#include "ui/windows/WindowBase.h"

namespace bellhop {

struct GiftPackConf;

// The strings that several events use.
namespace EventText {
inline constexpr int Play = 10009;
inline constexpr int Claim = 10606;
inline constexpr int Reward = 31000;
}  // namespace EventText

// What a gift holds, in a bubble that points at `at`.
void ShowGiftTip(const GiftPackConf* gift, Vec2 at, int titleId = EventText::Reward);
// A button that cannot be used is grey.
void SetUsable(Object* button, bool usable);
// For bars: 0 when `full` is.
inline float Share(int part, int full) {
    return full > 0 ? static_cast<float>(part) / static_cast<float>(full) : 0;
}

// Gives a window or a component one-line setters for the children of its template.
template <class Base>
class WithViews : public Base {
protected:
    void SetText(std::string_view path, std::string_view text) { this->template Require<Text>(path)->SetText(text); }
    void SetText(std::string_view path, int number) { SetText(path, std::to_string(number)); }
    void SetShown(std::string_view path, bool shown) { this->Require(path)->SetActive(shown); }
    void SetFill(std::string_view path, float fill) { this->template Require<Image>(path)->SetFill(fill); }
    void SetSprite(std::string_view path, const std::string& name) {
        auto* fitting = this->template Find<AutoSizeImage>(path);
        fitting ? fitting->SetSprite(name) : UIExp::setSprite(this->template Require<Image>(path), name);
    }
    void OnTap(std::string_view path, Action action) {
        this->template Require<VButton>(path)->AddListener(std::move(action));
    }
};

using EventView = WithViews<Component>;

class EventWin : public WithViews<WindowBase> {
protected:
    void SetCountdown(std::string_view path, float seconds);
    // Hides this window and opens another, which it returns.
    WindowBase* GoTo(std::string_view window);
    // Hides it, and tells analytics that the player did.
    void CloseByPlayer();
};

// A window that is built afresh for each showing.
class PassingWin : public EventWin {
protected:
    void OnHideAniComplate() override {
        WindowBase::OnHideAniComplate();
        Dispose();
    }
};

}  // namespace bellhop
