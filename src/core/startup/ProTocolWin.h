#pragma once

#include "ui/windows/WindowBase.h"

namespace bellhop {

// Shows the user agreement or the privacy policy a page at a time. Its data: the string ids of title and body.
class ProTocolWin final : public WindowBase {
public:
    static void OpenUserAgreement();
    static void OpenPrivacyPolicy();

    // Pages of 310 UTF-16 units, and at least one. A character goes on the page where it begins.
    static std::vector<std::string> SplitIntoPages(std::string_view body);

private:
    void CacheComponent() override;
    void OnShow() override;
    void OnHideAniComplate() override;
    void ShowDes(int page);

    std::vector<std::string> pages;
    int pageIndex = 0;
};

}  // namespace bellhop
