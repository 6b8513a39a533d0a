#pragma once

#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "core/timers/TimerMgr.h"

namespace bellhop {

struct LoginUserInfo;

// The game's side of the host: start, login and every purchase for real money. The host's answers become the events
// "OnSDKInited" [ok], "LoginEnd" [ok] and "OnPayEnd" [ok, store id].
class SDKMgr final : public Singleton<SDKMgr> {
public:
    void InitSDK();
    void OnInitSDK(bool ok);
    void Login();
    void LoginResult(bool ok, const LoginUserInfo& info);
    void LoginResult(bool ok, std::string_view roleId, std::string_view name);  // the local channel's
    bool Logout();
    bool SDKExit();
    std::string GetChannelName();
    void ShowPrivacy();
    void ShowUserAgreement();

    // Buys a store row. Input is shielded until the answer, or for ten seconds, after which no event comes. Ignored
    // while another purchase is pending or the reward popup shows, and refused while the game cannot save. The local
    // channel answers inside the call.
    void Pay(int productId, int num = 1);
    // The end of every purchase, and the one way to grant a store row as if bought. The row's first-purchase mark is
    // still unset during "OnPayEnd".
    void OnPayBack(bool ok, int productId, int num = 1);
    // Takes the host's list of undelivered orders, in place of one that has not been offered yet.
    void OnHistoryPayBack(std::string_view text);
    // Offers to deliver the orders that were paid for and never arrived. True when it has opened that dialog.
    bool CheckHistoryPayData();
    void MarkPayUse(std::string_view token);

    void OnApplicationFocus(bool focus);

    bool skipPay = false;  // in the trial environment, purchases succeed without the host

private:
    void PayNotBack();
    void DeliverOwedOrders();

    TimerData payTimer;
    std::string HistoryPayData;    // the host's last order history, until it is offered
    std::string ordersOwedBefore;  // what was owed when it came
};

}  // namespace bellhop
