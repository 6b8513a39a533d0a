#pragma once

#include <map>
#include <optional>

#include "ui/windows/WindowBase.h"

// The windows in which gift bags are bought. GiftBagCompontent has dealt with a purchase before they hear of it.
namespace bellhop {

struct StoreConf;
struct UserPayConf;

// The tenths of the full price that are asked, rounded up. Nothing without a full price.
std::optional<int> DiscountTenths(int price, int originalPrice);

// One offer, given as the window's data, in that offer's own layout. Beside the list window it keeps the layouts that
// it has loaded, and dims the screen itself so that switching between them does not flicker.
class GiftBagWin final : public WindowBase {
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnHideAniComplate() override;
    void OnClickClose() override;
    void SecondsUpdate() override;

    void OnLayoutLoaded(const std::string& address, Object* loaded);
    void ShowLayout(Object& shown);
    void Close();
    void OnClickShop();
    void OnPayEnd(const EventArgs& values);

    const UserPayConf* userpayConf = nullptr;
    const StoreConf* storeConf = nullptr;
    std::map<std::string, Ref<Object>> giftWins;  // by address
    Ref<Object> layout;
    Ref<Animator> maskAni;
};

// The pair of offers side by side, with the bonus for buying both.
class DoubleGiftWin final : public WindowBase {
    struct Half {
        const UserPayConf* offer = nullptr;
        const StoreConf* goods = nullptr;
        Ref<class VButton> button;
        bool bought = false;
    };

    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnHide() override;
    void OnHideAniComplate() override;
    void OnClickClose() override;
    void SecondsUpdate() override;

    void CacheHalf(Half& half, int key, int number, std::string_view pricePath);
    void UpdateBuyStatus();
    void OnPayEnd(const EventArgs& values);

    Half first;
    Half second;
    bool isGroupChange = false;  // it was opened over GiftBagWin
};

// Asks whether the player really wants to leave an offer.
class GiftBagCloseSureWin final : public WindowBase {
public:
    void SetYesBack(Action action) { yBack = std::move(action); }

private:
    void CacheComponent() override;
    void OnHideAniComplate() override;

    Action yBack;
};

}  // namespace bellhop
