#pragma once

#include "offers/mail/MailCompontent.h"
#include "ui/lists/VScrollView.h"
#include "ui/windows/WindowBase.h"

namespace bellhop {

// The received mail. Its close button is what sends readings and deletions to the server.
class MailListWin final : public WindowBase {
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnHide() override;
    void OnHideAniComplate() override;
    void OnClickClose() override;

    void ShowMail();
};

// One line of that list.
class MailCell final : public VScrollCell {
public:
    void OnShow(int idx) override;
    void OnClick() override;

private:
    void CacheComponents() override;

    MailPtr curData;
};

// The mail that is the window's data, to claim or to delete. One without a reward is read by being opened.
class MailDetailWin final : public WindowBase {
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;

    void ShowStatus();

    MailPtr curData;
};

}  // namespace bellhop
