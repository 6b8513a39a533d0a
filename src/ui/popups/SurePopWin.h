#pragma once

#include "ui/windows/WindowBase.h"

namespace bellhop {

class LinkImageText;

// The confirm dialog. Its data: title, body, and the actions of the two buttons, which run before it hides.
class SurePopWin final : public WindowBase {
public:
    // For the links in the body, which answer from the end of the open clip; forgotten when the dialog hides.
    void SetLinkClickBack(Callback<const std::string&> clickback) { onHrefClick = std::move(clickback); }

private:
    void CacheComponent() override;
    void OnShow() override;
    void OnShowAniComplate() override;
    void OnHide() override;
    void Resize();
    void Answer(const Action& action);

    Ref<LinkImageText> txtDes;
    Action sureAction;
    Action cancelAction;
    Callback<const std::string&> onHrefClick;
    bool linksLive = false;  // from the end of the open clip until the dialog hides
    float longestBody = 0;
    float fullHeight = 0;
};

// Asks the player to wait for the network. Its data: a string id.
class NetConectWin final : public WindowBase {
    void OnShow() override;
    void OnHideAniComplate() override;
};

}  // namespace bellhop
